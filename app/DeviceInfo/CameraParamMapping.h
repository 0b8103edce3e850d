#pragma once

#include "FileWriter.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The controller's copy of the camera calibration and vision correction of
// each field lens ("$VC001".."$VC032" for the first lens, "$VC101".."$VC132"
// for the second) and the two files of the vision library that hold the
// same values on the PC: "camera_params.yml" (camera matrix, distortion) and
// group "VisionCorrection" of "VisionSeting.ini" (pixel scale, perspective
// matrix, region of interest, red-light ratios).
//
// Lens 0 is the first lens; any other index the second (codes plus 100).
class CameraParamMapping
{
public:
    using Pair = QPair<QString, double>;

    // "fm" of the run-state map as a lens index: 0 or 1.
    static int activeLens();
    // "VC002" for (2, 0), "VC102" for (2, 1).
    static QString code(int number, int lens);
    static QString flagCode(int lens) { return code(1, lens); }
    // VC002..VC015, VC031, VC032: scale, matrix, region, ratios.
    static QStringList visionCodes(int lens);
    // VC017..VC030: camera matrix, then the five distortion coefficients.
    static QStringList cameraCodes(int lens);

    static QString cameraFilePath();
    static QString visionFilePath();

    // One number per code, in order; a missing or non-numeric entry is 0
    // and logged. Reads the map without adding entries.
    static QList<double> extractParameters(const QVariantMap &params, const QStringList &codes);
    // The lens's flag: the controller holds a correction for it.
    static bool lensCorrected(const QVariantMap &params, int lens);

    // Board to files: rewrite one file from the map, through the file
    // writer; false (file untouched) while the lens is not corrected or the
    // file cannot be written, and then *result says which file and why.
    static bool readCorrectParams(const QVariantMap &params, int lens, const QString &path,
                                  FileWriter::Result *result = nullptr);
    static bool readCameraParams(const QVariantMap &params, int lens, const QString &path,
                                 FileWriter::Result *result = nullptr);

    // Files to board: the sixteen vision values and the flag (always 17
    // pairs; zeros for what the file lacks), and the fourteen camera values
    // (empty when the file is missing, malformed or of the wrong shape).
    static QList<Pair> loadAndMapCorrectParameters(const QString &path, int lens);

    // What keeps the vision settings file from being a correction worth the
    // controller's flag: the file, a positive finite scale, nine finite
    // matrix elements of an invertible matrix, a region of positive size,
    // two non-zero finite ratios. The zeros that stand in for a missing
    // value would otherwise go out marked as a correction.
    enum class CorrectionProblem { None, NoFile, Scale, Matrix, Region, Ratios };
    static CorrectionProblem checkCorrectParameters(const QString &path);
    static QList<Pair> loadAndMapCameraParameters(const QString &path, int lens);

    // "$VC002=0.50000000000000000\n": fixed notation, 17 decimals.
    static QString command(const Pair &pair);
    // Six significant digits, as the vision library's own texts.
    static QString general6(double value);
    // "a,b,c;d,e,f;..." or "x,y,w,h" pieces as numbers; a piece that does
    // not read as a finite number gives 0 and sets *failed.
    static QList<double> numbers(const QStringList &pieces, bool *failed);
};

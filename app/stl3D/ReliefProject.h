#pragma once

#include "FileWriter.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The values a relief project keeps of the page's controls, with the values
// an older or hand-edited project falls back to for a missing key.
struct ReliefProjectParameters
{
    int laserSource = 1;
    double frequency = 30;  // kHz
    double power = 60;      // percent
    double speed = 1000;    // mm/s
    double pulse = 200;     // ns
    double dpi = 300;
    double modelScale = 1;
    std::optional<double> objWidth;  // mm; both or neither are applied
    std::optional<double> objHeight; // mm
    double topBottomMargin = 0; // mm
    double leftRightMargin = 0; // mm
    int imgMode = 0;
    int laminationSize = 256;
    double stepDeep = 0; // mm
    int laminationTimes = 1;
    int stepAngle = 0;
    int fillMode = 0;
    // Model sources only.
    int viewDirection = 5;
    int modelOffsetX = 0;
    int modelOffsetY = 0;
    int modelOffsetZ = 0;

    // A number key holding another JSON type, or an integer key holding a
    // fraction, counts as missing.
    static ReliefProjectParameters fromJson(const QJsonObject &parameters);
    // The offsets and the view are written for model sources only.
    QJsonObject toJson(bool model) const;
};

// A ".reliefproj" file: which source the relief came from (the source is
// referred to, not copied) and the control values.
struct ReliefProject
{
    int reliefType = 0; // 1 model, 0 image
    QString reliefFilePath;
    QJsonObject parameters;

    // Qt's indented JSON text.
    QByteArray toJson() const;
    // Nothing when the text is not a JSON object.
    static std::optional<ReliefProject> fromJson(const QByteArray &text);

    // Writes the file through the file writer, so that it is either wholly
    // replaced or left as it was, and the result says why.
    static FileWriter::Result write(const QString &path, const QByteArray &content);

    // A chosen name with the suffix, which is added unless the name already
    // ends in it (in any case).
    static QString withSuffix(const QString &name);
    static constexpr const char *suffix = ".reliefproj";
};

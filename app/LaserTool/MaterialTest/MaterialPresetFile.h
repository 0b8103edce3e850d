#pragma once

#include "FileWriter.h"

#include <QFileInfo>
#include <QList>
#include <QString>

#include <functional>

class QSettings;

// The page's own values in a user preset file: both axes of the matrix and
// the label and border switches. The cutting settings travel beside them in
// group "CuttingSettings", written by the editor itself.
struct MaterialPresetAxis
{
    int num = 0;
    int parameterIndex = 0;
    double minValue = 0;
    double maxValue = 0;
    double size = 0;   // cell height (vertical) or width (horizontal)
    double center = 0; // y (vertical) or x (horizontal) centre
};

struct MaterialPresetPage
{
    MaterialPresetAxis vertical;
    MaterialPresetAxis horizontal;
    bool enableText = false;
    bool enableEdge = false;
};

// User preset files: one INI file per preset directly in "MaterialPreset",
// named by a stem derived from the display name stored inside it.
class MaterialPresetFile
{
public:
    // <AppLocalData>/MaterialPreset.
    static QString folder();

    // The file stem a display name is saved under: ':' becomes '-', and
    // nothing in it can leave the folder (separators and control characters
    // become '_'; an empty, "." or ".." stem gets a leading '_').
    static QString fileStem(const QString &displayName);
    static QString filePath(const QString &folder, const QString &displayName);
    // The file name up to its first dot.
    static QString baseName(const QString &fileName);
    // "General/DisplayName", or the base name with a clash suffix's "-"
    // turned back into ":" when the key is missing or empty.
    static QString displayName(const QString &path);

    // The "*.ini" files of the folder, in listing order (by name).
    static QFileInfoList presetFiles(const QString &folder);
    // The same sorted by base name, as the preset list shows them.
    static QFileInfoList presetFilesByBaseName(const QString &folder);
    // The first file whose stored display name equals name; empty if none.
    static QString findByDisplayName(const QString &folder, const QString &name);

    // Missing keys read as zero and false; non-finite numbers as zero.
    static MaterialPresetPage readPage(QSettings &settings);
    static void writePage(QSettings &settings, const MaterialPresetPage &page);
    static void writeDisplayName(QSettings &settings, const QString &displayName);

    // Writes a fresh preset file whose keys fill sets, replacing any earlier
    // one as a whole or, on failure, leaving it as it was; the result says
    // why then.
    static FileWriter::Result write(const QString &path, const std::function<void(QSettings &)> &fill);
};

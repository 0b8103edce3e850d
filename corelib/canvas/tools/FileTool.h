#pragma once

#include "canvas/tools/PlacingTool.h"
#include "imported/ImportLeftOut.h"

#include <QByteArray>
#include <QString>

// Base of the tools that place an item read from a file: the tool data is
// the file path in UTF-8.
class FileTool : public PlacingTool
{
public:
    explicit FileTool(int shapeId);
    void setToolData(const QByteArray &data) override { toolData = data; }

    QString filePath;
    QByteArray toolData;
    // Why the file last taken was not placed; empty when it was.
    QString refusal;
    // What of the file last taken was left out, placed or not.
    ImportLeftOut leftOut;

protected:
    ~FileTool() = default;
    // Takes the path out of the tool data.
    QString takePath();
};

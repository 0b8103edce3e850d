#pragma once

#include "QuarvelGlobal.h"
#include "imported/ImportedPath.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

class DecodeBudget;
class GenerationFeedback;

// Reads the outlines a PostScript, EPS, Illustrator or PDF file paints, with
// the program's own readers: no PostScript or PDF library is involved. The
// PostScript route runs first (files containing "%!PS-Adobe"), the PDF route
// (files beginning with "%PDF") only when the first found nothing usable.
// Coordinates are the file's own units with the Y axis pointing down.
//
// One importer serves one thread at a time; it keeps nothing between calls
// but the text of the last failure. Everything a file may expand to counts
// against one decode budget per import (ImportLimitSettings).
class QUARVEL_EXPORT VectorFileImporter
{
    Q_DECLARE_TR_FUNCTIONS(VectorFileImporter)

public:
    // Either a non-empty list with lastError() empty, or an empty list and
    // lastError() saying why. feedback hears the progress and may cancel the
    // read, which then gives nothing.
    ImportedPathList importVectorFile(const QString &filePath, GenerationFeedback *feedback = nullptr);
    // The PostScript route alone, on a file's bytes.
    ImportedPathList importPostScript(QByteArrayView bytes);

    QString lastError() const { return m_lastError; }

private:
    ImportedPathList postScriptRoute(QByteArrayView bytes, DecodeBudget &budget);
    void reportSpentBudget(const DecodeBudget &budget);

    QString m_lastError;
};

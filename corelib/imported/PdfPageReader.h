#pragma once

#include "imported/ImportedPath.h"

#include <QByteArrayView>
#include <QList>

class DecodeBudget;

// Reads a PDF as text: finds the first page object in file order, its page
// height and its content streams, and runs them through
// runPdfContentStream. No cross-reference table, trailer or page tree is
// read, so pages kept in compressed object streams are not found.
ImportedPathList parsePdfPages(QByteArrayView bytes, DecodeBudget &budget);

// The parts, for callers that need one step.

// The first page object's dictionary text, from its "<<" up to "endobj";
// empty when there is no page.
QByteArrayView pdfPageDictionary(QByteArrayView bytes);
// Upper minus lower y of "/MediaBox"; 842 when it gives fewer than four numbers.
double pdfPageHeight(QByteArrayView pageDictionary);
// The object numbers "/Contents" names with generation 0, as written.
QList<int> pdfContentReferences(QByteArrayView pageDictionary);
// Where "<n> 0 obj" begins, not counting matches inside a larger number; -1 when absent.
qsizetype pdfObjectHeader(QByteArrayView bytes, int number);

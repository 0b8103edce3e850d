#pragma once

#include "imported/ImportedPath.h"

#include <QByteArrayView>

// Runs the path part of a PDF page's content: path construction, painting
// and the matrix operators; text, colour, images and clipping paint nothing.
// Points go through the current matrix, which starts as (x, H - y) for page
// height H. Each painted path is appended to result; at the end items
// smaller than 0.01 in both directions are removed from it.
void runPdfContentStream(QByteArrayView content, double pageHeight, ImportedPathList &result);

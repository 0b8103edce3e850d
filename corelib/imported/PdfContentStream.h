#pragma once

#include "imported/ImportedPath.h"

#include <QByteArrayView>

class DecodeBudget;

// Runs the path part of a PDF page's content: path construction, painting
// and the matrix operators; text, colour, images and clipping paint nothing.
// Points go through the current matrix, which starts as (x, H - y) for page
// height H. Each painted path is appended to result; at the end items
// smaller than 0.01 in both directions are removed from it. The outlines
// draw on the budget (a default-sized one when none is given); when it is
// spent the run stops and result is emptied.
void runPdfContentStream(QByteArrayView content, double pageHeight, ImportedPathList &result,
                         DecodeBudget *budget = nullptr);

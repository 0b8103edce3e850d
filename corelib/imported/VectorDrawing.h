#pragma once

#include "imported/ImportLeftOut.h"
#include "imported/ReadShape.h"

#include <QString>

#include <memory>

// An HPGL, SVG or Illustrator file read into its canvas shape on any thread,
// placed on the user-interface thread.
struct VectorDrawing
{
    // Why the file cannot be placed; empty when it can.
    QString error;
    // What the file held that gives no outline, left out, placed or not.
    ImportLeftOut leftOut;
    bool cancelled = false;
    std::shared_ptr<ReadShape> shape;
};

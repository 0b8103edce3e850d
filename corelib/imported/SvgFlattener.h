#pragma once

#include "QuarvelGlobal.h"

#include <QString>

class GenerationFeedback;

// Copies an SVG document into the plain form Qt Svg draws as the format
// means it, in user units of the outer svg element's viewport:
// - the outer svg element's size, view box and preserveAspectRatio become
//   one transform on a group around its content, the element itself a
//   box of one unit that Qt Svg draws at scale 1;
// - every later svg element becomes a group moved, scaled and aligned as
//   its viewport and view box say, after its own transform;
// - the lengths of shapes and uses (units, em and ex, percentages of the
//   nearest viewport) become plain numbers; a rect's or an ellipse's
//   missing or negative radius takes the other one, and a shape of no size
//   is left out;
// - of an element's attributes only the document's own are kept, a link
//   once (href before xlink:href); elements of other vocabularies are left
//   out;
// - a use of a symbol becomes a group that places the symbol's content as
//   a nested svg element would be, sized by the use, and a use of an
//   element within a symbol one that moves a copy of it; symbols are
//   drawn nowhere else;
// - pictures, and texts when asked, are left out and counted, as are uses
//   that cannot be drawn: of content outside the document or missing from
//   it, of an element holding the use, of a symbol within itself, or of
//   one whose copy would nest too deep or pass maxCopiedElements.
// Reading stops at the first XML error or at elements nested too deep,
// keeping what came before, with every open element closed.
class QUARVEL_EXPORT SvgFlattener
{
public:
    struct Copy
    {
        QString document;
        // Why the copy stopped short of the document's end, in the
        // operator's language; "not an SVG drawing" when there was no svg
        // element. Empty after a whole document.
        QString error;
        qsizetype elements = 0; // elements copied
        // Texts and pictures that would have been drawn, left out.
        int texts = 0;
        int images = 0;
        int references = 0; // uses that cannot be drawn
    };

    // feedback is polled per token and hears the progress up to 20
    // percent; cancelled, the copy is empty.
    static Copy flatten(const QString &document, bool withoutText, GenerationFeedback *feedback = nullptr);

    // Qt Svg draws groups recursively: deeper documents would run out of stack.
    static constexpr int maxDepth = 256;
    // Symbols drawn by uses within symbols are copied anew each time: a
    // few kilobytes could otherwise become billions of elements.
    static constexpr qsizetype maxCopiedElements = 100'000;
};

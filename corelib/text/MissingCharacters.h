#pragma once

#include <QString>

// A text, or a code's human-readable line, holding characters its font
// lacks.
struct s_missingCharacters
{
    int item = -1;      // place among the items asked about (a group for its members)
    QString text;       // the text as it stands
    QString characters; // every lacking character once, in text order
    QString fonts;      // the font files' names, the big font's after the normal one's
};

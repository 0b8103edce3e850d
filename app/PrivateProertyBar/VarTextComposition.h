#pragma once

#include "text/TextParam.h"

#include <QString>
#include <QStringList>

// The rules of a variable text's part list, apart from any widget. The
// element of part i lives in the map of its kind under key i, so every
// move and delete carries the serial, date and file elements along; the
// random, custom-file and network maps keep their keys.
class VarTextComposition
{
public:
    // The key of a part's (first) entry; -1 for an empty part.
    static int kindOf(const QMap<int, QString> &part);
    static int kindAt(const s_varTextData &data, int index);

    // A plain text: a single fixed part, shown as no rows.
    static bool isPlainText(const s_varTextData &data);

    // Exchanges parts i and j and their serial, date and file elements.
    // Out-of-range indices change nothing and return false.
    static bool swapParts(s_varTextData &data, int i, int j);
    // Removes the element of the kind under index; fixed text and the
    // kinds without a followed map have none.
    static void deleteElement(s_varTextData &data, int kind, int index);
    // Part row one place up or down, with its element; false when there is
    // no such move.
    static bool moveUp(s_varTextData &data, int row);
    static bool moveDown(s_varTextData &data, int row);
    // Removes part row and its element; the parts after it move up one
    // place with their elements.
    static bool removePart(s_varTextData &data, int row);

    // Appends a part and returns its index, the key its element goes
    // under. A plain text gives its place to the first part added while the
    // list shows no row (rowsShown 0). A single fixed part that the list
    // shows is one the operator added: it stays, or the next part would
    // silently drop it.
    static int appendPart(s_varTextData &data, int kind, const QString &value, int rowsShown);
    // Replaces part index by {kind: value}; the element maps are the
    // caller's. False for an index without a part.
    static bool replacePart(s_varTextData &data, int index, int kind, const QString &value);
    // A plain text takes the new text; true when it did.
    static bool replacePlainText(s_varTextData &data, const QString &text);
    // An emptied list gets a single-space part, so the shape keeps a text.
    static bool ensureNotEmpty(s_varTextData &data);

    // Label of a row by kind, translated; "未知类型:" for any other kind.
    static QString rowLabel(int kind);
    // What a row shows: a line break shows as "...".
    static QString rowText(int kind, const QString &value);
    // The joined preview of the row texts: each row gives what follows its
    // first ':' (all of it without one), and "..." stands for a line feed.
    static QString preview(const QStringList &rowTexts);

    static QString lineFeed() { return QStringLiteral("\n"); }
    static QString lineBreakShown() { return QStringLiteral("..."); }
};

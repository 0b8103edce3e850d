/*
 * Edits the ordered parts of a variable text and turns them into list rows and a preview string.
 * Each entry of textList maps one kind to its value, while serial, date and file elements sit in
 * separate maps keyed by the part's index. Reordering and removing therefore have to move the map
 * entries along with the parts. Moves go through swapParts and then clear the leftovers, and
 * removal is built from such moves. Rows made by rowText are what preview later takes apart again.
 */
#include "PrivateProertyBar/VarTextComposition.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// A missing key is read as a default-constructed element and both keys are then written, so
// swapping a serial at 2 with a fixed text at 1 leaves the serial at 1 and a default one at 2. The
// caller has to drop that leftover.
template<typename Element>
void swapKeys(QMap<int, Element> &map, int i, int j)
{
    // Without this return, swapping two parts that have no element here would create two default
    // entries.
    if (!map.contains(i) && !map.contains(j))
        return;
    const Element a = map.value(i);
    const Element b = map.value(j);
    map.insert(i, b);
    map.insert(j, a);
}

// After a swap of parts of different kinds the default elements the swap
// left behind stand under indices where their kind no longer is.
void dropStrayElements(s_varTextData &data, int row, int kindRow, int other, int kindOther)
{
    // With equal kinds both indices still need their elements, so nothing may be deleted.
    if (kindRow == kindOther)
        return;
    VarTextComposition::deleteElement(data, kindRow, row);
    VarTextComposition::deleteElement(data, kindOther, other);
}

} // namespace

// Yields -1 for an empty part, which rowLabel shows as an unknown type and deleteElement ignores.
int VarTextComposition::kindOf(const QMap<int, QString> &part)
{
    return part.isEmpty() ? -1 : part.firstKey();
}

int VarTextComposition::kindAt(const s_varTextData &data, int index)
{
    if (index < 0 || index >= data.textList.size())
        return -1;
    return kindOf(data.textList.at(index));
}

bool VarTextComposition::isPlainText(const s_varTextData &data)
{
    return data.textList.size() == 1 && kindAt(data, 0) == FixedText;
}

// Exchanges the parts and their entries in all three maps, but leaves the default elements of
// swapKeys in place; moveUp and moveDown remove them.
bool VarTextComposition::swapParts(s_varTextData &data, int i, int j)
{
    const int count = int(data.textList.size());
    if (i < 0 || j < 0 || i >= count || j >= count) {
        qWarning() << "Invalid rows for swapping:" << i << j;
        return false;
    }
    data.textList.swapItemsAt(i, j);
    swapKeys(data.serialList, i, j);
    swapKeys(data.dateList, i, j);
    swapKeys(data.fileread, i, j);
    return true;
}

void VarTextComposition::deleteElement(s_varTextData &data, int kind, int index)
{
    switch (kind) {
    case SerialNumber:
        if (data.serialList.remove(index))
            qDebug() << "删除序列号：" << index;
        break;
    case DateTime:
        if (data.dateList.remove(index))
            qDebug() << "删除日期时间：" << index;
        break;
    case DataFile:
        if (data.fileread.remove(index))
            qDebug() << "删除文件读取：" << index;
        break;
    default:
        break;
    }
}

bool VarTextComposition::moveUp(s_varTextData &data, int row)
{
    if (row <= 0 || row >= data.textList.size()) {
        qDebug() << "Cannot move up - invalid row or already at top";
        return false;
    }
    // Both kinds are read before the swap, since afterwards the indices hold each other's part.
    const int kindRow = kindAt(data, row);
    const int kindAbove = kindAt(data, row - 1);
    swapParts(data, row, row - 1);
    // The part now at row is the one that was above, and the other way round.
    dropStrayElements(data, row, kindRow, row - 1, kindAbove);
    return true;
}

bool VarTextComposition::moveDown(s_varTextData &data, int row)
{
    if (row < 0 || row >= data.textList.size() - 1) {
        qDebug() << "Cannot move down - invalid row or already at bottom";
        return false;
    }
    const int kindRow = kindAt(data, row);
    const int kindBelow = kindAt(data, row + 1);
    swapParts(data, row, row + 1);
    dropStrayElements(data, row, kindRow, row + 1, kindBelow);
    return true;
}

bool VarTextComposition::removePart(s_varTextData &data, int row)
{
    const int count = int(data.textList.size());
    if (row < 0 || row >= count)
        return false;
    // Carry the doomed part to the end one step at a time, so every later
    // part moves up with its element.
    for (int i = row + 1; i < count; ++i)
        moveUp(data, i);
    // With four parts and row 1, the loop swaps 2 with 1 and then 3 with 2, so the part to remove
    // now stands at 3. Its element goes first, while its kind can still be read.
    deleteElement(data, kindAt(data, count - 1), count - 1);
    data.textList.removeLast();
    return true;
}

// Returns the new part's index, the key its element belongs under. With no rows shown, a lone
// fixed text is replaced rather than kept, so the index is then 0.
int VarTextComposition::appendPart(s_varTextData &data, int kind, const QString &value, int rowsShown)
{
    if (rowsShown == 0 && isPlainText(data)) {
        qDebug() << "清空";
        data.textList.clear();
    }
    const int index = int(data.textList.size());
    data.textList.append({{kind, value}});
    return index;
}

// Changes the part alone; the element maps stay as they are, even when the kind differs.
bool VarTextComposition::replacePart(s_varTextData &data, int index, int kind, const QString &value)
{
    if (index < 0 || index >= data.textList.size())
        return false;
    data.textList[index] = {{kind, value}};
    return true;
}

bool VarTextComposition::replacePlainText(s_varTextData &data, const QString &text)
{
    if (!isPlainText(data))
        return false;
    qDebug() << "清空";
    data.textList = {{{FixedText, text}}};
    return true;
}

// Returns true only if a single space had to be put in, for example after removePart took the last
// part.
bool VarTextComposition::ensureNotEmpty(s_varTextData &data)
{
    if (!data.textList.isEmpty())
        return false;
    qDebug() << "当前文本构成为空";
    data.textList.append({{FixedText, QStringLiteral(" ")}});
    return true;
}

QString VarTextComposition::rowLabel(int kind)
{
    // The position in this table is the kind's number, so the order must match the kind values.
    // The entries are only marked for translation here and are looked up on each call.
    static const char *const labels[] = {
        QT_TRANSLATE_NOOP("VariableTextWidget", "固定文本:"),   QT_TRANSLATE_NOOP("VariableTextWidget", "序列号:"),
        QT_TRANSLATE_NOOP("VariableTextWidget", "日期:"),       QT_TRANSLATE_NOOP("VariableTextWidget", "文件读取:"),
        QT_TRANSLATE_NOOP("VariableTextWidget", "随机码:"),     QT_TRANSLATE_NOOP("VariableTextWidget", "系统变量:"),
        QT_TRANSLATE_NOOP("VariableTextWidget", "跳变:"),       QT_TRANSLATE_NOOP("VariableTextWidget", "网络变量:"),
        QT_TRANSLATE_NOOP("VariableTextWidget", "扫描码:"),     QT_TRANSLATE_NOOP("VariableTextWidget", "TCP变量:"),
        QT_TRANSLATE_NOOP("VariableTextWidget", "自定义输入:"), QT_TRANSLATE_NOOP("VariableTextWidget", "HTTP变量:"),
    };
    if (kind < 0 || kind >= int(std::size(labels)))
        return QCoreApplication::translate("VariableTextWidget", "未知类型:");
    return QCoreApplication::translate("VariableTextWidget", labels[kind]);
}

QString VarTextComposition::rowText(int kind, const QString &value)
{
    return rowLabel(kind) + (value == lineFeed() ? lineBreakShown() : value);
}

QString VarTextComposition::preview(const QStringList &rowTexts)
{
    QString joined;
    for (const QString &row : rowTexts) {
        // Cuts at the first colon only, so a label followed by 12:30 keeps 12:30 whole. Translated
        // labels must therefore end in an ASCII colon and contain no earlier one.
        const qsizetype colon = row.indexOf(QLatin1Char(':'));
        const QString piece = colon < 0 ? row : row.mid(colon + 1);
        joined += piece == lineBreakShown() ? lineFeed() : piece;
    }
    return joined;
}

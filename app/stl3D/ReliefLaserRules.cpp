/*
 * Turns the source codes a device reports into the entries of the relief page's source list, and
 * decides which frequency and pulse-width settings go with them. Two constant tables sort the
 * codes into groups; the list builder and the visibility test both read them, so a code added to a
 * table changes both. The functions keep no state.
 */
#include "stl3D/ReliefLaserRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct ReliefSourceKind
{
    int code;
    const char *text;
};

// Entries from this table get data 1, those from the next one data 0. A code in neither table,
// such as 6, adds no entry.
constexpr ReliefSourceKind kFirstGroup[] = {
    {1, QT_TRANSLATE_NOOP("Relief3D", "光纤")},
    {2, QT_TRANSLATE_NOOP("Relief3D", "MOPA")},
    {4, QT_TRANSLATE_NOOP("Relief3D", "UV(紫外)")},
};
constexpr ReliefSourceKind kSecondGroup[] = {
    {0, QT_TRANSLATE_NOOP("Relief3D", "蓝光")},
    {3, QT_TRANSLATE_NOOP("Relief3D", "CO2(二氧化碳)")},
    {5, QT_TRANSLATE_NOOP("Relief3D", "外部光源")},
    {7, QT_TRANSLATE_NOOP("Relief3D", "UV1(紫外)")},
};

// The tables hold marked but untranslated text; looking it up at each call gives the language in
// use at that moment.
QString reliefPageText(const char *source)
{
    return QCoreApplication::translate("Relief3D", source);
}

template<std::size_t N>
bool inGroup(int code, const ReliefSourceKind (&group)[N])
{
    return std::any_of(std::begin(group), std::end(group), [code](const ReliefSourceKind &k) { return k.code == code; });
}

// The device's order decides the order within a group.
template<std::size_t N>
void appendGroup(QList<LaserSourceEntry> &out, const QList<int> &codes, const ReliefSourceKind (&group)[N], int data)
{
    // Codes {0, 2, 1} give MOPA and fibre from the first table, then blue light from the second. A
    // code reported twice is listed twice.
    for (int code : codes) {
        for (const ReliefSourceKind &kind : group) {
            if (kind.code == code)
                out.append({reliefPageText(kind.text), data});
        }
    }
}

} // namespace

QList<LaserSourceEntry> ReliefLaserRules::entries(const QList<int> &codes)
{
    QList<LaserSourceEntry> out;
    appendGroup(out, codes, kFirstGroup, 1);
    appendGroup(out, codes, kSecondGroup, 0);
    // This tests the reported codes, not the result: a device with unlisted codes alone gets an
    // empty list, not these two entries.
    if (codes.isEmpty())
        out = {{reliefPageText(QT_TRANSLATE_NOOP("Relief3D", "光纤")), QVariant()},
               {reliefPageText(QT_TRANSLATE_NOOP("Relief3D", "蓝光")), QVariant()}};
    return out;
}

ReliefLaserRules::Visibility ReliefLaserRules::controls(const QList<int> &codes, int currentIndex)
{
    const bool first = std::any_of(codes.cbegin(), codes.cend(), [](int c) { return inGroup(c, kFirstGroup); });
    const bool second = std::any_of(codes.cbegin(), codes.cend(), [](int c) { return inGroup(c, kSecondGroup); });
    // Also the way out for an empty code list, whatever the index.
    if (!first)
        return {false, false};
    Visibility shown {true, codes.contains(mopa)};
    if (second && currentIndex == 1)
        shown = {false, false};
    return shown;
}

bool ReliefLaserRules::pulseInEffect(const QList<int> &codes, std::optional<int> selectedSource)
{
    return codes.contains(mopa) && selectedSource.value_or(1) != 0;
}

std::optional<int> ReliefLaserRules::frequencyCeiling(int pulseWidth, std::optional<int> rowMaximum)
{
    if (pulseWidth == 0)
        return std::nullopt;
    // Width 1 is settled before the row is looked at, so a row's maximum has no say there.
    if (pulseWidth == 1)
        return unlimitedFrequency;
    // A row without a positive maximum would allow no frequency at all.
    if (rowMaximum && *rowMaximum > 0)
        return rowMaximum;
    return std::nullopt;
}

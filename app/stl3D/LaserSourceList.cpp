/*
 * Turns a device's source type numbers into entries for a selection box. entries() runs the types
 * through two tables in turn by way of appendPass(), so matches from the first table precede those
 * from the second.
 */
#include "stl3D/LaserSourceList.h"

#include <QCoreApplication>

namespace {

struct SourceKind
{
    int type;
    const char *text;
    int data;
};

// First pass in this order, then the second; the list order of the device
// decides the order within a pass.
constexpr SourceKind kFirstPass[] = {
    {1, QT_TRANSLATE_NOOP("stl3DModelWidget", "光纤"), 1},
    {2, QT_TRANSLATE_NOOP("stl3DModelWidget", "MOPA"), 1},
    {4, QT_TRANSLATE_NOOP("stl3DModelWidget", "UV(紫外)"), 1},
};
constexpr SourceKind kSecondPass[] = {
    {0, QT_TRANSLATE_NOOP("stl3DModelWidget", "蓝光"), 0},
    {3, QT_TRANSLATE_NOOP("stl3DModelWidget", "CO2(二氧化碳)"), 0},
    {5, QT_TRANSLATE_NOOP("stl3DModelWidget", "外部光源"), 0},
    {7, QT_TRANSLATE_NOOP("stl3DModelWidget", "UV1(紫外)"), 0},
};

QString pageText(const char *source)
{
    return QCoreApplication::translate("stl3DModelWidget", source);
}

template<std::size_t N>
void appendPass(QList<LaserSourceEntry> &out, const QList<int> &types, const SourceKind (&pass)[N])
{
    // The types drive the outer loop, so their order holds and a repeated type adds its entry
    // again: 3, 2, 0, 1 lists MOPA, fibre, CO2, blue light.
    for (int type : types) {
        for (const SourceKind &kind : pass) {
            if (kind.type == type)
                out.append({pageText(kind.text), kind.data});
        }
    }
}

} // namespace

QList<LaserSourceEntry> LaserSourceList::entries(const QList<int> &types)
{
    // Only an empty list falls back; one holding nothing but unknown types, such as 6, yields no
    // entries.
    if (types.isEmpty())
        return fallbackEntries();
    QList<LaserSourceEntry> out;
    appendPass(out, types, kFirstPass);
    appendPass(out, types, kSecondPass);
    return out;
}

QList<LaserSourceEntry> LaserSourceList::fallbackEntries()
{
    return {{pageText(QT_TRANSLATE_NOOP("stl3DModelWidget", "光纤")), QVariant()},
            {pageText(QT_TRANSLATE_NOOP("stl3DModelWidget", "蓝光")), QVariant()}};
}

/*
 * Registers installed Simplified Chinese families as substitutes for a family the font database
 * lacks, grouping the candidates by name.
 */
#include "FontFallback.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void FontFallback::substitute(const QString &family)
{
    if (QFontDatabase::hasFamily(family))
        return;
    QStringList sans;
    QStringList others;
    for (const QString &candidate : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (candidate.contains(QLatin1String("Sans"), Qt::CaseInsensitive))
            sans << candidate;
        else
            others << candidate;
    }
    // With no candidate at all, nothing is registered for the family.
    if (!sans.isEmpty() || !others.isEmpty())
        QFont::insertSubstitutions(family, sans + others);
}

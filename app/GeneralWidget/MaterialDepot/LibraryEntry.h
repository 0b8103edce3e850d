#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// One library description flattened with its ancestors' names; two entries
// are the same entry when their paths are equal (letter case counts).
struct LibraryEntry
{
    QString path; // "material > thickness > description"
    QString material;
    QString thickness;
    QString description;
    QVariantMap params;
    int origin = 0;     // 0 current library, 1 imported library
    int mergeState = 0; // 0 unchanged, 1 added, 2 conflict resolved

    static QString pathOf(const QString &material, const QString &thickness, const QString &description)
    {
        // One substitution step, so a "%1" inside a name stays as typed.
        return QStringLiteral("%1 > %2 > %3").arg(material, thickness, description);
    }
};

// One path present in both libraries.
struct LibraryConflict
{
    LibraryEntry current;
    LibraryEntry incoming;
};

/*
 * Provides a data folder that can be wiped, paths inside it, a builder for material trees, and
 * readers that turn a tree or a file into lines a test can compare. Lookup and parameter storage
 * go through MaterialLibraryFile, so the helpers need no knowledge of item roles. Everything hangs
 * on dataRoot(), which follows QStandardPaths at the time of the call.
 */
#pragma once

#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStringList>

// A data folder emptied before each test, and a small way to build trees
// written as "Material/Thickness/Description" lines.
namespace MaterialFixture {

inline QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// QStandardPaths test mode must be on before this runs, or the user's real data folder is what
// gets deleted.
inline void resetDataRoot()
{
    QDir root(dataRoot());
    root.removeRecursively();
    QDir().mkpath(dataRoot() + QStringLiteral("/MarkConfig"));
}

inline QString libraryPath(const QString &name)
{
    return dataRoot() + QLatin1Char('/') + name;
}

// Adds a description under material and thickness (created when missing).
inline QStandardItem *addDescription(QStandardItemModel &model, const QString &material,
                                     const QString &thickness, const QString &description,
                                     const QVariantMap &params = {})
{
    QStandardItem *m = MaterialLibraryFile::findMaterialItem(model, material);
    if (!m) {
        m = new QStandardItem(material);
        model.appendRow(m);
    }
    QStandardItem *t = MaterialLibraryFile::findChildByText(m, thickness);
    if (!t) {
        t = new QStandardItem(thickness);
        m->appendRow(t);
    }
    auto *d = new QStandardItem(description);
    MaterialLibraryFile::setItemParams(d, CuttingParams{params});
    // Appended without looking for an equal text, so two calls with "D" give two rows.
    t->appendRow(d);
    return d;
}

// The tree as indented lines: material, "  thickness", "    description".
inline QStringList outline(const QStandardItemModel &model)
{
    QStringList lines;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QStandardItem *m = model.item(i);
        lines << m->text();
        for (int j = 0; j < m->rowCount(); ++j) {
            const QStandardItem *t = m->child(j);
            lines << QStringLiteral("  ") + t->text();
            for (int k = 0; k < t->rowCount(); ++k)
                lines << QStringLiteral("    ") + t->child(k)->text();
        }
    }
    return lines;
}

// Blank lines are dropped, and an unreadable file gives "<missing>", so it can't pass for an empty
// one.
inline QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// The parent folder must exist; if the file can't be opened, nothing is written and nothing is
// reported.
inline void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
}

} // namespace MaterialFixture

/*
 * Compares two flattened libraries by entry path, joins them under a conflict policy and writes
 * the joined list as a settings file. split() leaves its inputs alone and merge() works on copies
 * of what it finds, so one Split serves any number of merges. Entries carry their provenance
 * along: split() sets the origin of unmatched entries, merge() sets the merge state.
 */
#include "GeneralWidget/MaterialDepot/LibraryMerge.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace LibraryMerge {

namespace {

// Works on its own copy of the entry. The path is rebuilt after the suffix because it is stored
// apart from the names and merge() sorts by it: "Steel > 2 > Cut" with "_New" becomes "Steel_New >
// 2 > Cut".
LibraryEntry resolved(LibraryEntry entry, int mergeState, const QString &materialSuffix = QString())
{
    entry.material += materialSuffix;
    entry.path = LibraryEntry::pathOf(entry.material, entry.thickness, entry.description);
    entry.mergeState = mergeState;
    return entry;
}

} // namespace

Split split(const QList<LibraryEntry> &current, const QList<LibraryEntry> &imported)
{
    QHash<QString, LibraryEntry> byPath;
    for (const LibraryEntry &entry : current)
        byPath.insert(entry.path, entry);

    Split parts;
    // Paths matched so far. The second loop drops every current entry with such a path, including
    // an earlier duplicate that the hash has already replaced.
    QSet<QString> conflicting;
    for (const LibraryEntry &entry : imported) {
        const auto match = byPath.constFind(entry.path);
        if (match != byPath.constEnd()) {
            parts.conflicts.append({*match, entry});
            conflicting.insert(entry.path);
        } else {
            LibraryEntry added = entry;
            added.origin = 1;
            parts.importedOnly.append(added);
        }
    }
    for (const LibraryEntry &entry : current) {
        if (conflicting.contains(entry.path))
            continue;
        LibraryEntry kept = entry;
        kept.origin = 0;
        parts.currentOnly.append(kept);
    }
    return parts;
}

QList<LibraryEntry> merge(const Split &parts, Policy policy)
{
    // The order of appending shows only between entries with equal paths, since the sort below is
    // stable.
    QList<LibraryEntry> merged;
    for (LibraryEntry entry : parts.currentOnly) {
        entry.mergeState = 0;
        merged.append(entry);
    }
    for (LibraryEntry entry : parts.importedOnly) {
        entry.mergeState = 1;
        merged.append(entry);
    }
    for (const LibraryConflict &conflict : parts.conflicts) {
        switch (policy) {
        case Policy::UseNew:
            merged.append(resolved(conflict.incoming, 2));
            break;
        case Policy::UseCurrent:
            merged.append(resolved(conflict.current, 2));
            break;
        // Both entries survive a rename: a conflict on "Steel > 2 > Cut" gives that path for the
        // current entry and "Steel_New > 2 > Cut" for the incoming one. Only the renamed entry
        // gets state 2.
        case Policy::RenameNew:
            merged.append(resolved(conflict.current, 0));
            merged.append(resolved(conflict.incoming, 2, QStringLiteral("_New")));
            break;
        case Policy::RenameCurrent:
            merged.append(resolved(conflict.current, 2, QStringLiteral("_Orig")));
            merged.append(resolved(conflict.incoming, 0));
            break;
        }
    }
    // QString's operator< compares UTF-16 code units, letter case counting.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const LibraryEntry &a, const LibraryEntry &b) { return a.path < b.path; });
    return merged;
}

QString withLibrarySuffix(const QString &fileName)
{
    if (fileName.endsWith(QStringLiteral(".cot"), Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".cot");
}

// The groups hold pointers into the given list, so the list must not change until the file is
// written.
FileWriter::Result writeLibrary(const QList<LibraryEntry> &entries, const QString &path)
{
    // QMap keeps the names in ascending code-unit order; each group keeps
    // the merged list's own order.
    QMap<QString, QMap<QString, QList<const LibraryEntry *>>> grouped;
    for (const LibraryEntry &entry : entries)
        grouped[entry.material][entry.thickness].append(&entry);

    return FileWriter::writeSettings(path, [&grouped](QSettings &file) {
        file.setValue(QStringLiteral("Root/Count"), qint64(grouped.size()));
        // Numbering starts at 0 on each level and the count stands beside it. One material with
        // two thicknesses gives Root/Count 1, Root/Item0/Child1Count 2 and the groups Child1_0 and
        // Child1_1 below Root/Item0.
        int i = 0;
        for (auto material = grouped.cbegin(); material != grouped.cend(); ++material, ++i) {
            const QString item = QStringLiteral("Root/Item%1").arg(i);
            file.setValue(item + QStringLiteral("/Name"), material.key());
            file.setValue(item + QStringLiteral("/Child1Count"), qint64(material->size()));
            int j = 0;
            for (auto thickness = material->cbegin(); thickness != material->cend(); ++thickness, ++j) {
                const QString child = item + QStringLiteral("/Child1_%1").arg(j);
                file.setValue(child + QStringLiteral("/Name"), thickness.key());
                file.setValue(child + QStringLiteral("/Child2Count"), qint64(thickness->size()));
                for (int k = 0; k < thickness->size(); ++k) {
                    const QString leaf = child + QStringLiteral("/Child2_%1").arg(k);
                    file.setValue(leaf + QStringLiteral("/Name"), thickness->at(k)->description);
                    file.setValue(leaf + QStringLiteral("/Params"), thickness->at(k)->params);
                }
            }
        }
    });
}

} // namespace LibraryMerge

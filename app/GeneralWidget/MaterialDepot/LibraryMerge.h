#pragma once

#include "FileWriter.h"
#include "GeneralWidget/MaterialDepot/LibraryEntry.h"

#include <QList>
#include <QString>

// Merging an imported library into the current one, as plain functions the
// merge dialog drives: split once, merge under a policy as often as the user
// switches, write the result grouped like a panel file.
namespace LibraryMerge {

enum class Policy { UseNew, UseCurrent, RenameNew, RenameCurrent };

struct Split
{
    QList<LibraryEntry> currentOnly;
    QList<LibraryEntry> importedOnly;
    QList<LibraryConflict> conflicts;
};

// Paths match exactly. A path the current library holds twice takes part
// with its last entry; one imported twice gives two conflicts.
Split split(const QList<LibraryEntry> &current, const QList<LibraryEntry> &imported);
// The merged list sorted by path (UTF-16 code units, case-sensitive).
QList<LibraryEntry> merge(const Split &parts, Policy policy);
// Appends ".cot" unless the name ends with it in any letter case.
QString withLibrarySuffix(const QString &fileName);
// Writes the entries as a library file, materials and thicknesses in
// ascending name order; false when the file cannot be written.
FileWriter::Result writeLibrary(const QList<LibraryEntry> &entries, const QString &path);

} // namespace LibraryMerge

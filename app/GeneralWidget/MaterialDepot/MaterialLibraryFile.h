#pragma once

#include "FileImport.h"
#include "FileWriter.h"
#include "GeneralWidget/MaterialDepot/CuttingParams.h"
#include "GeneralWidget/MaterialDepot/LibraryEntry.h"

#include <QString>

class QStandardItem;
class QStandardItemModel;

// The ".cot" library file (an INI file of Qt's settings store, every key
// under "Root") and the three-level tree it holds: material, thickness or
// title, description. Only description items carry parameters.
namespace MaterialLibraryFile {

// The role under which a description item holds its CuttingParams.
constexpr int ParamsRole = 257; // Qt::UserRole + 1
// The resource name of a description's icon, which the icon cannot tell.
constexpr int IconPathRole = 258;

QString fillIconPath();
QString lineIconPath();

// A description is an item whose parent has a parent.
bool isDescription(const QStandardItem *item);
// Empty record for a null item or a value that is no CuttingParams.
CuttingParams itemParams(const QStandardItem *item);
void setItemParams(QStandardItem *item, const CuttingParams &params);
// ":/image/MaterialLib/Fill-polygon.png" for "Mode" 1, otherwise the line icon.
QString iconPathFor(const CuttingParams &params);
void updateIcon(QStandardItem *item, const CuttingParams &params);

QStandardItem *findMaterialItem(const QStandardItemModel &model, const QString &name);
QStandardItem *findChildByText(const QStandardItem *parent, const QString &text);

// Writes the whole tree through the file writer: the file is the new tree or
// stays the old one, and the result says why.
FileWriter::Result saveTreeToFile(const QStandardItemModel &model, const QString &path);
// Reads and checks the whole file into a fresh tree and only then replaces
// the model's rows, so a file that is not a whole library leaves the model as
// it was, and the result names the file and the reason. A missing file reads
// as an empty library.
FileImport::Result loadTreeFromFile(QStandardItemModel &model, const QString &path);
// Every description of the file, in file order; none when the file is not a
// whole library (read, when given, says why).
QList<LibraryEntry> readLibraryEntries(const QString &path, FileImport::Result *read = nullptr);

} // namespace MaterialLibraryFile

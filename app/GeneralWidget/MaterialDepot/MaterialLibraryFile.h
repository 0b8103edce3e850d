#pragma once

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

// Writes the whole tree; false (and a log line) when the store reports an
// error after the flush.
bool saveTreeToFile(const QStandardItemModel &model, const QString &path);
// Reads the file into a fresh tree and only then replaces the model's rows,
// so a file the store cannot parse leaves the model as it was (false). A
// missing file reads as an empty library.
bool loadTreeFromFile(QStandardItemModel &model, const QString &path);
// Every description of the file, in file order.
QList<LibraryEntry> readLibraryEntries(const QString &path);

} // namespace MaterialLibraryFile

/*
 * Moves a material library between a settings file and a tree of materials, thicknesses and
 * descriptions. Both readers, loadTreeFromFile and readLibraryEntries, go through walk, which
 * first collects and checks the whole file and then calls the Visitor with parents ahead of their
 * children. The callbacks depend on that order, because they remember the current material and
 * thickness. saveTreeToFile writes the key layout walk expects, so the two have to change
 * together. In the tree, a description's parameters sit on its item under ParamsRole.
 */
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"

#include "FileImport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QStandardItemModel>

#include <functional>
#include <memory>

namespace MaterialLibraryFile {

namespace {

// A damaged file may claim any count. A sound file has at least one key per
// item, so all levels together get no more items than the file has keys;
// larger counts never make the reader spin through billions of empty items.
class ItemBudget
{
public:
    // One budget must serve the whole walk; a fresh one per level would let nested counts multiply
    // again.
    explicit ItemBudget(int keys)
        : m_left(keys)
    {
    }
    // The declared count, cut to what is left; takes those items.
    int take(const QSettings &file, const QString &key)
    {
        // With 10 items left, a claim of 1000000 yields 10 and leaves 0; a negative claim yields
        // 0. The result is silently cut, so the caller has to compare it with the declared count.
        const int count = qBound(0, file.value(key, 0).toInt(), m_left);
        m_left -= count;
        return count;
    }

private:
    // Never drops below 0, since take() hands out no more than is left.
    int m_left;
};

// walk calls these without testing them, so all three must be set: calling an empty std::function
// throws.
struct Visitor
{
    std::function<void(const QString &name)> material;
    std::function<void(const QString &name)> thickness;
    std::function<void(const QString &name, const QVariantMap &params)> description;
};

// Walks the file's three levels in row order, once the whole file was read
// and checked: every item its counts announce must be there, with its name,
// or nothing is visited at all. A missing file is an empty library.
FileImport::Result walk(const QString &path, const Visitor &visit)
{
    if (!QFileInfo::exists(path))
        return {path, QString()};
    struct Level
    {
        enum Kind { Material, Thickness, Description } kind;
        QString name;
        QVariantMap params;
    };
    // The tree flattened in file order, each parent directly ahead of its own children. Buffering
    // it is what allows a fault in the last item to stop the visit of the first.
    QList<Level> levels;
    // The callback returns an empty text when everything announced was found, else the message
    // naming the first missing key.
    const FileImport::Result read = FileImport::readSettings(path, [&levels](QSettings &file) -> QString {
        ItemBudget budget(int(file.allKeys().size()));
        const auto named = [&file](const QString &item, QString &name) {
            // The test is whether the key exists, not whether the name has text: an item with an
            // empty name still counts as present.
            const QVariant value = file.value(item + QStringLiteral("/Name"));
            name = value.toString();
            return value.isValid();
        };
        const auto incomplete = [](const QString &item) {
            // Told by the panel that shows it, in its own context.
            return QCoreApplication::translate("MaterialDepotWidget", "材料库文件不完整或已损坏（缺少 %1）").arg(item);
        };
        // A count below zero or beyond what the file holds announces items
        // that are not there.
        const auto counted = [&file, &budget](const QString &key, int &count) {
            // The 64-bit value is compared with the cut count, so -1 (cut to 0) or a number beyond
            // the budget shows up as a mismatch. A missing child count reads as 0 on both sides
            // and means no children.
            const qlonglong declared = file.value(key, 0).toLongLong();
            count = budget.take(file, key);
            return declared == count;
        };
        const QString countKey = QStringLiteral("Root/Count");
        int materials = 0;
        // The root count must be there, unlike the child counts; without this test a file holding
        // something else would pass as an empty library.
        if (!file.contains(countKey) || !counted(countKey, materials))
            return incomplete(countKey);
        for (int i = 0; i < materials; ++i) {
            const QString item = QStringLiteral("Root/Item%1").arg(i);
            QString name;
            if (!named(item, name))
                return incomplete(item);
            levels.append({Level::Material, name, {}});
            int thicknesses = 0;
            if (!counted(item + QStringLiteral("/Child1Count"), thicknesses))
                return incomplete(item + QStringLiteral("/Child1Count"));
            for (int j = 0; j < thicknesses; ++j) {
                const QString child = item + QStringLiteral("/Child1_%1").arg(j);
                // One name variable serves all three levels; the parent's name was copied into the
                // list before this call overwrites it.
                if (!named(child, name))
                    return incomplete(child);
                levels.append({Level::Thickness, name, {}});
                int descriptions = 0;
                if (!counted(child + QStringLiteral("/Child2Count"), descriptions))
                    return incomplete(child + QStringLiteral("/Child2Count"));
                for (int k = 0; k < descriptions; ++k) {
                    const QString leaf = child + QStringLiteral("/Child2_%1").arg(k);
                    if (!named(leaf, name))
                        return incomplete(leaf);
                    // Missing or unconvertible parameters give an empty map and do not fail the
                    // read; the name alone decides whether the description is there.
                    const QVariant params = file.value(leaf + QStringLiteral("/Params"));
                    levels.append(
                        {Level::Description, name, params.canConvert<QVariantMap>() ? params.toMap() : QVariantMap()});
                }
            }
        }
        return {};
    });
    if (!read)
        return read;
    // Reached only after a complete read. The list order must be kept, as a thickness is attached
    // to the material visited last.
    for (const Level &level : std::as_const(levels)) {
        switch (level.kind) {
        case Level::Material: visit.material(level.name); break;
        case Level::Thickness: visit.thickness(level.name); break;
        case Level::Description: visit.description(level.name, level.params); break;
        }
    }
    return read;
}

} // namespace

QString fillIconPath()
{
    return QStringLiteral(":/image/MaterialLib/Fill-polygon.png");
}

QString lineIconPath()
{
    return QStringLiteral(":/image/MaterialLib/polygon.png");
}

// A top-level item's parent() is null, so a material fails at the first step and a thickness at
// the second.
bool isDescription(const QStandardItem *item)
{
    return item && item->parent() && item->parent()->parent();
}

// A null item or one without a record gives an empty record, so callers can use the result without
// testing the item.
CuttingParams itemParams(const QStandardItem *item)
{
    if (!item)
        return {};
    const QVariant value = item->data(ParamsRole);
    if (value.canConvert<CuttingParams>())
        return value.value<CuttingParams>();
    return {};
}

// Leaves the icon as it is; after a change of Mode, updateIcon has to be called as well.
void setItemParams(QStandardItem *item, const CuttingParams &params)
{
    if (item)
        item->setData(QVariant::fromValue(params), ParamsRole);
}

QString iconPathFor(const CuttingParams &params)
{
    // Only a Mode that converts to the integer 1 gets the fill icon; a missing, unreadable or
    // different value gets the line icon.
    const auto mode = params.dataMap.constFind(QStringLiteral("Mode"));
    bool isInt = false;
    if (mode != params.dataMap.constEnd() && mode->toInt(&isInt) == 1 && isInt)
        return fillIconPath();
    return lineIconPath();
}

void updateIcon(QStandardItem *item, const CuttingParams &params)
{
    if (!item)
        return;
    const QString path = iconPathFor(params);
    item->setIcon(QIcon(path));
    // The path is kept beside the icon because a QIcon does not give back the file it was made
    // from.
    item->setData(path, IconPathRole);
}

// The comparison is exact and case-sensitive, and the first of several equal names wins.
QStandardItem *findMaterialItem(const QStandardItemModel &model, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (QStandardItem *item = model.item(row); item && item->text() == name)
            return item;
    }
    return nullptr;
}

// Searches column 0 of the direct children only, by exact text; null when the parent is null or
// nothing matches.
QStandardItem *findChildByText(const QStandardItem *parent, const QString &text)
{
    if (!parent)
        return nullptr;
    for (int row = 0; row < parent->rowCount(); ++row) {
        if (QStandardItem *child = parent->child(row, 0); child && child->text() == text)
            return child;
    }
    return nullptr;
}

FileWriter::Result saveTreeToFile(const QStandardItemModel &model, const QString &path)
{
    return FileWriter::writeSettings(path, [&model](QSettings &file) {
        // Counts and indices come from the same rows, so items are numbered from 0 without gaps,
        // as walk demands. The first description of the third thickness of the first material
        // lands under "Root/Item0/Child1_2/Child2_0".
        file.setValue(QStringLiteral("Root/Count"), model.rowCount());
        for (int i = 0; i < model.rowCount(); ++i) {
            const QStandardItem *material = model.item(i, 0);
            const QString item = QStringLiteral("Root/Item%1").arg(i);
            file.setValue(item + QStringLiteral("/Name"), material->text());
            file.setValue(item + QStringLiteral("/Child1Count"), material->rowCount());
            for (int j = 0; j < material->rowCount(); ++j) {
                const QStandardItem *thickness = material->child(j, 0);
                const QString child = item + QStringLiteral("/Child1_%1").arg(j);
                file.setValue(child + QStringLiteral("/Name"), thickness->text());
                file.setValue(child + QStringLiteral("/Child2Count"), thickness->rowCount());
                for (int k = 0; k < thickness->rowCount(); ++k) {
                    const QStandardItem *description = thickness->child(k, 0);
                    const QString leaf = child + QStringLiteral("/Child2_%1").arg(k);
                    file.setValue(leaf + QStringLiteral("/Name"), description->text());
                    // Only the parameter map is written. The icon is not stored; loading derives
                    // it again from Mode.
                    file.setValue(leaf + QStringLiteral("/Params"), itemParams(description).dataMap);
                }
            }
        }
    });
}

FileImport::Result loadTreeFromFile(QStandardItemModel &model, const QString &path)
{
    // The new tree grows outside the model, so a failed read leaves the model's present content
    // untouched. Until they are appended to the model, the materials belong to this list.
    QList<QStandardItem *> materials;
    QStandardItem *material = nullptr;
    QStandardItem *thickness = nullptr;
    const FileImport::Result ok = walk(path,
                                       {[&](const QString &name) {
                                            material = new QStandardItem(name);
                                            materials.append(material);
                                        },
                                        [&](const QString &name) {
                                            thickness = new QStandardItem(name);
                                            // From here the material owns the thickness, just as
                                            // the thickness owns its descriptions, so only
                                            // materials need tracking.
                                            material->appendRow(thickness);
                                        },
                                        [&](const QString &name, const QVariantMap &map) {
                                            auto *description = new QStandardItem(name);
                                            const CuttingParams params{map};
                                            setItemParams(description, params);
                                            updateIcon(description, params);
                                            thickness->appendRow(description);
                                        }});
    if (!ok) {
        // Deleting a material deletes its children too. As walk visits nothing on failure, the
        // list is empty at this point.
        qDeleteAll(materials);
        return ok;
    }
    // clear() drops the header items along with the rows, so a caller that shows headers has to
    // set them again. appendRow then hands each material to the model.
    model.clear();
    for (QStandardItem *item : materials)
        model.appendRow(item);
    return ok;
}

QList<LibraryEntry> readLibraryEntries(const QString &path, FileImport::Result *read)
{
    QList<LibraryEntry> entries;
    // Hold the names visited last, so that each description can be given its material and
    // thickness.
    QString material;
    QString thickness;
    const FileImport::Result walked =
        walk(path,
             {[&](const QString &name) { material = name; }, [&](const QString &name) { thickness = name; },
              [&](const QString &name, const QVariantMap &map) {
                  LibraryEntry entry;
                  entry.material = material;
                  entry.thickness = thickness;
                  entry.description = name;
                  entry.params = map;
                  entry.path = LibraryEntry::pathOf(material, thickness, name);
                  entries.append(entry);
              }});
    // A failed read and an empty library both return an empty list; only this result tells them
    // apart. Callers that do not care may pass null.
    if (read)
        *read = walked;
    return entries;
}

} // namespace MaterialLibraryFile

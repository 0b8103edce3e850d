#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QMetaEnum>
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
    explicit ItemBudget(int keys)
        : m_left(keys)
    {
    }
    // The declared count, cut to what is left; takes those items.
    int take(const QSettings &file, const QString &key)
    {
        const int count = qBound(0, file.value(key, 0).toInt(), m_left);
        m_left -= count;
        return count;
    }

private:
    int m_left;
};

struct Visitor
{
    std::function<void(const QString &name)> material;
    std::function<void(const QString &name)> thickness;
    std::function<void(const QString &name, const QVariantMap &params)> description;
};

// Walks the file's three levels in row order; false when the store could
// not parse the file.
bool walk(const QString &path, const Visitor &visit)
{
    QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::FormatError)
        return false;
    ItemBudget budget(int(file.allKeys().size()));
    const int materials = budget.take(file, QStringLiteral("Root/Count"));
    for (int i = 0; i < materials; ++i) {
        const QString item = QStringLiteral("Root/Item%1").arg(i);
        visit.material(file.value(item + QStringLiteral("/Name")).toString());
        const int thicknesses = budget.take(file, item + QStringLiteral("/Child1Count"));
        for (int j = 0; j < thicknesses; ++j) {
            const QString child = item + QStringLiteral("/Child1_%1").arg(j);
            visit.thickness(file.value(child + QStringLiteral("/Name")).toString());
            const int descriptions = budget.take(file, child + QStringLiteral("/Child2Count"));
            for (int k = 0; k < descriptions; ++k) {
                const QString leaf = child + QStringLiteral("/Child2_%1").arg(k);
                const QVariant params = file.value(leaf + QStringLiteral("/Params"));
                visit.description(file.value(leaf + QStringLiteral("/Name")).toString(),
                                  params.canConvert<QVariantMap>() ? params.toMap() : QVariantMap());
            }
        }
    }
    return true;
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

bool isDescription(const QStandardItem *item)
{
    return item && item->parent() && item->parent()->parent();
}

CuttingParams itemParams(const QStandardItem *item)
{
    if (!item)
        return {};
    const QVariant value = item->data(ParamsRole);
    if (value.canConvert<CuttingParams>())
        return value.value<CuttingParams>();
    return {};
}

void setItemParams(QStandardItem *item, const CuttingParams &params)
{
    if (item)
        item->setData(QVariant::fromValue(params), ParamsRole);
}

QString iconPathFor(const CuttingParams &params)
{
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
    item->setData(path, IconPathRole);
}

QStandardItem *findMaterialItem(const QStandardItemModel &model, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (QStandardItem *item = model.item(row); item && item->text() == name)
            return item;
    }
    return nullptr;
}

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

bool saveTreeToFile(const QStandardItemModel &model, const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    file.clear();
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
                file.setValue(leaf + QStringLiteral("/Params"), itemParams(description).dataMap);
            }
        }
    }
    file.sync();
    if (file.status() != QSettings::NoError) {
        qDebug() << "【保存失败】路径:" << path << "错误码:"
                 << QMetaEnum::fromType<QSettings::Status>().valueToKey(file.status());
        return false;
    }
    return true;
}

bool loadTreeFromFile(QStandardItemModel &model, const QString &path)
{
    QList<QStandardItem *> materials;
    QStandardItem *material = nullptr;
    QStandardItem *thickness = nullptr;
    const bool ok = walk(path, {[&](const QString &name) {
                                    material = new QStandardItem(name);
                                    materials.append(material);
                                },
                                [&](const QString &name) {
                                    thickness = new QStandardItem(name);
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
        qDeleteAll(materials);
        return false;
    }
    model.clear();
    for (QStandardItem *item : materials)
        model.appendRow(item);
    return true;
}

QList<LibraryEntry> readLibraryEntries(const QString &path)
{
    QList<LibraryEntry> entries;
    QString material;
    QString thickness;
    walk(path, {[&](const QString &name) { material = name; }, [&](const QString &name) { thickness = name; },
                [&](const QString &name, const QVariantMap &map) {
                    LibraryEntry entry;
                    entry.material = material;
                    entry.thickness = thickness;
                    entry.description = name;
                    entry.params = map;
                    entry.path = LibraryEntry::pathOf(material, thickness, name);
                    entries.append(entry);
                }});
    return entries;
}

} // namespace MaterialLibraryFile

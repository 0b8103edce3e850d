/*
 * Opens a project through the facade and reports the outcome. A failure is logged, shown with the
 * facade's reason and returned as false, whereas lost source files only lead to a warning after
 * the opening has succeeded, and the result stays true.
 */
#include "ProjectOpening.h"

#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsItem>

bool ProjectOpening::open(QWidget *parent, Quarvel *facade, const QString &path)
{
    if (!facade)
        return false;
    if (facade->openProject(path)) {
        tellLostSources(parent, facade, path);
        return true;
    }
    const QString reason = facade->projectOpenError();
    qWarning().noquote() << "[ProjectOpening] cannot open project" << path << "-" << reason;
    Prompt::message(parent, QMessageBox::Warning, tr("提示"),
                    tr("无法打开工程 %1：%2").arg(QFileInfo(path).fileName(), reason), QMessageBox::Ok);
    return false;
}

void ProjectOpening::tellLostSources(QWidget *parent, Quarvel *facade, const QString &path)
{
    // Named by the object list's rows, which an opened project fills in
    // this order.
    QList<QGraphicsItem *> objects;
    // lostSources reports positions in this list, so its order decides the object numbers shown.
    // firstKey() needs every entry to be non-empty.
    for (const auto &entry : facade->allGraphicsItems())
        objects << entry.firstKey();
    const QList<s_lostSource> lost = facade->lostSources(objects);
    if (lost.isEmpty())
        return;
    // A screenful of lines at most, then how many objects there are.
    constexpr qsizetype shownObjects = 20;
    QStringList lines;
    for (const s_lostSource &one : lost) {
        // With 25 lost objects, 20 get a line, the next pass adds the total of 25 and the loop
        // ends. Exactly 20 get no total line.
        if (lines.size() == shownObjects) {
            lines << tr("……共%1个对象").arg(lost.size());
            break;
        }
        lines << tr("第%1个对象：%2").arg(one.item + 1).arg(one.files.join(QStringLiteral("、")));
    }
    qWarning().noquote() << "[ProjectOpening]" << path << "lacks source files:" << lines.join(QStringLiteral("; "));
    Prompt::message(
        parent, QMessageBox::Warning, tr("提示"),
        tr("工程 %1 中找不到以下对象的源文件，这些对象不显示，也不能标刻或预览：").arg(QFileInfo(path).fileName())
            + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')
            + tr("这些对象仍保留在工程中，保存时会一并保存。请重新导入这些文件，或删除这些对象。"),
        QMessageBox::Ok);
}

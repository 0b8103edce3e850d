/*
 * Asks about unsaved changes and tells the caller whether to go on. The facade knows if the
 * project is modified and where it is stored, while the object list does the saving, so a save
 * needs both to be registered. Without a facade there is nothing to ask about.
 */
#include "UnsavedProject.h"

#include "CommonPropertyBar/ObjListWidget.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QAbstractButton>
#include <QDebug>

bool UnsavedProject::settle(QWidget *parent)
{
    auto *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    if (!facade || !facade->isProjectModified())
        return true;
    const auto answer = Prompt::message(
        parent, QMessageBox::Question, tr("保存更改"), tr("当前工程有未保存的更改，是否保存？"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, [](QMessageBox &box) {
            const std::pair<QMessageBox::StandardButton, QString> texts[] = {
                {QMessageBox::Save, tr("保存")}, {QMessageBox::Discard, tr("丢弃")}, {QMessageBox::Cancel, tr("取消")}};
            for (const auto &[which, text] : texts) {
                if (QAbstractButton *button = box.button(which)) {
                    button->setText(text);
                    button->setMinimumSize(70, 25);
                }
            }
        });
    if (answer == QMessageBox::Discard) {
        qInfo() << "[UnsavedProject] changes discarded";
        return true;
    }
    // Any answer other than Save or Discard stops the caller.
    if (answer != QMessageBox::Save)
        return false;
    // The list writes the project, in its rows' order, and says why when it
    // cannot.
    auto *list = ObjectRegistry::find<ObjListWidget>(QStringLiteral("ObjListWidget"));
    if (!list)
        return false;
    const QString file = facade->getProjectFile();
    // An empty path means the project has no file yet. The save's own result is returned, so a
    // failed save also stops the caller.
    return file.isEmpty() ? list->onSaveProject() : list->onFSaveProject(file);
}

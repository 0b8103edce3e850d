#include "ProjectOpening.h"

#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QFileInfo>

bool ProjectOpening::open(QWidget *parent, Quarvel *facade, const QString &path)
{
    if (!facade)
        return false;
    if (facade->openProject(path))
        return true;
    const QString reason = facade->projectOpenError();
    qWarning().noquote() << "[ProjectOpening] cannot open project" << path << "-" << reason;
    Prompt::message(parent, QMessageBox::Warning, tr("提示"),
                    tr("无法打开工程 %1：%2").arg(QFileInfo(path).fileName(), reason), QMessageBox::Ok);
    return false;
}

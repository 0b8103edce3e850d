/*
 * Settles the name of a project file and writes the project through the facade. chooseFile returns
 * an empty path when there is nothing to save to, and save turns that into false without a
 * message. A declined overwrite also returns false quietly, while a failed write is logged and
 * shown.
 */
#include "ProjectSaving.h"

#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const QString projectSuffix = QStringLiteral(".pvkx");
} // namespace

QString ProjectSaving::withProjectSuffix(const QString &path)
{
    // An empty path stays empty, so a cancelled dialog does not become a file called ".pvkx".
    // "A.PVKX" is kept as it is.
    if (path.isEmpty() || path.endsWith(projectSuffix, Qt::CaseInsensitive))
        return path;
    return path + projectSuffix;
}

QString ProjectSaving::chooseFile(QWidget *parent, const QString &folder)
{
    const QString chosen = Prompt::saveFileName(parent, tr("另存为"), folder, QStringLiteral("(*.pvkx)"));
    const QString path = withProjectSuffix(chosen);
    // The dialog asked about replacing the name as typed, not this one.
    if (path != chosen && QFileInfo::exists(path)) {
        const auto answer = Prompt::message(parent, QMessageBox::Question, tr("另存为"),
                                            tr("文件 %1 已存在。是否替换？").arg(QDir::toNativeSeparators(path)),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return {};
    }
    return path;
}

bool ProjectSaving::save(QWidget *parent, Quarvel *facade, const QString &path, const QList<QGraphicsItem *> &items)
{
    if (!facade || path.isEmpty())
        return false;
    const QString current = facade->getProjectFile();
    // canonicalFilePath() is empty for a file that does not exist, so a new name never equals the
    // open project and skips the question.
    if (!current.isEmpty() && QFileInfo(path).canonicalFilePath() == current && facade->projectChangedOnDisk()) {
        qWarning().noquote() << "[ProjectSaving]" << path << "was written by another program since it was opened";
        const auto answer =
            Prompt::message(parent, QMessageBox::Warning, tr("保存"),
                            tr("工程文件 %1 在打开或上次保存之后已被其他程序修改。保存将覆盖那些修改。是否仍然保存？")
                                .arg(QDir::toNativeSeparators(path)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    if (!facade->saveProject(path, items)) {
        const QString reason = facade->projectSaveError();
        qWarning().noquote() << "[ProjectSaving] saving the project failed:" << reason;
        Prompt::message(parent, QMessageBox::Warning, tr("错误"), tr("工程保存失败") + QLatin1Char('\n') + reason,
                        QMessageBox::Ok);
        return false;
    }
    return true;
}

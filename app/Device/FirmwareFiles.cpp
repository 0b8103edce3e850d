/*
 * Finds the firmware folder, proposes a file for a board and decides whether a chosen file may be
 * sent to it. The prefix from prefixFor ties these together: a model that passes neither test
 * gives an empty prefix, with which preselect proposes nothing and refusal turns every file down.
 * An empty result means "nothing found" from folder and preselect, but "accepted" from refusal.
 */
#include "FirmwareFiles.h"

#include "DeviceState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {
// Lends the texts below the translation context of the panel; under another name tr() would look
// them up elsewhere.
struct FirmwareTexts
{
    Q_DECLARE_TR_FUNCTIONS(ConnectDevicesWidget)
};
} // namespace

QString FirmwareFiles::folder()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/firmware");
    QDir dir(path);
    if (dir.exists())
        return path;
    if (dir.mkpath(QStringLiteral("."))) {
        qInfo() << "自动创建固件目录:" << path;
        return path;
    }
    qWarning() << "警告：固件目录创建失败";
    return QString();
}

QString FirmwareFiles::prefixFor(const dev_info &device)
{
    if (DeviceModel::isVkA(device))
        return QStringLiteral("VK-AN");
    if (DeviceModel::isVkB(device))
        return QStringLiteral("VK-Bq");
    return QString();
}

QString FirmwareFiles::preselect(const QString &folder, const QString &prefix)
{
    if (prefix.isEmpty() || folder.isEmpty())
        return QString();
    QDir dir(folder);
    if (!dir.exists()) {
        qInfo() << "固件目录不存在:" << folder;
        return QString();
    }
    const QString pattern = prefix + QStringLiteral("*.zz");
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    // Name order is by character, not by version: "VK-AN10.zz" comes before "VK-AN9.zz" and would
    // be proposed.
    dir.setSorting(QDir::Name);
    const QStringList files = dir.entryList();
    if (files.isEmpty()) {
        qInfo() << "在" << folder << "未找到匹配" << pattern << "的固件";
        return QString();
    }
    return dir.filePath(files.first());
}

QString FirmwareFiles::refusal(const QString &path, const QByteArray &image, const QString &prefix)
{
    // Must come before isText, which finds no fault in zero bytes and would call an empty file
    // text.
    if (image.isEmpty())
        return FirmwareTexts::tr("固件文件为空");
    if (prefix.isEmpty())
        return FirmwareTexts::tr("未连接设备或设备型号未知，无法确认固件型号");
    if (!QFileInfo(path).fileName().startsWith(prefix, Qt::CaseInsensitive))
        return FirmwareTexts::tr("固件文件名与设备型号（%1）不符").arg(prefix);
    if (isText(image))
        return FirmwareTexts::tr("所选文件是文本文件，不是固件映像");
    return QString();
}

bool FirmwareFiles::isText(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result in a QString runs the decoding; hasError() has nothing to report before
    // that.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return false;
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r') && c != QLatin1Char('\f'))
            return false;
    }
    return true;
}

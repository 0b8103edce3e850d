/*
 * Turns the raw text a controller sends back into device details, parameter codes and run state,
 * and builds the short texts shown for them. For a parameter dump, ControllerSession gathers reads
 * until isDumpEnded agrees, splits them with collectCodes, then passes the same map through
 * dropOutOfRange and keepWrittenSettings, in that order. applyStatusLines is the one function here
 * that writes shared state, CommonApi::GlobaDevParam and DeviceStatusMap; the others return a
 * result or edit the object handed to them. Nothing is remembered between calls, so text that
 * arrives in pieces has to be joined by the caller.
 */
#include "ControllerReplies.h"

#include "DeviceState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace {
// Texts of this file belong to the context of the widget that shows them.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ConnectDevicesWidget)
};

// "AA:BB:CC:DD:EE:FF" gives "DDEEFF". Only colons are removed, and a text of six characters or
// fewer comes back whole.
QString macTail(const QString &mac)
{
    QString plain = mac;
    plain.remove(QLatin1Char(':'));
    return plain.right(6);
}

// A status line, "<state|field|...>", trimmed.
bool isStatusLine(const QString &line)
{
    // Expects a trimmed line: a trailing "\r" would hide the ">". The bare "<>" passes and yields
    // one empty state, which applyStatusLines does not store.
    return line.startsWith(QLatin1Char('<')) && line.endsWith(QLatin1Char('>'));
}
} // namespace

dev_info ControllerReplies::deviceFromJson(const QJsonObject &object)
{
    // A member that is absent or not a JSON string, such as a bare number, reads as an empty
    // string.
    auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    dev_info device;
    device.Model = text("Model");
    device.SN = text("SN");
    device.DevModel = text("DevModel");
    device.address = QHostAddress(text("IP"));
    device.MAC = text("MAC");
    device.HWVer = text("HW Ver");
    device.SWVer = text("SW Ver");
    device.Firmware = text("Firmware");
    device.Kernel = text("Kernel");
    device.WiFiMode = text("WiFi");
    device.ID = text("ID");
    return device;
}

// Leaves the caller's device untouched whenever it returns false. A missing serial number or
// address is only logged, and the result is still true.
bool ControllerReplies::extractDeviceInfo(const QString &text, dev_info &device)
{
    qDebug() << "收到原始回复:" << text;
    const qsizetype first = text.indexOf(QLatin1Char('{'));
    const qsizetype last = text.lastIndexOf(QLatin1Char('}'));
    if (first < 0 || last < 0 || last <= first)
        return false;
    // The slice runs from the first "{" to the last "}", so text around the object, such as a
    // closing "ok", falls away. Two objects in one text would be cut out together and fail to
    // parse.
    const QString json = text.mid(first, last - first + 1);
    qDebug() << "提取的JSON:" << json;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "JSON解析错误:" << error.errorString() << "错误位置:" << error.offset;
        return false;
    }
    if (!document.isObject()) {
        qDebug() << "错误：JSON不是对象类型";
        return false;
    }
    device = deviceFromJson(document.object());
    if (device.SN.isEmpty() || device.address.isNull())
        qWarning() << "警告：关键字段缺失";
    return true;
}

QMap<QString, QString> ControllerReplies::collectCodes(const QString &text)
{
    QMap<QString, QString> codes;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // The controller ends its lines with "\r\n".
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList pieces = line.split(QLatin1Char('='));
        // Exactly one "=" makes a code line: "$130=110" is stored and "$130=" is stored with an
        // empty value, while "ok" and "a=b=c" are skipped.
        if (pieces.size() == 2)
            codes.insert(pieces.at(0), pieces.at(1));
    }
    return codes;
}

bool ControllerReplies::isIncrementalDump(const QMap<QString, QString> &codes, const QString &text)
{
    // Both conditions are needed: a text that mentions "$IPF" but holds 60 codes or more counts as
    // a full dump.
    return codes.size() < 60 && text.contains(QLatin1String("$IPF"));
}

// Scans the whole gathered text afresh on each call. "$130=110\nok" has not ended yet; the same
// text with a final "\n" has.
bool ControllerReplies::isDumpEnded(const QString &text)
{
    bool codeSeen = false;
    const QStringList parts = text.split(QLatin1Char('\n'));
    // The last part has no line end yet: it may still grow.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString line = parts.at(i).trimmed();
        if (line.startsWith(QLatin1String("error"), Qt::CaseInsensitive))
            return true;
        // An "ok" before any code answers an earlier command.
        if (line == QLatin1String("ok") && codeSeen)
            return true;
        // Tested the same way as in collectCodes, so a line that counts as a code here is also one
        // there.
        if (line.split(QLatin1Char('=')).size() == 2)
            codeSeen = true;
    }
    return false;
}

QString ControllerReplies::lastErrorLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1String("error"), Qt::CaseInsensitive))
            return line;
    }
    return QString();
}

// NaN fails the first comparison and infinity the second, so both are refused along with zero and
// negative sizes.
bool ControllerReplies::isFieldSizeInRange(double mm)
{
    // The largest field lenses made are well under a metre across.
    return mm > 0.0 && mm <= 1000.0;
}

// Removes the entry rather than correcting it. ControllerSession merges a partial update into the
// known parameters, so a dropped code keeps its earlier value there; a full dump replaces them
// all, and the code is then absent.
void ControllerReplies::dropOutOfRange(QMap<QString, QString> &codes)
{
    static const char *const sizeCodes[] = {"$130", "$FM01", "$FM11"};
    for (const char *code : sizeCodes) {
        const auto it = codes.find(QLatin1String(code));
        if (it == codes.end())
            continue;
        bool ok = false;
        const double value = it.value().trimmed().toDouble(&ok);
        if (!ok || !isFieldSizeInRange(value)) {
            qWarning().noquote() << "controller reported" << code << "=" << it.value() << "out of range; not stored";
            codes.erase(it);
        }
    }
}

void ControllerReplies::keepWrittenSettings(QMap<QString, QString> &codes, const QMap<QString, QString> &written)
{
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        // QMap iterates in key order, so "$FS" comes before "$M206"; if both were written, the
        // value under "$M206" is the one that stays.
        const QString code = it.key() == QLatin1String("$FS") ? QStringLiteral("$M206") : it.key();
        // A code that dropOutOfRange has already removed is not brought back here.
        if (!codes.contains(code))
            continue;
        qInfo().noquote() << "parameter" << code << "written after the dump was asked for:" << it.value()
                          << "kept over the dump's" << codes.value(code);
        codes.insert(code, it.value());
    }
}

// "<Run|WPos:1.0,2.0,15.5|Er:3>" sets the status to "Run", the thickness and "$M206" to 15.5 and
// the error code to "3". A field the line lacks leaves its earlier value standing.
void ControllerReplies::applyStatusLines(const QString &reply)
{
    const QStringList lines = reply.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &part : lines) {
        const QString line = part.trimmed();
        if (line.isEmpty()) {
            qDebug() << "line为空";
            continue;
        }
        if (!isStatusLine(line))
            continue;
        const QStringList fields = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        const QString state = fields.first().trimmed();
        // "<IRQ:2>" has the shape of a status line but reports a key press. Stored as a state it
        // would replace "Idle" or "Run", which ControllerSession checks before it acts on the key.
        if (state.startsWith(QLatin1String("IRQ:"), Qt::CaseInsensitive))
            continue;
        if (!state.isEmpty()) {
            qDebug() << "更新运行状态:" << state;
            DeviceStatusMap.insert(QStringLiteral("status"), state);
        }
        for (const QString &field : fields) {
            if (field.startsWith(QLatin1String("WPos:"))) {
                const QStringList values = field.mid(5).split(QLatin1Char(','));
                bool ok = false;
                // With fewer than three values ok stays false, so the 0.0 is a filler that is
                // never stored as a height.
                const double z = values.size() >= 3 ? values.at(2).toDouble(&ok) : 0.0;
                // The number parser takes "nan" and "inf"; no lift can be either.
                if (ok && std::isfinite(z)) {
                    DeviceStatusMap.insert(QStringLiteral("thickness"), z);
                    CommonApi::GlobaDevParam.insert(QStringLiteral("$M206"), z);
                }
            } else if (field.startsWith(QLatin1String("FM:"))) {
                // Only "VK-B" boards switch between two lenses on their own.
                if (!DeviceModel::isVkB())
                    continue;
                // Exactly "0" means the first lens; any other text selects the second.
                const bool first = field.mid(3) == QLatin1String("0");
                const QString lensCode = first ? QStringLiteral("$FM01") : QStringLiteral("$FM11");
                const QVariant lens = CommonApi::GlobaDevParam.value(lensCode);
                bool ok = false;
                const double size = lens.toString().trimmed().toDouble(&ok);
                if (!ok || !isFieldSizeInRange(size)) {
                    qWarning().noquote() << "lens" << lensCode << "=" << lens.toString()
                                         << "out of range; field size not changed";
                    continue;
                }
                // The active lens's size becomes the current field size, kept in the form it was
                // reported in. Both entries change together, and only after the size has passed
                // the range check, so they name the same lens.
                CommonApi::GlobaDevParam.insert(QStringLiteral("$130"), lens);
                CommonApi::GlobaDevParam.insert(QStringLiteral("$HW05"), first ? 0 : 1);
            } else if (field.startsWith(QLatin1String("Er:"))) {
                DeviceStatusMap.insert(QStringLiteral("errorCode"), field.mid(3).trimmed());
            }
        }
    }
}

// Key notices count as well, since they are enclosed in "<" and ">". ControllerSession leaves the
// job's tip dialog open on a reply for which this is false.
bool ControllerReplies::reportsState(const QString &reply)
{
    const QStringList lines = reply.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString &part) {
        const QString line = part.trimmed();
        return isStatusLine(line) || line.contains(QLatin1String("Finish"));
    });
}

// Words are matched whole and with case. The error code matters only for "Alarm": code "3" shows
// as E3, an empty one gives the plain alarm text.
QString ControllerReplies::statusText(const QString &status, const QString &errorCode)
{
    if (status == QLatin1String("Ready"))
        return Texts::tr("状态：就绪");
    if (status == QLatin1String("Idle"))
        return Texts::tr("状态：空闲");
    if (status == QLatin1String("Frame"))
        return Texts::tr("状态：走边框");
    if (status == QLatin1String("Run"))
        return Texts::tr("状态：加工中");
    if (status == QLatin1String("Hold"))
        return Texts::tr("状态：暂停");
    if (status == QLatin1String("Alarm"))
        return errorCode.isEmpty() ? Texts::tr("状态：报警") : Texts::tr("状态：报警（E%1）").arg(errorCode);
    if (status == QLatin1String("Finish"))
        return Texts::tr("状态：加工完成");
    return QString();
}

QString ControllerReplies::usbDeviceItemText(const dev_info &device)
{
    QString tail;
    if (!device.MAC.isEmpty())
        tail = macTail(device.MAC);
    else if (!device.SN.isEmpty())
        tail = device.SN.right(6);
    else
        tail = QStringLiteral("000000");
    // Takes DevModel, not Model. Both values are filled in by one arg() call, so a "%2" inside the
    // model name would not be replaced.
    return QStringLiteral("%1_%2").arg(device.DevModel, tail);
}

// There is no fallback here: an empty MAC leaves the model followed by a bare "_".
QString ControllerReplies::discoveryItemText(const QString &model, const QString &mac)
{
    return QStringLiteral("%1_%2").arg(model, macTail(mac));
}

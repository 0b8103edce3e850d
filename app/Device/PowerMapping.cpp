/*
 * Loads, edits and applies two percentage tables that turn a requested power into the ratio
 * actually used. At construction both tables come from the controller's parameters when a device
 * is connected, otherwise from the ini file, and are then handed to the core library. showDialog
 * picks one table and shows it in the fields; OK validates them, copies them into that table and
 * passes it to the library, the file and the controller, in that order. getOriginalPower works on
 * the tables held in memory, so a lookup needs no link.
 */
#include "PowerMapping.h"
#include "RegisteredComponents.h"
#include "ui_PowerMapping.h"

#include "ComNetwork.h"
#include "ConfigSettings.h"
#include "DeviceState.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <cmath>

namespace {
ComNetwork *link()
{
    return qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
}
} // namespace

PowerMapping::PowerMapping(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PowerMapping)
{
    ui->setupUi(this);
    setWindowTitle(tr("功率映射"));
    m_filePath = filePath();
    m_settings = new ConfigSettings(m_filePath, this);
    // The table's file is written at each change; a write that fails says
    // which file and why.
    connect(m_settings, &ConfigSettings::writeFailed, this, [this](const QString &message) {
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), message, QMessageBox::Ok);
    });
    // Position i stands for point 10 * i in both lists, and fillEdits and collectEdits rely on
    // that order. The points must exist before the tables load, because loadMapFromFile loops over
    // them.
    for (int i = 0; i <= 10; ++i) {
        m_powerPoints.append(10 * i);
        auto *edit = findChild<NumberField *>(QStringLiteral("lineEdit_%1").arg(i));
        edit->setRule(ratioRule(10 * i));
        edit->setTrimZeros(true);
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        m_edits.append(edit);
    }

    ComNetwork *network = link();
    if (network && network->isDeviceConnected()) {
        readMapParams();
    } else {
        loadMapFromFile(RedLight, m_redMap);
        loadMapFromFile(BlueLight, m_blueMap);
    }
    pushMapsToFacade();
}

PowerMapping::~PowerMapping()
{
    delete ui;
}

QString PowerMapping::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig")
        + QStringLiteral("/power_map.ini");
}

// Blue codes start 20 above the red ones and the number is padded to two digits: red index 3 gives
// PM03, blue index 3 gives PM23.
QString PowerMapping::code(LightType type, int index)
{
    return QStringLiteral("PM%1").arg((type == RedLight ? 0 : 20) + index, 2, 10, QLatin1Char('0'));
}

QString PowerMapping::group(LightType type)
{
    return type == RedLight ? QStringLiteral("RedLight") : QStringLiteral("BlueLight");
}

// Point 0 decides for the whole group: if the file has it, the table is read from there. Otherwise
// the table becomes the identity, 30 % giving 30 %, and is saved at once so that the next start
// finds it.
void PowerMapping::loadMapFromFile(LightType type, Table &table)
{
    table.clear();
    if (QFileInfo::exists(m_filePath) && m_settings->contains(group(type), QStringLiteral("0"))) {
        for (int point : std::as_const(m_powerPoints))
            table.insert(point, m_settings->value(group(type), QString::number(point)).toDouble());
        return;
    }
    for (int point : std::as_const(m_powerPoints))
        table.insert(point, point);
    saveMapToFile(type, table);
}

void PowerMapping::saveMapToFile(LightType type, const Table &table)
{
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        m_settings->setValue(group(type), QString::number(it.key()), it.value());
    m_settings->sync();
}

void PowerMapping::readMapParams()
{
    const QVariantMap params = CommonApi::GlobaDevParam;
    for (LightType type : {RedLight, BlueLight}) {
        Table &table = type == RedLight ? m_redMap : m_blueMap;
        // Points the controller leaves out keep the file's values.
        if (table.isEmpty())
            loadMapFromFile(type, table);
        for (int k = 0; k <= 10; ++k) {
            const QString key = QLatin1Char('$') + code(type, k);
            if (!params.contains(key)) {
                qWarning() << "映射表参数缺失：" << key;
                continue;
            }
            bool ok = false;
            const double value = params.value(key).toString().trimmed().toDouble(&ok);
            // The dialog allows 0..100 %; a controller value outside it is
            // not a ratio the generation may apply.
            if (!ok || value < 0.0 || value > 100.0) {
                qWarning() << "power map value" << key << "=" << params.value(key).toString()
                           << "out of range; not stored";
                continue;
            }
            table.insert(10 * k, value);
        }
        // Written back even when points were skipped, so the file matches the merged table in
        // memory.
        saveMapToFile(type, table);
    }
}

void PowerMapping::pushMapsToFacade()
{
    Quarvel *quarvel = RegisteredComponents::facade();
    if (!quarvel)
        return;
    quarvel->setSource1PM(m_redMap);
    quarvel->setSource2PM(m_blueMap);
}

void PowerMapping::reloadFromDevice()
{
    readMapParams();
    pushMapsToFacade();
}

int PowerMapping::getOriginalPower(int source, double power) const
{
    qDebug() << "传入的功率" << power;
    return convert(source == 1 ? m_redMap : m_blueMap, power);
}

// Interpolates linearly between the two neighbouring points and rounds halves away from zero. With
// 50 mapped to 40 and 60 to 55, a power of 55 gives 40 + 0.5 * 15 = 47.5, returned as 48. An empty
// table gives 0.
int PowerMapping::convert(const Table &table, double power)
{
    if (table.isEmpty())
        return 0;
    // Powers at or beyond the ends take the end value. With points from 0 up, these two returns
    // also guarantee that the upper entry found below exists and has a predecessor, so neither the
    // dereference nor std::prev leaves the map.
    if (power <= table.firstKey())
        return int(table.first());
    if (power >= table.lastKey())
        return int(table.last());
    // Cutting the power to an integer is enough because the keys are integers: 54.7 searches with
    // 54 and still finds 60 above and 50 below.
    auto upper = table.upperBound(int(power));
    auto lower = std::prev(upper);
    const double value = lower.value()
        + (power - lower.key()) / double(upper.key() - lower.key()) * (upper.value() - lower.value());
    return int(value >= 0 ? value + 0.5 : value - 0.5);
}

void PowerMapping::showDialog(int type)
{
    // Set first: fillEdits, the OK handler and writeMapParams choose their table by it.
    m_lightType = type;
    setWindowTitle(tr("功率映射"));
    fillEdits();
    exec();
}

void PowerMapping::fillEdits()
{
    const Table &table = m_lightType == RedLight ? m_redMap : m_blueMap;
    for (int i = 0; i < m_edits.size(); ++i) {
        const int point = 10 * i;
        // A point the table lacks shows empty: OK then asks for it rather
        // than storing a ratio nobody typed.
        if (table.contains(point))
            m_edits.at(i)->setValue(table.value(point));
        else
            m_edits.at(i)->clearValue();
    }
}

void PowerMapping::collectEdits()
{
    m_editMap.clear();
    for (int i = 0; i < m_edits.size(); ++i)
        m_editMap.insert(m_powerPoints.at(i), m_edits.at(i)->value());
}

bool PowerMapping::validateEdits()
{
    // Typed text is read first (a refusal names the point and the range);
    // then a ratio held from the file or the controller that lies outside
    // 0 … 100 %, or a point left empty, is named before anything is stored.
    if (!NumberField::commitPending(this))
        return false;
    return NumberField::checkHeld(m_edits);
}

NumberRule PowerMapping::ratioRule(int point)
{
    return NumberRule::closed(tr("功率 %1% 的实际比例").arg(point), QStringLiteral("%"), 0, 100, 2);
}

void PowerMapping::on_OKBtn_clicked()
{
    if (!validateEdits())
        return;
    collectEdits();
    if (m_lightType == RedLight) {
        // The member table must be replaced before writeMapParams runs, which sends from it and
        // not from m_editMap.
        m_redMap = m_editMap;
        qDebug() << "设置红光映射表" << m_redMap;
        if (Quarvel *quarvel = RegisteredComponents::facade())
            quarvel->setSource1PM(m_redMap);
    } else {
        m_blueMap = m_editMap;
        qDebug() << "设置蓝光映射表" << m_blueMap;
        if (Quarvel *quarvel = RegisteredComponents::facade())
            quarvel->setSource2PM(m_blueMap);
    }
    saveMapToFile(LightType(m_lightType), m_editMap);
    writeMapParams();
    accept();
}

void PowerMapping::on_CancleBrn_clicked()
{
    reject();
}

// Sends the table last chosen through showDialog, one command per point. Without a Telnet
// connection it returns quietly, and the values stay in memory and in the file.
void PowerMapping::writeMapParams()
{
    ComNetwork *network = link();
    if (!network || !network->isTelnetConnected())
        return;
    const LightType type = m_lightType == BlueLight ? BlueLight : RedLight;
    const Table &table = type == RedLight ? m_redMap : m_blueMap;
    for (int k = 0; k <= 10; ++k) {
        const double value = table.value(10 * k);
        // The plain decimal the controller reads: no exponent, no digit lost.
        const QString command =
            QLatin1Char('$') + code(type, k) + QLatin1Char('=') + NumberRule::plainNumber(value) + QLatin1Char('\n');
        if (type == BlueLight)
            qInfo() << "power:" << 10 * k;
        qInfo() << "cmd:" << command;
        network->sendTelnet(command.toUtf8());
        // The sent value is recorded under the same "$PM" key that readMapParams looks up;
        // otherwise a reload from that map would bring the old ratio back.
        const QStringList parts = command.trimmed().split(QLatin1Char('='));
        if (parts.size() == 2)
            CommonApi::GlobaDevParam.insert(parts.at(0), parts.at(1));
        RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
    }
}

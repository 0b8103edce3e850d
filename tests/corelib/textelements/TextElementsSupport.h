#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "facade/FacadeValues.h"
#include "text/TextParam.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace TextElementsTest {

// The element as lines "path" for each element and "path@name=value" for
// each attribute in written order, line feeds shown as \n: a golden file
// then differs on the line that names what changed.
inline QStringList xmlLines(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QStringList path;
    QStringList lines;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path << reader.name().toString();
            const QString at = path.join(QLatin1Char('/'));
            lines << at;
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                QString value = a.value().toString();
                value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
                lines << at + QLatin1Char('@') + a.name().toString() + QLatin1Char('=') + value;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    if (reader.hasError())
        lines << QStringLiteral("XML ERROR: ") + reader.errorString();
    return lines;
}

// The lines without the element's own "rotate" and "z": written for other
// readers, but a shape read back is moved, not rotated or restacked.
inline QStringList withoutUnreadPlacement(QStringList lines)
{
    lines.removeIf([](const QString &line) {
        return !line.contains(QLatin1Char('/')) && (line.contains(QLatin1String("@rotate=")) || line.contains(QLatin1String("@z=")));
    });
    return lines;
}

template <typename Shape>
QByteArray elementOf(Shape &shape)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    shape.saveToXml(&xml);
    return bytes;
}

// A shape read from element bytes as the project reader does it: made from
// a default record, then loaded with the stream on the element's start.
template <typename Shape, typename Record>
std::unique_ptr<Shape> loaded(const QByteArray &element)
{
    auto shape = std::make_unique<Shape>(Record());
    QXmlStreamReader xml(element);
    if (!xml.readNextStartElement() || !shape->loadFromXml(&xml))
        return nullptr;
    return shape;
}

// The attribute of the first element of that name; the bool says whether
// it is there.
inline QPair<bool, QString> attributeOf(const QByteArray &element, const QString &elementName, const QString &name)
{
    QXmlStreamReader xml(element);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == elementName) {
            const QXmlStreamAttributes a = xml.attributes();
            return {a.hasAttribute(name), a.value(name).toString()};
        }
    }
    return {false, QString()};
}

// Sets every property the frame of the element writes off its default.
inline void setCommonState(GraphicsBaseShape &shape)
{
    shape.setPos(1250.5, -730.25);
    shape.setRotation(12.5);
    shape.setZValue(3);
    shape.markParam.DPI = 600;
    shape.markParam.SPEED = 1234.5;
    shape.markParam.DDELAY = 90;
    shape.markParam.REPEAT = 2;
    shape.markParam.POWER_MAX = 80;
    shape.markParam.POWER_MIN = 55.5;
    shape.markParam.FREQ = 40;
    shape.markParam.BLUE_LIGHT = 2;
    shape.markParam.PLUSE = 150;
    shape.markParam.MSPEED = 25;
    shape.angle = 12.3456789;
    shape.shear = 0.125;
    shape.vMirror = true;
    shape.hMirror = true;
    shape.print = false;
    shape.interval = true;
    shape.intervalCount = 4;
    shape.layerIndex = QStringLiteral("3");
    shape.dx = 2.5;
    shape.dy = -1.5;
    shape.netCount = 2;
    shape.arrayCols = 2;
    shape.arrayRows = 2;
    shape.arrayColMargin = 123.456789;
    shape.arrayRowMargin = 300;
    shape.arrayMode = 1;
    shape.arrayOffsetX = {{0, 1.5}, {2.25, 3.1234567}};
    shape.arrayOffsetY = {{-1, 0}, {0.5, 7}};
    fillParam fill;
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = 7.5f;
    fill.angle = 45;
    fill.type = 2;
    fill.index = 1;
    fill.useCustom = true;
    fill.fillLayer = QStringLiteral("4");
    shape.fillParams = {fill, fill, fill};
    shape.fillParams[2].enableFill = false;
    shape.fillParam1 = fill;
    shape.setProperty("useLayer", true);
    shape.varText = true;
    shape.matrix[0] = 1.5;
    shape.matrix[4] = 0.75;
    shape.matrix[8] = 1;
}

// Every variable-text list filled, every entry value off its default. The
// file paths name nothing, so reading them gives no rows.
inline s_varTextData filledVarText()
{
    s_varTextData data;
    data.textList = {{{0, QStringLiteral("Lot ")}}, {{1, QStringLiteral("0007")}}, {{2, QStringLiteral("2026")}},
                     {{4, QStringLiteral("XK")}}, {{3, QStringLiteral("row")}}, {{9, QStringLiteral("net")}}};
    s_serialText serial;
    serial.start = 1;
    serial.end = 9999;
    serial.current = 7;
    serial.step = 2;
    serial.bits = 4;
    serial.pre_c = 0;
    serial.cycle = true;
    serial.remove = true;
    serial.time = 3;
    serial.cur_time = 5;
    serial.system = 16;
    serial.bcut = true;
    serial.cutOffset = 1;
    serial.cutInterval = 2;
    serial.bstartReset = true;
    data.serialList.insert(1, serial);
    s_datetime date;
    date.format = QStringLiteral("yyyy-MM-dd");
    date.type = 3;
    date.offsetYear = 1;
    date.offsetMon = -2;
    date.offsetDay = 3;
    date.offsetHour = -4;
    date.offsetMin = 5;
    date.offsetSec = -6;
    date.bSpecial = true;
    date.bNow = true;
    date.date = 4000000000u;
    data.dateList.insert(2, date);
    data.randList.insert(3, QStringLiteral("XK"));
    s_fileRead file;
    file.current = 4;
    file.splitb = true;
    file.splitno = 2;
    file.splitsp = QStringLiteral(";");
    file.cycle = true;
    file.colomn = 3;
    file.filePath = QStringLiteral("/absent/folder/rows.txt");
    data.fileread.insert(4, file);
    s_netText net;
    net.current = 1;
    net.var = QStringLiteral("port");
    net.value = {QStringLiteral("a"), QString(), QStringLiteral("b")};
    data.netlist.insert(5, net);
    data.netlist.insert(6, s_netText());
    return data;
}

// The fonts root folder for one test, cleared afterwards.
struct FontsRootScope
{
    explicit FontsRootScope(const QString &root) { fontsRootPath = root; }
    ~FontsRootScope() { fontsRootPath.clear(); }
};

} // namespace TextElementsTest

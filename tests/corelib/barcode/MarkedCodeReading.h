#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include "TestWait.h"

#include <optional>
#include <string>
#include <utility>

#include "CodeMarkingSupport.h"
#include "UnitHelpers.h"
#include "ZbarDecode.h"
#include "ZxingDecode.h"

// Marked codes read back by two independent readers. ZXing reads every kind
// the code tools offer, zbar the linear codes and QR Code; bars off their
// widths lose each of them different kinds.
namespace MarkedCodeReading {

// zbar's symbology for ZXing's name of one, if zbar reads it.
inline std::optional<zbar::zbar_symbol_type_t> zbarKind(const std::string &format)
{
    if (format == "Code39")
        return zbar::ZBAR_CODE39;
    if (format == "Code93")
        return zbar::ZBAR_CODE93;
    if (format == "Code128")
        return zbar::ZBAR_CODE128;
    if (format == "EAN-13")
        return zbar::ZBAR_EAN13;
    if (format == "EAN-8")
        return zbar::ZBAR_EAN8;
    if (format == "QRCode")
        return zbar::ZBAR_QRCODE;
    return std::nullopt;
}

// A canvas on the flat device with every font list, as the code tools
// want it.
struct Canvas : FacadeTest::Canvas
{
    Canvas()
    {
        facade->setGlobaDevParam(FacadeTest::flatDevice());
        CodeMarking::setFonts(*facade, true, true, true);
    }
};

// Empty when the picture reads as expected: by every reader that knows the
// kind when everyReader is set, else by one of them at least; a reader that
// reads anything else fails it either way. Otherwise what each reader read,
// and where the picture was left for a look.
inline QString readingFault(const QImage &picture, const std::string &format, const QByteArray &expected,
                            bool everyReader)
{
    QList<std::pair<QString, QByteArray>> readings{{QStringLiteral("ZXing"), decodeWithZxing(picture, format)}};
    if (const auto kind = zbarKind(format))
        readings.append({QStringLiteral("zbar"), decodeWithZbar(picture, *kind).value(0).toUtf8()});
    int right = 0;
    bool wrong = false;
    QStringList said;
    for (const auto &[reader, text] : std::as_const(readings)) {
        right += text == expected ? 1 : 0;
        wrong = wrong || (!text.isEmpty() && text != expected);
        said << QStringLiteral("%1 read \"%2\"").arg(reader, QString::fromUtf8(text));
    }
    if (!wrong && right >= (everyReader ? readings.size() : 1))
        return QString();
    const QString name = QString::fromLatin1(QTest::currentDataTag())
                             .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
    const QString file = QDir::temp().filePath(QStringLiteral("veltrane-marked-%1.png").arg(name));
    picture.save(file);
    return said.join(QStringLiteral(", ")) + QStringLiteral("; picture in ") + file;
}

// The code placed 20 mm below the field centre and marked, its lines burnt
// lineWidth mm wide at 30 pixels per millimetre with a quiet margin of
// 5 mm, and read back (see readingFault).
inline QString markedReadingFault(Quarvel &facade, QGraphicsItem *code, double lineWidth, const std::string &format,
                                  const QByteArray &expected, bool everyReader)
{
    code->setPos(FacadeTest::Centre + QPointF(0, 1000));
    const QList<QLineF> lines = CodeMarking::markedLines(facade, code);
    if (lines.isEmpty())
        return QStringLiteral("nothing marked");
    constexpr double pixelsPerMm = 30;
    const QImage picture =
        CodeMarking::burnt(lines, toSceneUnit(lineWidth), pixelsPerMm / toSceneUnit(1.0), toSceneUnit(5.0));
    return readingFault(picture, format, expected, everyReader);
}

} // namespace MarkedCodeReading

/*
 * Builds a text, barcode or QR code item holding the text "X" and pairs it with two accessors into
 * its parameters, so that a test can edit parts and stored text without knowing the class. Further
 * helpers fill in serial and date records for those parts and supply a marker polygon. Members a
 * helper does not set keep the defaults of their struct.
 */
#pragma once

#include "../text/TextTestSupport.h"

#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "codes/BarcodeRenderer.h"
#include "text/GraphicsTextItem.h"

#include <functional>
#include <memory>

// The three shapes with variable text behind one face, so that a case can
// run on each of them and name only the behaviour that differs.
namespace VarTextTest {

struct Shape
{
    // Owns the object that both accessors below point into, so they must not be called once it is
    // reset. Moving the Shape is fine, because the item stays at its heap address.
    std::unique_ptr<GraphicsItem> item;
    std::function<s_varTextData &()> parts;
    std::function<QString &()> text;
};

inline Shape makeShape(const QString &kind, const QString &ttf)
{
    Shape shape;
    if (kind == QLatin1String("text")) {
        auto *text = new GraphicsTextItem(TextTest::trueType(ttf, QStringLiteral("X")));
        shape.item.reset(text);
        shape.parts = [text]() -> s_varTextData & { return text->getTextParam()->varTextData; };
        shape.text = [text]() -> QString & { return text->getTextParam()->text; };
    } else if (kind == QLatin1String("barcode")) {
        s_barCodeParam p;
        p.bartype = BarcodeRenderer::Code128;
        p.text = QStringLiteral("X");
        auto *code = new GraphicsBarcode(p);
        shape.item.reset(code);
        shape.parts = [code]() -> s_varTextData & { return code->getBarCodeParam()->varText; };
        shape.text = [code]() -> QString & { return code->getBarCodeParam()->text; };
    } else {
        // Every kind other than "text" and "barcode" lands here, including the "2D code" of
        // shapeKinds().
        qrCodeParam p;
        p.text = QStringLiteral("X");
        auto *code = new GraphicsQRcode(p);
        shape.item.reset(code);
        shape.parts = [code]() -> s_varTextData & { return code->getQrCodeParam()->varText; };
        shape.text = [code]() -> QString & { return code->getQrCodeParam()->text; };
    }
    shape.item->varText = true;
    return shape;
}

inline QStringList shapeKinds()
{
    return {QStringLiteral("text"), QStringLiteral("barcode"), QStringLiteral("2D code")};
}

// Marking polygons no build makes: while they stay, nothing was rebuilt.
inline QList<QPolygonF> untouchedMark()
{
    return {QPolygonF({QPointF(-7, -7), QPointF(7, -7), QPointF(7, 7)})};
}

inline s_serialText counter(int current, int step)
{
    s_serialText s;
    s.start = 0;
    s.end = 1000;
    s.current = current;
    s.step = step;
    s.time = 1;
    return s;
}

inline s_datetime fixedDate(const QDateTime &time, const QString &format)
{
    s_datetime d;
    // With bNow true the evaluator uses the stored seconds below and does not take the time from
    // its clock.
    d.bNow = true;
    d.date = quint32(time.toSecsSinceEpoch());
    d.format = format;
    return d;
}

} // namespace VarTextTest

/*
 * Hands a value with its type, frame and text settings to one owned renderer, and streams the
 * object by walking its meta-object. Drawing pushes the settings again on each call, so the
 * setters may come in any order before it. The stream holds values without names, so writer and
 * reader must walk the same properties in the same order.
 */
#include "codes/BarCode.h"

#include "codes/BarcodeRenderer.h"

#include <QMetaProperty>

namespace {
// zint's range is 0 to 100 modules; the renderer caps it there.
constexpr int DrawWhitespace = 600;
// Deliberately outside the renderer's 1 to 16: it falls back to 1.
constexpr int DrawBorderWidth = 50;
constexpr int AztecSizeOption = 3;

const char *const TypeProperty = "BarcodeTypes";
const char *const FrameProperty = "FrameTypes";
} // namespace

BarCode::BarCode(QObject *parent) : QObject(parent), m_renderer(std::make_unique<BarcodeRenderer>()) {}

BarCode::~BarCode() = default;

void BarCode::setBarcodeType(int type)
{
    m_barcodeType = type;
    m_renderer->setSymbology(type);
}

// Encoding overwrites the renderer's border type, border width and whitespace with what zint
// returned, so they are set afresh before each render().
void BarCode::draw(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, double x, double y,
                   double width, double height, QString &humanText, bool reverse)
{
    BarcodeRenderer &r = *m_renderer;
    r.setSymbology(m_barcodeType);
    r.setBorderType(m_frameType);
    r.setOption2(m_barcodeType == AZTEC ? AztecSizeOption : int(width));
    r.setOption1(0);
    r.setBorderWidth(DrawBorderWidth);
    r.setBackground(QColor(0, 0, 0, 0));
    r.setText(m_value);
    r.setWhitespace(DrawWhitespace);
    r.setTextParam(m_textParam);
    r.setHideText(!m_textParam.enableText);
    r.setReverse(reverse);
    r.setBothWhite(m_bothWhite);
    r.render(painter, barPath, textPath, humanText, QRectF(x, y, width, height), BarcodeRenderer::KeepAspect);
}

void BarCode::registerMetaType()
{
    qRegisterMetaType<BarCode *>("BarCode*");
}

QDataStream &operator<<(QDataStream &stream, const BarCode &code)
{
    const QMetaObject *meta = code.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isStored())
            stream << property.read(&code);
    }
    const QList<QByteArray> names = code.dynamicPropertyNames();
    for (const QByteArray &name : names)
        stream << code.property(name.constData());
    return stream;
}

QDataStream &operator>>(QDataStream &stream, BarCode &code)
{
    const QMetaObject *meta = code.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored())
            continue;
        QVariant value;
        stream >> value;
        // A null leaves the property as it was.
        if (!value.isNull())
            property.write(&code, value);
    }
    // The reader finds dynamic values only by the names it already carries, so both type
    // properties are created before the names are listed.
    code.setProperty(TypeProperty, code.barcodeType());
    code.setProperty(FrameProperty, code.frameType());
    const QList<QByteArray> names = code.dynamicPropertyNames();
    for (const QByteArray &name : names) {
        QVariant value;
        stream >> value;
        // A null value removes the dynamic property; toInt() on it below then gives 0.
        code.setProperty(name.constData(), value.isNull() ? QVariant() : value);
    }
    // setProperty() does not touch the members, so the types are copied back from the dynamic
    // properties.
    code.setBarcodeType(code.property(TypeProperty).toInt());
    code.setFrameType(code.property(FrameProperty).toInt());
    return stream;
}

namespace {
// Registered when the library loads, before anything streams a BarCode.
void registerBarCode()
{
    BarCode::registerMetaType();
}
Q_CONSTRUCTOR_FUNCTION(registerBarCode)
} // namespace

#pragma once

#include "codes/CodeParams.h"

#include <QDataStream>
#include <QMetaType>
#include <QObject>
#include <QPainterPath>
#include <QString>

#include <memory>

class BarcodeRenderer;
class QPainter;

// A value, a barcode type and a frame type drawn through one renderer. The
// barcode shape makes one per build; the types are published to the
// meta-object so that property editors list them by name.
class BarCode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue)

public:
    // zint's symbology numbers under zint's names (less "BARCODE_").
    enum BarcodeTypes {
        CODE11 = 1,
        C25MATRIX = 2,
        C25INTER = 3,
        C25IATA = 4,
        C25LOGIC = 6,
        C25IND = 7,
        CODE39 = 8,
        EXCODE39 = 9,
        EANX = 13,
        EAN128 = 16,
        CODABAR = 18,
        CODE128 = 20,
        DPLEIT = 21,
        DPIDENT = 22,
        CODE16K = 23,
        CODE49 = 24,
        CODE93 = 25,
        FLAT = 28,
        RSS14 = 29,
        RSS_LTD = 30,
        RSS_EXP = 31,
        TELEPEN = 32,
        UPCA = 34,
        UPCE = 37,
        POSTNET = 40,
        MSI_PLESSEY = 47,
        FIM = 49,
        LOGMARS = 50,
        PHARMA = 51,
        PZN = 52,
        PHARMA_TWO = 53,
        PDF417 = 55,
        PDF417TRUNC = 56,
        MAXICODE = 57,
        QRCODE = 58,
        CODE128B = 60,
        AUSPOST = 63,
        AUSREPLY = 66,
        AUSROUTE = 67,
        AUSREDIRECT = 68,
        ISBNX = 69,
        RM4SCC = 70,
        DATAMATRIX = 71,
        ITF14 = 89,
        CODABLOCKF = 74,
        NVE18 = 75,
        KOREAPOST = 77,
        RSS14STACK = 79,
        RSS14STACK_OMNI = 80,
        RSS_EXPSTACK = 81,
        PLANET = 82,
        MICROPDF417 = 84,
        ONECODE = 85,
        PLESSEY = 86,
        TELEPEN_NUM = 87,
        KIX = 90,
        AZTEC = 92,
        DAFT = 93,
        DPD = 96,
        MICROQR = 97,
        AZRUNE = 128,
        CODE32 = 129,
        EANX_CC = 130,
        EAN128_CC = 131,
        RSS14_CC = 132,
        RSS_LTD_CC = 133,
        RSS_EXP_CC = 134,
        UPCA_CC = 135,
        UPCE_CC = 136,
        RSS14STACK_CC = 137,
        RSS14_OMNI_CC = 138,
        RSS_EXPSTACK_CC = 139,
    };
    Q_ENUM(BarcodeTypes)

    enum FrameTypes { NO_BORDER = 0, BIND = 2, BOX = 4 };
    Q_ENUM(FrameTypes)

    explicit BarCode(QObject *parent = nullptr);
    ~BarCode() override;

    QString value() const { return m_value; }
    int barcodeType() const { return m_barcodeType; }
    int frameType() const { return m_frameType; }
    void setBarcodeType(int type);
    void setFrameType(int type) { m_frameType = type; }
    void setBothWhite(double modules) { m_bothWhite = modules; }
    void setTextParam(const s_codeTextParam &param) { m_textParam = param; }
    const BarcodeRenderer &renderer() const { return *m_renderer; }

    // Configures the renderer and renders into (x, y, width, height),
    // keeping the symbol's aspect ratio. Only AZTEC reads the width as its
    // size option (3); every other type takes the width as zint's option 2.
    void draw(QPainter *painter, QPainterPath &barPath, QPainterPath &textPath, double x, double y, double width,
              double height, QString &humanText, bool reverse);

    // Once per process, before streaming through QVariant.
    static void registerMetaType();

public slots:
    void setValue(const QString &value) { m_value = value; }

private:
    std::unique_ptr<BarcodeRenderer> m_renderer;
    QString m_value = QStringLiteral("QtRPT");
    int m_barcodeType = CODE128;
    int m_frameType = NO_BORDER;
    s_codeTextParam m_textParam;
    double m_bothWhite = 0.2;
};

// The stored properties as QVariants, then the dynamic ones; no names.
QDataStream &operator<<(QDataStream &stream, const BarCode &code);
// Reads what operator<< wrote for an object that carries the two dynamic
// type properties, and takes its types from them.
QDataStream &operator>>(QDataStream &stream, BarCode &code);

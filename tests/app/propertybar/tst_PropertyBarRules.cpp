#include "PrivateProertyBar/CodePageRules.h"
#include "PrivateProertyBar/FontListRules.h"
#include "PrivateProertyBar/ImagePageRules.h"
#include "PrivateProertyBar/PropertyBarScaling.h"
#include "PrivateProertyBar/PropertyBarValues.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <optional>

#include "OfferedCodes.h"
#include "TestRegistry.h"

Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<unsigned int>)
Q_DECLARE_METATYPE(std::optional<int>)

// The bar's rules that need no screen: number fields, scaling, font names
// and the code lists.
class TestPropertyBarRules : public QObject
{
    Q_OBJECT
private slots:
    void fieldsRefuseWhatIsNoNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        QTest::newRow("decimal") << "12.7" << std::optional<double>(12.7);
        QTest::newRow("negative") << "-2.5" << std::optional<double>(-2.5);
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("lone sign") << "-" << std::optional<double>();
        QTest::newRow("letters") << "abc" << std::optional<double>();
        QTest::newRow("infinity") << "inf" << std::optional<double>();
        QTest::newRow("not a number") << "nan" << std::optional<double>();
    }
    void fieldsRefuseWhatIsNoNumber()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        QCOMPARE(PropertyBarValues::read(text), value);
    }

    void sceneUnitsStayInTheirRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("units"); // -1: refused
        QTest::newRow("6.5 mm") << "6.5" << 325;
        QTest::newRow("6 mm") << "6" << 300;
        QTest::newRow("truncated") << "0.019" << 0;
        QTest::newRow("beyond int") << "99999999999" << -1;
        QTest::newRow("letters") << "x" << -1;
    }
    void sceneUnitsStayInTheirRange()
    {
        QFETCH(QString, text);
        QFETCH(int, units);
        const std::optional<int> read = PropertyBarValues::readWholeSceneUnits(text);
        QCOMPARE(read.has_value(), units >= 0);
        if (read)
            QCOMPARE(*read, units);
    }

    void delayIsWholeNonNegativeMilliseconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<unsigned int>>("delay");
        QTest::newRow("decimal truncates") << "12.7" << std::optional<unsigned int>(12);
        QTest::newRow("not a number reads 0") << "abc" << std::optional<unsigned int>(0);
        QTest::newRow("empty reads 0") << "" << std::optional<unsigned int>(0);
        // Would wrap into a delay of about 50 days.
        QTest::newRow("negative refused") << "-3" << std::optional<unsigned int>();
        QTest::newRow("too large refused") << "5e12" << std::optional<unsigned int>();
    }
    void delayIsWholeNonNegativeMilliseconds()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<unsigned int>, delay);
        QCOMPARE(PropertyBarValues::readDelay(text), delay);
    }

    void stepDepthBecomesPulses_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("pulsesPerTurn");
        QTest::addColumn<std::optional<int>>("pulses");
        QTest::newRow("half a millimetre") << "0.5" << "5" << "1000" << std::optional<int>(100);
        QTest::newRow("truncated") << "0.0129" << "5" << "1000" << std::optional<int>(2);
        QTest::newRow("negative") << "-1" << "5" << "1000" << std::optional<int>(0);
        QTest::newRow("no pulses per turn") << "0.5" << "5" << "0" << std::optional<int>(0);
        QTest::newRow("no lead") << "0.5" << "0" << "1000" << std::optional<int>(0);
        QTest::newRow("unreadable device values") << "0.5" << "abc" << "" << std::optional<int>(0);
        QTest::newRow("beyond the counter") << "1e300" << "5" << "1000" << std::optional<int>();
        QTest::newRow("no number") << "x" << "5" << "1000" << std::optional<int>();
    }
    void stepDepthBecomesPulses()
    {
        QFETCH(QString, depth);
        QFETCH(QString, lead);
        QFETCH(QString, pulsesPerTurn);
        QFETCH(std::optional<int>, pulses);
        const QVariantMap device{{QStringLiteral("$M201"), lead}, {QStringLiteral("$M207"), pulsesPerTurn}};
        QCOMPARE(ImagePageRules::stepPulses(depth, ImagePageRules::millimetresPerPulse(device)), pulses);
    }

    void sliderEditTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("position");
        QTest::newRow("inside") << "150" << std::optional<int>(150);
        QTest::newRow("above") << "250" << std::optional<int>(200);
        QTest::newRow("far above") << "99999999999" << std::optional<int>(200);
        QTest::newRow("zero") << "0" << std::optional<int>(0);
        QTest::newRow("negative") << "-30" << std::optional<int>(0);
        QTest::newRow("decimal") << "1.5" << std::optional<int>();
        QTest::newRow("empty") << "" << std::optional<int>();
    }
    void sliderEditTexts()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<int>, position);
        QCOMPARE(ImagePageRules::sliderPosition(text), position);
    }

    void fontSizesNeverFallBelowEight_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("points");
        QTest::newRow("9 pt at 0.6") << 0.6 << 9.0 << 8;
        QTest::newRow("9 pt at 1.5") << 1.5 << 9.0 << 13;
        QTest::newRow("no design size") << 1.0 << 0.0 << 8;
        QTest::newRow("12 pt at 1.2") << 1.2 << 12.0 << 14;
    }
    void fontSizesNeverFallBelowEight()
    {
        QFETCH(double, factor);
        QFETCH(double, base);
        QFETCH(int, points);
        QCOMPARE(PropertyBarScaling::scaledPointSize(factor, base), points);
    }

    void sliderHandleFollowsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QList<int>>("DEGFH");
        QTest::newRow("1920 x 1040") << QSize(1920, 1040) << QList<int>{12, 4, 7, 2, 10};
        QTest::newRow("1280 x 680") << QSize(1280, 680) << QList<int>{8, 2, 5, 2, 6};
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << QList<int>{24, 10, 13, 4, 18};
    }
    void sliderHandleFollowsTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QList<int>, DEGFH);
        const PropertyBarScaling::SliderMetrics m = PropertyBarScaling::sliderMetrics(available);
        QCOMPARE((QList<int>{m.D, m.E, m.G, m.F, m.H}), DEGFH);
        const QString style = PropertyBarScaling::sliderStyle(m);
        QVERIFY(style.contains(QStringLiteral("width: %1px").arg(m.H)));
        QVERIFY(style.contains(QStringLiteral("margin-top: -%1px").arg(m.E)));
    }

    // Design values are kept once; scaling again starts from them, except
    // for the text-elements editor, which grows from its current size.
    void scalingStartsFromTheDesignValues()
    {
        QWidget root;
        auto *label = new QLabel(QStringLiteral("label"), &root);
        QFont nine = label->font();
        nine.setPointSize(9);
        label->setFont(nine);
        label->setMinimumHeight(25);
        auto *own = new QCheckBox(&root);
        own->setProperty("customStyle", true);
        own->setStyleSheet(QStringLiteral("color: red;"));
        auto *other = new QCheckBox(&root);
        // The text elements editor is a window of the bar's.
        auto *elements = new QWidget(&root, Qt::Window);
        elements->setObjectName(QStringLiteral("TextElementsWidget"));
        elements->resize(100, 50);
        auto *low = new QLabel(QStringLiteral("low caption"), &root);
        low->setMinimumHeight(5);
        auto *hide = new QWidget(&root);
        hide->setObjectName(QStringLiteral("HideBtn"));
        hide->setMinimumHeight(8);

        bool recorded = false;
        PropertyBarScaling::scaleChildren(&root, 1.2, recorded);
        QVERIFY(recorded);
        PropertyBarScaling::scaleChildren(&root, 1.2, recorded);
        QCOMPARE(label->font().pointSize(), 10);
        QCOMPARE(label->minimumHeight(), 30);
        QCOMPARE(label->maximumHeight(), 30);
        QCOMPARE(elements->size(), QSize(144, 72));
        QCOMPARE(hide->minimumHeight(), 8);
        QCOMPARE(low->height(), low->fontMetrics().height());
        QCOMPARE(own->styleSheet(), QStringLiteral("color: red;"));
        QCOMPARE(other->styleSheet(), PropertyBarScaling::checkBoxStyle(1.2));
        QVERIFY(other->styleSheet().contains(QStringLiteral("width: 48px; height: 24px")));

        PropertyBarScaling::scaleChildren(&root, 0.6, recorded);
        QCOMPARE(label->font().pointSize(), 8);
        QCOMPARE(label->maximumHeight(), 15);
    }

    void textFontNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower-case arial") << "arialbd.ttf" << "arial";
        QTest::newRow("capital Arial kept") << "Arial Narrow.ttf" << "Arial Narrow.ttf";
        QTest::newRow("other") << "DejaVuSans.ttf" << "DejaVuSans.ttf";
    }
    void textFontNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QCOMPARE(FontListRules::storedTextTrueType(chosen), stored);
    }

    void shownTrueTypeFont_data()
    {
        QTest::addColumn<QString>("fontpath");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("substituted");
        const QStringList list{QStringLiteral("DejaVuSans.ttf"), QStringLiteral("arial.ttf")};
        QTest::newRow("listed, path dropped") << "C:\\fonts\\DejaVuSans.ttf" << list << "DejaVuSans.ttf" << false;
        QTest::newRow("name without suffix") << "arial" << list << "arial.ttf" << false;
        QTest::newRow("unlisted takes the first") << "missing.ttf" << list << "DejaVuSans.ttf" << true;
        QTest::newRow("empty list keeps it") << "missing.ttf" << QStringList() << "missing.ttf" << false;
    }
    void shownTrueTypeFont()
    {
        QFETCH(QString, fontpath);
        QFETCH(QStringList, entries);
        QFETCH(QString, shown);
        QFETCH(bool, substituted);
        const FontListRules::ShownFont font = FontListRules::shownTextTrueType(fontpath, entries);
        QCOMPARE(font.name, shown);
        QCOMPARE(font.substituted, substituted);
    }

    void foldersListOnlyTheirFonts()
    {
        QTemporaryDir dir;
        for (const char *name : {"b.ttf", "a.otf", "notes.txt", "c.shx"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList names;
        for (const QFileInfo &entry :
             FontListRules::listFolder(dir.path(), {QStringLiteral("*ttf"), QStringLiteral("*otf")}))
            names << entry.fileName();
        QCOMPARE(names, (QStringList{QStringLiteral("a.otf"), QStringLiteral("b.ttf")}));
        QVERIFY(FontListRules::listFolder(dir.filePath(QStringLiteral("missing")), {QStringLiteral("*shx")})
                    .isEmpty());
    }

    void barcodeList_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("symbology");
        QTest::newRow("CODE39") << "CODE39" << 0 << 8;
        QTest::newRow("EAN") << "EAN8/EAN13" << 1 << 13;
        QTest::newRow("GS1-128") << "UCC/EAN 128/GS1-128" << 2 << 16;
        QTest::newRow("CODE128") << "CODE128" << 3 << 20;
        QTest::newRow("CODE93") << "CODE93" << 4 << 25;
        QTest::newRow("PDF417") << "PDF417" << 5 << 55;
        QTest::newRow("AZTEC") << "AZTEC" << 6 << 92;
    }
    void barcodeList()
    {
        QFETCH(QString, caption);
        QFETCH(int, type);
        QFETCH(int, symbology);
        const QList<CodePageRules::BarcodeEntry> list = CodePageRules::barcodeList();
        QCOMPARE(list.size(), 7);
        QCOMPARE(list.at(type).caption, caption);
        QCOMPARE(list.at(type).symbology, symbology);
    }

    void versionAndLevelLists()
    {
        const QStringList modes{QStringLiteral("普通"), QStringLiteral("GS1")};
        const auto qr = CodePageRules::listsForType(CodePageRules::QrCode, modes);
        QCOMPARE(qr.versions.size(), 10);
        QCOMPARE(qr.versions.first(), QStringLiteral("V1(21 x 21)"));
        QCOMPARE(qr.versions.last(), QStringLiteral("V10(57 x 57)"));
        QCOMPARE(qr.levels, CodePageRules::qrLevels());
        QVERIFY(qr.versionShown);
        const auto micro = CodePageRules::listsForType(CodePageRules::MicroQr, modes);
        QCOMPARE(micro.levels, (QStringList{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q")}));
        QVERIFY(!micro.versionShown);
        const auto matrix = CodePageRules::listsForType(CodePageRules::DataMatrix, modes);
        QCOMPARE(matrix.versions.at(2), QStringLiteral("8*32"));
        QCOMPARE(matrix.versions.size(), 7);
        QCOMPARE(matrix.levels, modes);
    }

    // Every kind the code lists offer, and Data Matrix's GS1 mode, is among
    // the codes the decoding tests mark and read back.
    void everyOfferedCodeIsReadBack()
    {
        QSet<int> barcodes;
        for (const OfferedCodes::Case &code : OfferedCodes::barcodes())
            barcodes << code.kind;
        for (const CodePageRules::BarcodeEntry &entry : CodePageRules::barcodeList())
            QVERIFY2(barcodes.contains(entry.symbology), qPrintable(entry.caption));

        QSet<int> twoD;
        bool gs1 = false;
        for (const OfferedCodes::Case &code : OfferedCodes::twoDCodes()) {
            twoD << code.kind;
            gs1 = gs1 || (code.gs1 && code.kind == CodePageRules::DataMatrix);
        }
        const QStringList types = CodePageRules::twoDTypes();
        for (int type = 0; type < types.size(); ++type)
            QVERIFY2(twoD.contains(type), qPrintable(types.at(type)));
        const QStringList modes{QStringLiteral("普通"), QStringLiteral("GS1")};
        QVERIFY(CodePageRules::listsForType(CodePageRules::DataMatrix, modes).levels.contains(QStringLiteral("GS1")));
        QVERIFY(gs1);
    }
};

VELTRANE_TEST(TestPropertyBarRules)
#include "tst_PropertyBarRules.moc"

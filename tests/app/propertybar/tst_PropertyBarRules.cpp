/*
 * Checks the property bar's rule functions directly: data rows feed in operator text, sizes or
 * names, and each test compares what the rule returns with a fixed expectation. Most tests come as
 * a pair, a `_data` function that fills the rows and a test of the same name that Qt Test runs
 * once per row. Number fields go through a `NumberRule` built for the field, which either accepts
 * a value or refuses the text. The remaining tests cover scaling on throwaway widgets, font lists
 * against a temporary folder, and the code lists against the cases used by the decoding tests. The
 * tests share no state, so their order does not matter.
 */
#include "PrivateProertyBar/CodePageRules.h"
#include "PrivateProertyBar/FontListRules.h"
#include "PrivateProertyBar/ImagePageRules.h"
#include "PrivateProertyBar/PropertyBarRules.h"
#include "PrivateProertyBar/PropertyBarScaling.h"
#include "PrivateProertyBar/PropertyBarValues.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QWidget>

#include <optional>

#include "OfferedCodes.h"
#include "TestRegistry.h"

// A test column holds its value by meta type, so an optional used in `addColumn` and `QFETCH` has
// to be declared here, at global scope and before its first use.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<unsigned int>)
Q_DECLARE_METATYPE(std::optional<int>)

// The bar's rules that need no screen: number fields, scaling, font names
// and the code lists.
class TestPropertyBarRules : public QObject
{
    Q_OBJECT
private slots:
    // An empty optional stands for a refusal. "inf" and "nan" have rows of their own because Qt's
    // number parsing takes both as valid doubles, so a plain conversion would let them through.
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
        // Comparing the optionals checks presence and value in one go. The doubles inside are
        // compared with ==, without the tolerance that `QCOMPARE` gives to bare doubles.
        QCOMPARE(PropertyBarValues::read(text), value);
    }

    // A scene unit is 1/50 mm, so 6.5 mm gives 6.5 * 50 = 325. Fractions are dropped, not rounded:
    // 0.019 * 50 = 0.95 becomes 0. The long number is refused because fifty times its value does
    // not fit an int.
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
        // Presence is compared first, because 0 is a valid reading ("0.019") and must not be mixed
        // up with a refusal. The value is then only read from an optional that holds one.
        QCOMPARE(read.has_value(), units >= 0);
        if (read)
            QCOMPARE(*read, units);
    }

    // The bar's value fields, read as the operator types them: in the
    // language's own decimal separator, refused outside their range or
    // past their decimals, never cut to fit (a delay of 12.7 ms is not
    // 12, a contrast of 250 is not 200).
    void barFieldsTakeTheirRange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        // Refused rows leave `value` at its default of 0, which the test never compares.
        const auto row = [](const char *name, const char *field, const char *locale, const char *text, bool accepted,
                            double value = 0) {
            QTest::newRow(name) << QString::fromLatin1(field) << QString::fromLatin1(locale) << QString::fromUtf8(text)
                                << accepted << value;
        };
        row("delay whole", "delay", "zh_CN", "12", true, 12);
        row("delay fraction", "delay", "zh_CN", "12.7", false);
        row("delay negative", "delay", "zh_CN", "-3", false);
        // The longest wait the controller's word holds: 2^31 half
        // microseconds; one more would wrap into a wait of 0.
        row("delay longest wait", "delay", "zh_CN", "1073741", true, 1073741);
        // One millisecond is 2000 half microseconds: 1073741 ms makes 2,147,482,000, still below
        // 2^31 = 2,147,483,648, while 1073742 ms makes 2,147,484,000 and passes it.
        row("delay past the wait word", "delay", "zh_CN", "1073742", false);
        row("delay letters", "delay", "zh_CN", "abc", false);
        row("delay empty", "delay", "zh_CN", "", false);
        row("contrast top", "contrast", "zh_CN", "200", true, 200);
        row("contrast above", "contrast", "zh_CN", "250", false);
        row("contrast negative", "contrast", "zh_CN", "-30", false);
        row("contrast fraction", "contrast", "zh_CN", "1.5", false);
        row("spacing French comma", "textSpacing", "fr_FR", "1,5", true, 1.5);
        // The point is taken as a decimal sign in French too, although the language writes a
        // comma. The German row below shows where this leniency ends.
        row("spacing French point", "textSpacing", "fr_FR", "7.5", true, 7.5);
        row("spacing low end", "textSpacing", "zh_CN", "-1000", true, -1000);
        row("spacing past the end", "textSpacing", "zh_CN", "1000.01", false);
        // In German the point groups thousands, so this text could be meant as 1234 or as 1.234.
        // Reading it as 1.234, the way the French 7.5 is read, would fail the row.
        row("spacing German group", "textSpacing", "de_DE", "1.234", false);
        row("arc radius 0", "arcRadius", "zh_CN", "0", false);
        // Both ends of a range are allowed values: a start of exactly 360 passes and 360,01 is
        // refused.
        row("arc start full turn", "arcStart", "zh_CN", "360", true, 360);
        row("arc start past a turn", "arcStart", "fr_FR", "360,01", false);
        row("arc range 0", "arcRange", "zh_CN", "0", false);
        row("code text height French", "codeTextHeight", "fr_FR", "6,5", true, 6.5);
        row("code text height 0", "codeTextHeight", "zh_CN", "0", false);
        row("dpi 0", "dpi", "zh_CN", "0", false);
        row("dpi top", "dpi", "zh_CN", "10000", true, 10000);
        row("step angle past a turn", "layerStepAngle", "zh_CN", "400", false);
        row("step angle low end", "layerStepAngle", "zh_CN", "-360", true, -360);
        row("passes 0", "passesPerLayer", "zh_CN", "0", false);
        row("passes 1", "passesPerLayer", "zh_CN", "1", true, 1);
        row("step depth French", "layerStepDepth", "fr_FR", "0,125", true, 0.125);
        // This field takes three decimals, as 0,125 above shows, so it is the upper end of the
        // range that turns 100,001 away and not the number of decimals.
        row("step depth past the lift", "layerStepDepth", "fr_FR", "100,001", false);
        // The straight-line distance between RGB black and white is 255 times the square root of
        // 3, about 441.7, so 442 is the first whole number that covers it.
        row("blending black to white", "colourBlending", "zh_CN", "442", true, 442);
        row("blending beyond", "colourBlending", "zh_CN", "443", false);
    }
    void barFieldsTakeTheirRange()
    {
        QFETCH(QString, field);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        // Each entry is a plain function pointer, so a rule is built only when its row asks for
        // it. `dpi` also takes a side and a mode, which gives it another pointer type; the lambda
        // without captures calls it with its defaults and converts to the type of the map.
        const QMap<QString, NumberRule (*)()> rules{
            {"delay", &PropertyBarRules::delay},
            {"contrast", &PropertyBarRules::contrast},
            {"textSpacing", &PropertyBarRules::textSpacing},
            {"arcRadius", &PropertyBarRules::arcRadius},
            {"arcStart", &PropertyBarRules::arcStart},
            {"arcRange", &PropertyBarRules::arcRange},
            {"codeTextHeight", &PropertyBarRules::codeTextHeight},
            {"dpi", [] { return PropertyBarRules::dpi(); }},
            {"layerStepAngle", &PropertyBarRules::layerStepAngle},
            {"passesPerLayer", &PropertyBarRules::passesPerLayer},
            {"layerStepDepth", &PropertyBarRules::layerStepDepth},
            {"colourBlending", &PropertyBarRules::colourBlending},
        };
        // `QMap::value` returns a null pointer for an unknown key, and the next line calls what it
        // gets. A misspelt field name in a row therefore has to stop here.
        QVERIFY(rules.contains(field));
        const NumberRule::Reading read = rules.value(field)().read(text, QLocale(locale));
        QCOMPARE(read.accepted(), accepted);
        if (accepted)
            QCOMPARE(read.value, value);
    }

    // A picture is scanned at 50 pixels a millimetre, its dots 1270 / DPI
    // pixels apart: a line marks once it holds two. The range starts at the
    // least DPI of two decimals at which the shorter side holds two dots
    // (2 mm: 100 pixels, the last 99 on; 1270 / 99 = 12.828), and below it
    // is refused naming the range, as any field is.
    void dpiStartsWhereThePictureKeepsADot_data()
    {
        // A side of 0 means that there is no picture. The lower end then no longer depends on a
        // size, and even 0.01 DPI is accepted.
        QTest::addColumn<double>("side"); // the picture's shorter side, mm
        QTest::addColumn<int>("mode");    // 0 grey, 2 black and white, 1 a halftone
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // At 12.83 DPI the dots lie 1270 / 12.83 = 98.99 pixels apart, so the second one still
        // falls on pixel 99. At 12.82 the distance is 99.06 and only one dot is left.
        QTest::newRow("2 mm at 12.83") << 2.0 << 0 << "12.83" << true;
        QTest::newRow("2 mm at 12.82") << 2.0 << 0 << "12.82" << false;
        QTest::newRow("2 mm at 0.01") << 2.0 << 2 << "0.01" << false;
        // An inch is 25.4 * 50 = 1270 pixels, the last one numbered 1269. The limit is 1270 / 1269
        // = 1.0008, which becomes 1.01 when raised to two decimals; at 1 DPI the second dot would
        // fall on 1270, just outside.
        QTest::newRow("an inch at 1.01") << 25.4 << 0 << "1.01" << true;
        QTest::newRow("an inch at 1") << 25.4 << 2 << "1" << false;
        QTest::newRow("an inch at the top") << 25.4 << 0 << "10000" << true;
        QTest::newRow("an inch past the top") << 25.4 << 0 << "10000.01" << false;
        // A halftone cuts the 100 pixels into whole dots of 1270 / DPI:
        // two from 25.4 DPI on.
        QTest::newRow("2 mm halftone at 25.4") << 2.0 << 1 << "25.4" << true;
        // 1270 / 25.39 is 50.02 pixels a dot, and 100 / 50.02 holds only one whole dot. The next
        // row repeats the 12.83 that passes in grey, to show that the mode alone moves the limit.
        QTest::newRow("2 mm halftone at 25.39") << 2.0 << 1 << "25.39" << false;
        QTest::newRow("2 mm halftone at 12.83") << 2.0 << 1 << "12.83" << false;
        QTest::newRow("no picture at 0.01") << 0.0 << 0 << "0.01" << true;
    }
    void dpiStartsWhereThePictureKeepsADot()
    {
        QFETCH(double, side);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const NumberRule rule = PropertyBarRules::dpi(side, mode);
        const NumberRule::Reading read = rule.read(text, QLocale(QStringLiteral("zh_CN")));
        QCOMPARE(read.accepted(), accepted);
        // The refusal is compared with the rule's own range text and not with a fixed sentence, so
        // rewording the message does not break the test as long as it still names the range.
        if (!accepted)
            QVERIFY2(rule.refusal(read).contains(rule.rangeText()), qPrintable(rule.refusal(read)));
    }

    // A code's character height is kept in whole scene units (1/50 mm): a
    // height between two of them is refused, not marked as another one.
    void codeTextHeightStaysOnItsSteps_data()
    {
        // Times 50, 6.5 gives 325 and 6.52 gives 326, both whole. 6.51 gives 325.5 and 0.01 gives
        // 0.5, which lie between two units.
        QTest::addColumn<double>("mm");
        QTest::addColumn<bool>("onGrid");
        QTest::newRow("6.5") << 6.5 << true;
        QTest::newRow("6.52") << 6.52 << true;
        QTest::newRow("6.51") << 6.51 << false;
        QTest::newRow("0.01") << 0.01 << false;
    }
    void codeTextHeightStaysOnItsSteps()
    {
        QFETCH(double, mm);
        QFETCH(bool, onGrid);
        // `heightOffGrid` answers with a text, and an empty one means that the height can be kept
        // exactly.
        QCOMPARE(PropertyBarRules::heightOffGrid(mm).isEmpty(), onGrid);
    }

    // The lead divided by the pulses per turn is the travel of one pulse: 5 / 1000 = 0.005 mm. A
    // depth of 0.5 then takes 100 pulses, and 0.0129 takes 2.58, rounded to 3. A depth of 0 needs
    // no device values and gives 0, while any other depth is refused when the travel cannot be
    // worked out or the count does not fit an int.
    void stepDepthBecomesPulses_data()
    {
        QTest::addColumn<double>("depth");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("pulsesPerTurn");
        QTest::addColumn<std::optional<int>>("pulses");
        QTest::newRow("half a millimetre") << 0.5 << "5" << "1000" << std::optional<int>(100);
        QTest::newRow("nearest pulse") << 0.0129 << "5" << "1000" << std::optional<int>(3);
        QTest::newRow("no step without a device") << 0.0 << "" << "" << std::optional<int>(0);
        QTest::newRow("no pulses per turn") << 0.5 << "5" << "0" << std::optional<int>();
        QTest::newRow("no lead") << 0.5 << "0" << "1000" << std::optional<int>();
        QTest::newRow("unreadable device values") << 0.5 << "abc" << "" << std::optional<int>();
        QTest::newRow("beyond the counter") << 1e300 << "5" << "1000" << std::optional<int>();
    }
    void stepDepthBecomesPulses()
    {
        QFETCH(double, depth);
        QFETCH(QString, lead);
        QFETCH(QString, pulsesPerTurn);
        QFETCH(std::optional<int>, pulses);
        // The device values arrive as texts under their parameter names, so empty and unreadable
        // entries go through the same path as good ones.
        const QVariantMap device{{QStringLiteral("$M201"), lead}, {QStringLiteral("$M207"), pulsesPerTurn}};
        QCOMPARE(ImagePageRules::stepPulses(depth, ImagePageRules::millimetresPerPulse(device)), pulses);
    }

    // The scaled size is cut to whole points and then held at 8 or more: 9 * 1.5 = 13.5 gives 13,
    // 12 * 1.2 = 14.4 gives 14, and 9 * 0.6 = 5.4 gives 8. A base of 0 ends at 8 as well.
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
        // The numbers stand in the order D, E, G, F, H, with G before F. The list built in the
        // test has to follow the same order.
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
        // The extra parentheses keep the commas of the braced list from being taken as separate
        // macro arguments.
        QCOMPARE((QList<int>{m.D, m.E, m.G, m.F, m.H}), DEGFH);
        const QString style = PropertyBarScaling::sliderStyle(m);
        QVERIFY(style.contains(QStringLiteral("width: %1px").arg(m.H)));
        // The minus sign belongs to the style text, so E itself is expected as a positive number.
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
        // This property keeps a check box out of the restyling: its red style must survive, while
        // the plain check box next to it gets the scaled one.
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

        // The flag belongs to the caller. The first call sets it once the design values are kept,
        // and the same variable has to go into each later call, or the current sizes would be
        // taken for design values.
        bool recorded = false;
        PropertyBarScaling::scaleChildren(&root, 1.2, recorded);
        QVERIFY(recorded);
        // Scaling twice by the same factor shows whether sizes add up. From the design values the
        // label stays at 25 * 1.2 = 30; from its current height it would reach 36.
        PropertyBarScaling::scaleChildren(&root, 1.2, recorded);
        QCOMPARE(label->font().pointSize(), 10);
        QCOMPARE(label->minimumHeight(), 30);
        QCOMPARE(label->maximumHeight(), 30);
        // The editor is the exception and does grow twice: 100 * 1.2 * 1.2 = 144 and 50 * 1.2 *
        // 1.2 = 72.
        QCOMPARE(elements->size(), QSize(144, 72));
        QCOMPARE(hide->minimumHeight(), 8);
        // 5 * 1.2 = 6 pixels would cut the caption off, so a label's height does not go below one
        // line of its font.
        QCOMPARE(low->height(), low->fontMetrics().height());
        QCOMPARE(own->styleSheet(), QStringLiteral("color: red;"));
        QCOMPARE(other->styleSheet(), PropertyBarScaling::checkBoxStyle(1.2));
        QVERIFY(other->styleSheet().contains(QStringLiteral("width: 48px; height: 24px")));

        // Going down also starts from the design: 25 * 0.6 = 15, where the current 30 would give
        // 18. The font would come to 5.4 points and stops at 8.
        PropertyBarScaling::scaleChildren(&root, 0.6, recorded);
        QCOMPARE(label->font().pointSize(), 8);
        QCOMPARE(label->maximumHeight(), 15);
    }

    // Only the lower-case spelling is shortened to "arial"; a name with a capital A is stored
    // whole, so the comparison must stay case-sensitive.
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

    // The entry shown is looked for by file name, without the folder and even without the suffix.
    // If nothing matches, the first entry stands in and `substituted` reports it; with an empty
    // list there is nothing to put in its place, so the name stays and the flag remains false.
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
        // The files are created out of order so that the expected result also proves the sorting.
        // They stay empty, since only their names count.
        for (const char *name : {"b.ttf", "a.otf", "notes.txt", "c.shx"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList names;
        for (const QFileInfo &entry :
             FontListRules::listFolder(dir.path(), {QStringLiteral("*ttf"), QStringLiteral("*otf")}))
            names << entry.fileName();
        QCOMPARE(names, (QStringList{QStringLiteral("a.otf"), QStringLiteral("b.ttf")}));
        // A folder that does not exist gives an empty list, just like one without matching fonts.
        QVERIFY(FontListRules::listFolder(dir.filePath(QStringLiteral("missing")), {QStringLiteral("*shx")})
                    .isEmpty());
    }

    // `type` is the position in the list and `symbology` the number kept with that entry. Moving
    // an entry changes which code a position stands for.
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
        // The size is checked first because `at` must not be called with a position past the end.
        QCOMPARE(list.size(), 7);
        QCOMPARE(list.at(type).caption, caption);
        QCOMPARE(list.at(type).symbology, symbology);
    }

    void versionAndLevelLists()
    {
        // The mode captions are handed in by the caller. Data Matrix returns them unchanged as its
        // levels, while the QR kinds use lists of their own.
        const QStringList modes{QStringLiteral("普通"), QStringLiteral("GS1")};
        const auto qr = CodePageRules::listsForType(CodePageRules::QrCode, modes);
        QCOMPARE(qr.versions.size(), 10);
        QCOMPARE(qr.versions.first(), QStringLiteral("V1(21 x 21)"));
        // Each QR version adds 4 modules a side, so version 10 has 21 + 9 * 4 = 57.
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
        // Barcodes are matched by symbology number, so adding an entry to the bar's list without a
        // decoding case fails here, with its caption as the message.
        QSet<int> barcodes;
        for (const OfferedCodes::Case &code : OfferedCodes::barcodes())
            barcodes << code.kind;
        for (const CodePageRules::BarcodeEntry &entry : CodePageRules::barcodeList())
            QVERIFY2(barcodes.contains(entry.symbology), qPrintable(entry.caption));

        QSet<int> twoD;
        bool gs1 = false;
        for (const OfferedCodes::Case &code : OfferedCodes::twoDCodes()) {
            twoD << code.kind;
            // Only a GS1 case of Data Matrix counts; a GS1 case of another kind does not set the
            // flag.
            gs1 = gs1 || (code.gs1 && code.kind == CodePageRules::DataMatrix);
        }
        const QStringList types = CodePageRules::twoDTypes();
        // Unlike barcodes, 2D codes are matched by their position in the type list, so the kinds
        // in the decoding cases have to follow that order.
        for (int type = 0; type < types.size(); ++type)
            QVERIFY2(twoD.contains(type), qPrintable(types.at(type)));
        const QStringList modes{QStringLiteral("普通"), QStringLiteral("GS1")};
        QVERIFY(CodePageRules::listsForType(CodePageRules::DataMatrix, modes).levels.contains(QStringLiteral("GS1")));
        QVERIFY(gs1);
    }
};

// The class is declared in a source file, so the code moc generates for it has to be included
// below, after the full declaration.
VELTRANE_TEST(TestPropertyBarRules)
#include "tst_PropertyBarRules.moc"

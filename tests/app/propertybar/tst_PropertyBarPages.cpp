/*
 * Drives the property bar on a real main window and checks that the shown fields and the stored
 * object records agree in both directions. A typical test builds a Window, adds an object, edits a
 * field or selects the object again, then reads the record through the facade. Lengths are typed
 * in millimetres and stored at 50 scene units each, so many expected values are the typed number
 * times 50. Typed fields go through typeAndCommit, which returns the message boxes raised: an
 * empty list means accepted, one box means refused with the record left as it was. Data-driven
 * tests take their Window from the shared m_rows, which init, cleanup and cleanupTestCase begin,
 * end and drop; the other tests build their own.
 */
#include "PropertyBarFixture.h"

#include "Device/ComNetwork.h"
#include "AppTranslation.h"
#include "facade/CodeBuildError.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "PrivateProertyBar/PropertyBarScaling.h"
#include "PrivateProertyBar/VariableTextWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include "TestWait.h"
#include <QTextEdit>
#include <QUndoStack>

#include <cmath>
#include <limits>

#include "TestRegistry.h"

using PropertyBarFixture::typeAndCommit;
using PropertyBarFixture::Window;

namespace {
// Height of one line of text in the widget's own font, or 0 for a widget that is neither a label
// nor a button or has no text. The 0 lets the caller take qMax with the design height without a
// special case.
int lineHeight(const QWidget *w)
{
    // qobject_cast gives null for a widget of another class, so at most one of the two pointers is
    // set and the null checks below pick the right text() call.
    const auto *label = qobject_cast<const QLabel *>(w);
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    const bool text = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
    return text ? w->fontMetrics().height() : 0;
}

// Records hold a font path while the combo boxes list names, so the tests pass a stored path
// through this before comparing it with an entry.
QString fileName(const QString &path)
{
    return FontListRules::fileName(path);
}

// The fields of a text record that the page shows or writes.
QVariantList textFields(const s_textParam &p)
{
    // The values are copied into variants, so a list taken earlier keeps the old values even
    // though getTextParam hands out a pointer to a record that may change later. A field missing
    // from this list is not watched by showingWritesNothing.
    return {p.text,       p.type,      p.size,      p.fontpath,  p.fontzhpath, p.row_margin, p.col_margin,
            p.direction,  p.bTBAlign,  p.arcenable, p.arcreverse, p.arcradius, p.arcstart,   p.arcrange,
            p.bItalic,    p.bBold,     p.width_ratio};
}

// The caption settings that 2D codes and barcodes have in common; codeFields appends them to the
// values of the code itself.
QVariantList codeTextFields(const s_codeTextParam &t)
{
    return {t.type, t.size, t.fontpath, t.fontzhpath, t.width_ratio, t.col_margin, t.enableText, t.x_offset,
            t.y_offset};
}

// Snapshot of a code record for comparing before and after. Any shapeId other than QRCodeShapeId
// is read as a barcode, and the parameter pointer is dereferenced unchecked, so the item must be
// of the kind that shapeId names.
QVariantList codeFields(Quarvel *facade, QGraphicsItem *item, int shapeId)
{
    if (shapeId == QRCodeShapeId) {
        const qrCodeParam &p = *facade->getQRParam(item);
        return QVariantList{p.text, p.type, p.version, p.level, p.LRWidth, p.TBWidth, p.reverse, p.bothWhite}
            + codeTextFields(p.textParam);
    }
    const s_barCodeParam &p = *facade->getBCParam(item);
    return QVariantList{p.text, p.type, p.bartype, p.LRWidth, p.TBWidth, p.reverse, p.bothWhite}
        + codeTextFields(p.textParam);
}
} // namespace

// The pages of the bar on the real main window and facade, with real text,
// 2D-code, barcode, rounded-rectangle and delay objects.
class TestPropertyBarPages : public QObject
{
    Q_OBJECT
    PropertyBarFixture::SharedRows m_rows {{
        "pagesAndTitles",
        "roundedRectangleRatioIsTyped",
        "delayField",
        "contentBoxFollowsTheVariableTextSwitch",
        "textFieldsReadTheLanguage",
        "showingWritesNothing",
        "finishLineRefreshesTheText",
        "barcodeTypes",
        "quietZoneRows",
        "textTrueTypeNames"}};

private slots:
    // Runs once before the tests. A QSKIP here skips every test of the class, so a machine without
    // the DejaVu font reports a skip instead of failures in the font lists.
    void initTestCase()
    {
        // Test mode has to be on before the configuration folder is asked for: a path built on
        // QStandardPaths then points to the test location, and the removal on the next line does
        // not reach the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        if (!QFile::exists(PropertyBarFixture::DejaVu))
            QSKIP("DejaVuSans.ttf is missing: install fonts-dejavu-core");
    }
    // Runs before every data row, not once per function. The names in m_rows are the data-driven
    // functions, and those are the ones that construct Window with m_rows; a new function with a
    // _data slot that shares the window should be added to that list as well.
    void init() { m_rows.begin(); }
    // Runs after every row, also after a failed one, because a failing QVERIFY or QCOMPARE only
    // returns from the test function. State that a test changes globally is therefore put back
    // here and not at the end of the test.
    void cleanup()
    {
        m_rows.end();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        // finishLineRefreshesTheText sets this switch; left on, it would carry over into the rows
        // and tests that follow.
        SystemSwitches::autoUpdate = false;
    }
    void cleanupTestCase() { m_rows.drop(); }

    // Rows with accepted false carry page -1 and an empty title only to fill the columns; the test
    // returns before it reads them. Barcode and 2D code share page 3 and differ in the title
    // alone.
    void pagesAndTitles_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("rounded rectangle") << 4 << true << 1 << "圆角矩形属性";
        QTest::newRow("text") << 9 << true << 0 << "文本属性";
        QTest::newRow("2D code") << 10 << true << 3 << "二维码属性";
        QTest::newRow("barcode") << 11 << true << 3 << "条形码属性";
        QTest::newRow("image") << 12 << true << 2 << "图片属性";
        QTest::newRow("delay") << 15 << true << 4 << "延时器属性";
        QTest::newRow("colour image") << 20 << true << 5 << "彩图属性";
        QTest::newRow("line") << 2 << false << -1 << "";
        QTest::newRow("rectangle") << 3 << false << -1 << "";
        QTest::newRow("text shape 16") << 16 << false << -1 << "";
        QTest::newRow("group") << 18 << false << -1 << "";
        QTest::newRow("3D model") << 19 << false << -1 << "";
    }
    void pagesAndTitles()
    {
        QFETCH(int, shapeId);
        QFETCH(bool, accepted);
        QFETCH(int, page);
        QFETCH(QString, title);
        Window w(m_rows);
        // A known starting page, so that a refused shape can be shown to leave the stack alone:
        // after showPageForType(2) the index must still be 3.
        w.ui().stackedWidget->setCurrentIndex(3);
        QCOMPARE(w.bar()->showPageForType(shapeId), accepted);
        if (!accepted) {
            QCOMPARE(w.ui().stackedWidget->currentIndex(), 3);
            return;
        }
        QCOMPARE(w.ui().stackedWidget->currentIndex(), page);
        auto *shown = w.ui().stackedWidget->currentWidget();
        QList<QLabel *> titles;
        // The search covers only the page now shown, since each page may have its own title label.
        // Exactly one label with the prefix must be found, otherwise first() would pick an
        // arbitrary one.
        for (QLabel *label : shown->findChildren<QLabel *>()) {
            if (label->objectName().startsWith(QLatin1String("ObjTypeLabel")))
                titles << label;
        }
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.first()->text(), title);
        QVERIFY(shown->isEnabled());
    }

    // Covers values already held by the shape rather than typed: 0.505 shows as 50.5 and 1.0 as
    // 100, although typing accepts no more than 50.
    void roundedRectangleRatio()
    {
        Window w;
        // 0.505 would come back as 0.5 if showing wrote the shown value.
        QGraphicsItem *half = w.addRoundRect(0.505);
        QVERIFY(half);
        QCOMPARE(w.ui().TLSpinBox->text(), QStringLiteral("50.5"));
        QCOMPARE(w.facade()->getRectRoundRatio(half), 0.505);
        // A ratio past the field's range is shown as held, not clamped.
        QGraphicsItem *full = w.addRoundRect(1.0);
        QVERIFY(full);
        QCOMPARE(w.ui().TLSpinBox->text(), QStringLiteral("100"));
        QCOMPARE(w.facade()->getRectRoundRatio(full), 1.0);
        // The stack may be null, hence the two guards. A corner typed in the bar must leave the
        // number of undo entries unchanged.
        QUndoStack *stack = w.facade()->getUndoStack();
        const int undoCount = stack ? stack->count() : 0;
        // The edit goes to the object added last, which is the one shown: full becomes 0.37 while
        // half keeps 0.505.
        QVERIFY(typeAndCommit(w.ui().TLSpinBox, QStringLiteral("37")).isEmpty());
        QCOMPARE(w.facade()->getRectRoundRatio(full), 0.37);
        QCOMPARE(w.facade()->getRectRoundRatio(half), 0.505);
        if (stack)
            QCOMPARE(stack->count(), undoCount);
    }

    // The corner is typed in the program's language and reaches the shape
    // only once accepted: French "12,5" is 12.5 %, and a refusal names the
    // field and its range while the shape keeps its corner.
    void roundedRectangleRatioIsTyped_data()
    {
        QTest::addColumn<int>("language"); // 0 Chinese, 4 French
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("ratio"); // NaN: refused
        // NaN marks a refused row because no real ratio can equal it. It must be tested with
        // std::isnan, as NaN compares unequal even to itself.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("French comma") << 4 << "12,5" << 0.125;
        QTest::newRow("Chinese") << 0 << "12.5" << 0.125;
        QTest::newRow("low end") << 0 << "0" << 0.0;
        QTest::newRow("high end") << 0 << "50" << 0.5;
        // Half of each side already rounds it whole.
        QTest::newRow("past the end") << 0 << "50.01" << refused;
        QTest::newRow("once the end of the spin box") << 0 << "99" << refused;
        QTest::newRow("negative") << 0 << "-1" << refused;
        QTest::newRow("empty") << 0 << "" << refused;
        QTest::newRow("not a number") << 0 << "abc" << refused;
        QTest::newRow("three decimals") << 4 << "12,345" << refused;
    }
    void roundedRectangleRatioIsTyped()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(double, ratio);
        Window w(m_rows);
        // 0.3 is the result of no accepted row, so an unchanged corner cannot be mistaken for an
        // accepted one.
        QGraphicsItem *item = w.addRoundRect(0.3);
        QVERIFY(item);
        applyLanguageLocale(language);
        const QList<Prompt::Request> boxes = typeAndCommit(w.ui().TLSpinBox, typed);
        // The language is put back before the first check. A failing check returns at once, and
        // later tests would otherwise run with French number rules.
        applyLanguageLocale(0);
        if (std::isnan(ratio)) {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().text.contains(QStringLiteral("圆角程度")), qPrintable(boxes.first().text));
            QVERIFY2(boxes.first().text.contains(w.ui().TLSpinBox->rule().rangeText()), qPrintable(boxes.first().text));
            QCOMPARE(w.facade()->getRectRoundRatio(item), 0.3);
        } else {
            QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
            // An absolute tolerance is used because the fuzzy comparison of QCOMPARE is relative:
            // against the expected 0.0 of the "low end" row it would accept nothing but an exact
            // 0.
            QVERIFY(std::abs(w.facade()->getRectRoundRatio(item) - ratio) < 1e-12);
        }
    }

    // A delay is whole milliseconds: a fraction, a negative count or a
    // text is refused on screen, never cut or read as 0.
    void delayField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<unsigned int>("delay");
        QTest::newRow("whole") << "12" << 12u;
        QTest::newRow("decimal refused") << "12.7" << 100u;
        QTest::newRow("not a number refused") << "abc" << 100u;
        QTest::newRow("negative refused") << "-5" << 100u;
        QTest::newRow("empty refused") << "" << 100u;
    }
    void delayField()
    {
        // The object starts at 100 ms, so an expected delay of 100 also means "refused". No
        // accepted row may therefore use 100 as its value.
        QFETCH(QString, typed);
        QFETCH(unsigned int, delay);
        Window w(m_rows);
        QGraphicsItem *item = w.addDelay(100);
        QVERIFY(item);
        QVERIFY(w.bar()->showPageForType(DelayShapeId));
        QCOMPARE(w.ui().DelayTimeLineEdit->text(), QStringLiteral("100"));
        const QList<Prompt::Request> boxes = typeAndCommit(w.ui().DelayTimeLineEdit, typed);
        // Typing 12 expects no box and a stored 12; typing 12.7 expects one box and the old 100.
        QCOMPARE(boxes.size(), delay == 100u ? 1 : 0);
        if (!boxes.isEmpty())
            QVERIFY2(boxes.first().text.contains(QStringLiteral("等待时间")), qPrintable(boxes.first().text));
        QCOMPARE(w.facade()->getDelay(item), delay);
        // Showing the object again proves that the field follows the record: a refused text such
        // as "abc" is gone and 100 is back.
        w.select(item);
        QVERIFY(w.bar()->showPageForType(DelayShapeId));
        QCOMPARE(w.ui().DelayTimeLineEdit->text(), QString::number(delay));
    }

    // Both values of the switch are tried on the text page, and one on each kind of code, since
    // the text page and the code page have separate content boxes and variable-text lists.
    void contentBoxFollowsTheVariableTextSwitch_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<bool>("varText");
        QTest::newRow("text, fixed") << int(TextShapeId) << false;
        QTest::newRow("text, variable") << int(TextShapeId) << true;
        QTest::newRow("barcode, fixed") << int(BarcodeShapeId) << false;
        QTest::newRow("2D code, variable") << int(QRCodeShapeId) << true;
    }
    void contentBoxFollowsTheVariableTextSwitch()
    {
        QFETCH(int, shapeId);
        QFETCH(bool, varText);
        Window w(m_rows);
        QGraphicsItem *item = w.addCode(shapeId, QStringLiteral("12345"));
        QVERIFY(item);
        w.facade()->setVarText(item, varText);
        // The switch was set through the facade, not through the bar, so the object is selected
        // again to have the page show the new state.
        w.select(item);
        // The bar is designed for 1080 pixels of available height. With 1040 available the scale
        // is about 0.963, and the box is int(87.6) = 87 pixels high for fixed text and int(24.1) =
        // 24 for variable text; the cast cuts and does not round.
        const double scale = QGuiApplication::primaryScreen()->availableGeometry().height() / 1080.0;
        QCOMPARE(w.bar()->barScale(), scale);
        QTextEdit *edit = shapeId == TextShapeId ? w.ui().textEdit : w.ui().CodeTextEdit;
        QCOMPARE(edit->height(), int(scale * (varText ? 25 : 91)));
        QCOMPARE(edit->isEnabled(), !varText);
        VariableTextWidget *list = shapeId == TextShapeId ? w.bar()->textVarWidget() : w.bar()->codeVarWidget();
        // isVisibleTo asks whether the list would be visible if the bar were, so the result does
        // not depend on the window being on screen.
        QCOMPARE(list->isVisibleTo(w.bar()), varText);
    }

    // At scale 1.0 a child with a design height must have exactly that height as both minimum and
    // maximum, unless its text line is taller.
    void scaleOneKeepsTheDesignHeights()
    {
        Window w;
        w.bar()->applyScale(1.0);
        int checked = 0;
        for (QWidget *child : w.bar()->findChildren<QWidget *>()) {
            // A widget without the property yields 0 from toInt() and is passed over by the check
            // below.
            const int base = child->property("baseMinHeight").toInt();
            if (base <= 0 || child->objectName() == QLatin1String("textEdit"))
                continue;
            // A caption lower than its text line grows to the line.
            const int expected = qMax(base, lineHeight(child));
            QCOMPARE(child->minimumHeight(), expected);
            QCOMPARE(child->maximumHeight(), expected);
            // Counts only the widgets that kept their design height. With a base of 20 and a text
            // line of 23 the widget is expected at 23 and not counted; the later check for more
            // than 40 keeps the loop from passing with little or nothing compared.
            checked += expected == base ? 1 : 0;
        }
        QVERIFY(checked > 40);
        // The hide button must carry no design height, which is what keeps it out of the loop
        // above.
        QVERIFY(!w.ui().HideBtn->property("baseMinHeight").isValid());
        QCOMPARE(w.ui().label->font().pointSize(),
                 PropertyBarScaling::scaledPointSize(1.0, w.ui().label->property("baseFontSize").toDouble()));
    }

    // Edits on the text page are written to the record at once, with no reselection: 6 mm gives a
    // size of 300, and a radius of 24.5 mm gives 1225.
    void textSizeAndStyle()
    {
        Window w;
        QGraphicsItem *item = w.addText();
        QVERIFY(item);
        w.ui().FontSizeComboBox->setCurrentText(QStringLiteral("6"));
        QCOMPARE(w.facade()->getTextParam(item)->size, 300);
        // The style is one choice out of a list, not two independent flags: index 2 sets bold, and
        // going to index 1 sets italic and must clear bold again.
        w.ui().TextStylesComboBox->setCurrentIndex(2);
        QVERIFY(w.facade()->getTextParam(item)->bBold);
        w.ui().TextStylesComboBox->setCurrentIndex(1);
        QVERIFY(w.facade()->getTextParam(item)->bItalic);
        QVERIFY(!w.facade()->getTextParam(item)->bBold);
        QVERIFY(typeAndCommit(w.ui().lineEdit_ArcRadius, QStringLiteral("24.5")).isEmpty());
        QCOMPARE(w.facade()->getTextParam(item)->arcradius, 1225.0);
        // Letters or a radius of 0 are refused and leave the record alone.
        QCOMPARE(typeAndCommit(w.ui().lineEdit_ArcRadius, QStringLiteral("x")).size(), 1);
        QCOMPARE(typeAndCommit(w.ui().lineEdit_ArcRadius, QStringLiteral("0")).size(), 1);
        QCOMPARE(w.facade()->getTextParam(item)->arcradius, 1225.0);
        QCOMPARE(w.ui().lineEdit_ArcRadius->text(), QStringLiteral("24.5"));
    }

    // The text page's lengths and angles read in the program's language:
    // French "1,5" is one and a half, never 15; out of range or unclear is
    // refused with a box naming the field, and the record keeps its value.
    void textFieldsReadTheLanguage_data()
    {
        QTest::addColumn<int>("language"); // 0 Chinese, 4 French, 6 German
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored"); // NaN: refused
        // Lengths are stored in scene units, angles in degrees as typed: a spacing of 1,5 becomes
        // 75, while an arc start of 7,5 stays 7.5. The German "1.234" could be read as a grouped
        // 1234 or as a decimal, so it is refused.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("spacing French comma") << 4 << "TextSpacingLineEdit" << "1,5" << 75.0;
        QTest::newRow("spacing Chinese") << 0 << "TextSpacingLineEdit" << "-2.25" << -112.5;
        QTest::newRow("spacing German group") << 6 << "TextSpacingLineEdit" << "1.234" << refused;
        QTest::newRow("row spacing French") << 4 << "TextRowSpacingLineEdit" << "0,5" << 25.0;
        QTest::newRow("row spacing past the end") << 0 << "TextRowSpacingLineEdit" << "1000.5" << refused;
        QTest::newRow("arc start French") << 4 << "StartAngleLineEdit" << "7,5" << 7.5;
        QTest::newRow("arc start French point") << 4 << "StartAngleLineEdit" << "7.5" << 7.5;
        QTest::newRow("arc start negative") << 0 << "StartAngleLineEdit" << "-1" << refused;
        QTest::newRow("arc range full turn") << 0 << "AngleRangeLineEdit" << "360" << 360.0;
        QTest::newRow("arc range 0") << 0 << "AngleRangeLineEdit" << "0" << refused;
        QTest::newRow("arc range empty") << 0 << "AngleRangeLineEdit" << "" << refused;
    }
    void textFieldsReadTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        Window w(m_rows);
        QGraphicsItem *item = w.addText();
        QVERIFY(item);
        // The start angle and the arc range belong to circular text, so it is switched on before
        // the test requires the chosen field to be enabled.
        w.ui().CircularTextCheckBox->setChecked(true);
        // Fetches the record anew on each call, so the same lambda gives the value before and
        // after typing. A field name other than the first three falls through to arcrange, so a
        // row for a further field needs its own branch here.
        const auto held = [&] {
            const s_textParam *p = w.facade()->getTextParam(item);
            if (field == QLatin1String("TextSpacingLineEdit"))
                return p->col_margin;
            if (field == QLatin1String("TextRowSpacingLineEdit"))
                return p->row_margin;
            return field == QLatin1String("StartAngleLineEdit") ? p->arcstart : p->arcrange;
        };
        const double before = held();
        // The row names the field by its object name. findChild returns null for a name that does
        // not exist, which the next line catches before the pointer is used.
        auto *edit = w.bar()->findChild<NumberField *>(field);
        QVERIFY(edit && edit->isEnabled());
        applyLanguageLocale(language);
        const QList<Prompt::Request> boxes = typeAndCommit(edit, typed);
        applyLanguageLocale(0);
        if (std::isnan(stored)) {
            QCOMPARE(boxes.size(), 1);
            // The caption comes from the field's own rule, so the check holds for whichever field
            // the row picked.
            QVERIFY2(boxes.first().text.contains(edit->rule().caption), qPrintable(boxes.first().text));
            QCOMPARE(held(), before);
        } else {
            QVERIFY(boxes.isEmpty());
            QCOMPARE(held(), stored);
        }
    }

    // The rows of circular text follow the switch, and the switch follows the object shown: after
    // a circular text, a newly added plain one must show the switch off and must not inherit
    // arcenable.
    void arcSwitchShowsItsRows()
    {
        Window w;
        QGraphicsItem *item = w.addText();
        QVERIFY(item);
        QVERIFY(w.ui().reverseTextCB->isHidden());
        w.ui().CircularTextCheckBox->setChecked(true);
        QVERIFY(w.facade()->getTextParam(item)->arcenable);
        QCOMPARE(w.ui().CircularTextCheckBox->text(), QStringLiteral("启用"));
        QVERIFY(!w.ui().reverseTextCB->isHidden());
        QVERIFY(w.ui().StartAngleLineEdit->isEnabled());
        QVERIFY(w.ui().CirVersionComboBox->isHidden());
        QGraphicsItem *plain = w.addText();
        QVERIFY(!w.ui().CircularTextCheckBox->isChecked());
        QCOMPARE(w.ui().CircularTextCheckBox->text(), QStringLiteral("禁用"));
        QVERIFY(w.ui().reverseTextCB->isHidden());
        QVERIFY(!w.facade()->getTextParam(plain)->arcenable);
    }

    // Showing reads only: the records come back field by field, also for a
    // size that is no whole millimetre and a dot-matrix font.
    void showingWritesNothing_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<int>("fontType");
        QTest::newRow("TrueType text") << int(TextShapeId) << 1;
        QTest::newRow("SHX text") << int(TextShapeId) << 0;
        QTest::newRow("dot-matrix text") << int(TextShapeId) << 2;
        QTest::newRow("2D code") << int(QRCodeShapeId) << 1;
        QTest::newRow("barcode") << int(BarcodeShapeId) << 0;
    }
    void showingWritesNothing()
    {
        QFETCH(int, shapeId);
        QFETCH(int, fontType);
        Window w(m_rows);
        QGraphicsItem *item = w.addCode(shapeId, QStringLiteral("12345"));
        QVERIFY(item);
        if (shapeId == TextShapeId) {
            s_textParam *p = w.facade()->getTextParam(item);
            // 325 units are 6.5 mm, and the radius has more digits than a text field would
            // normally show. If showing wrote its rounded text back, these values would change and
            // the comparison would fail.
            p->size = 325;
            p->arcradius = 1234.567891;
            p->row_margin = 33;
            p->direction = 1;
            p->bBold = true;
            p->type = fontType;
            // The TrueType row uses an installed font on purpose: a font missing from the list is
            // replaced on showing, as unlistedTrueTypeTakesTheFirstEntry checks, and would make
            // this test fail.
            p->fontpath = fontType == 2 ? QStringLiteral("dots.fnt")
                                        : (fontType == 1 ? QStringLiteral("DejaVuSans.ttf")
                                                         : QStringLiteral("txt.shx"));
            p->fontzhpath = QStringLiteral("gbcbig.shx");
            w.facade()->setTextParam(item, p);
        } else {
            // A reference into the record, so the assignments below edit it in place; the set call
            // afterwards hands the same record back to the facade.
            s_codeTextParam &t = shapeId == QRCodeShapeId ? w.facade()->getQRParam(item)->textParam
                                                          : w.facade()->getBCParam(item)->textParam;
            t.type = fontType;
            t.size = 333;
            t.enableText = true;
            if (fontType == 1)
                t.fontpath = QStringLiteral("DejaVuSans.ttf");
            if (shapeId == QRCodeShapeId) {
                w.facade()->getQRParam(item)->level = 3;
                w.facade()->setQRParam(item, w.facade()->getQRParam(item));
            } else {
                w.facade()->setBCParam(item, w.facade()->getBCParam(item));
            }
        }
        // Taken after the record is set up and before the object is shown again, so only changes
        // made by showing can appear as a difference.
        const QVariantList before = shapeId == TextShapeId ? textFields(*w.facade()->getTextParam(item))
                                                           : codeFields(w.facade(), item, shapeId);
        // Clearing the selection first makes the next call a new selection instead of a repeat of
        // the current one.
        w.select(nullptr);
        w.select(item);
        const QVariantList after = shapeId == TextShapeId ? textFields(*w.facade()->getTextParam(item))
                                                          : codeFields(w.facade(), item, shapeId);
        QCOMPARE(after, before);
        // The font type list has no entry for type 2. It must show none as current, because
        // falling back to some entry would misstate the record and could write that type into it.
        if (shapeId == TextShapeId && fontType == 2)
            QCOMPARE(w.ui().FontTypeComboBox->currentIndex(), -1);
    }

    // The refresh needs both the exact line "Mark Finish" and the auto update switch; the last row
    // shows that upper and lower case matter.
    void finishLineRefreshesTheText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("Finish, auto update") << "Mark Finish" << true << true;
        QTest::newRow("Finish, no auto update") << "Mark Finish" << false << false;
        QTest::newRow("other case") << "mark finish" << true << false;
    }
    void finishLineRefreshesTheText()
    {
        QFETCH(QString, line);
        QFETCH(bool, autoUpdate);
        QFETCH(bool, refreshed);
        Window w(m_rows);
        QGraphicsItem *item = w.addText(QStringLiteral("AB"));
        QVERIFY(item);
        SystemSwitches::autoUpdate = autoUpdate;
        // The record is changed behind the page's back, with no set call and no reselection, so
        // the box still reads "AB" until the finish line arrives.
        s_textParam *p = w.facade()->getTextParam(item);
        p->varTextData.textList = {{{0, QStringLiteral("AB")}}, {{0, QStringLiteral("CD")}}};
        p->text = QStringLiteral("ABCD");
        const int rows = w.bar()->textVarWidget()->listWidget()->count();
        // The new content has two rows, so a list that already had two could not show whether a
        // refresh took place.
        QVERIFY(rows != 2);
        // Emitting the network object's signal stands for a line received from the device, so no
        // connection is needed.
        emit w.window->comNetwork()->readTelnet(line);
        QCOMPARE(w.bar()->textVarWidget()->listWidget()->count(), refreshed ? 2 : rows);
        QCOMPARE(w.ui().textEdit->toPlainText(), refreshed ? QStringLiteral("ABCD") : QStringLiteral("AB"));
    }

    // type and bartype are separate numbers in the record and both must follow the choice: picking
    // AZTEC stores 6 and 92.
    void barcodeTypes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bartype");
        QTest::newRow("EAN") << "EAN8/EAN13" << 1 << 13;
        QTest::newRow("AZTEC") << "AZTEC" << 6 << 92;
        QTest::newRow("CODE128") << "CODE128" << 3 << 20;
    }
    void barcodeTypes()
    {
        QFETCH(QString, caption);
        QFETCH(int, type);
        QFETCH(int, bartype);
        Window w(m_rows);
        QGraphicsItem *item = w.addCode(BarcodeShapeId, QStringLiteral("1234567"));
        QVERIFY(item);
        // A new barcode starts as CODE39, which is none of the captions in the rows, so every row
        // makes a real change of index.
        QCOMPARE(w.ui().CodeTypeCB->currentText(), QStringLiteral("CODE39"));
        w.ui().CodeTypeCB->setCurrentIndex(w.ui().CodeTypeCB->findText(caption));
        QCOMPARE(w.facade()->getBCParam(item)->type, type);
        QCOMPARE(w.facade()->getBCParam(item)->bartype, bartype);
        // The content 1234567 can be encoded in all the types listed, so a visible error here
        // would come from the switch of type.
        QVERIFY(w.ui().CodeErrorLabel->isHidden());
    }

    // Goes from valid content to refused content and back. The record keeps the refused text,
    // while the error is shown and the hatch is emptied, so old bars cannot be marked under new
    // content.
    void refusedContentIsReported()
    {
        Window w;
        QGraphicsItem *item = w.addCode(BarcodeShapeId, QStringLiteral("1234567"));
        QVERIFY(item);
        w.ui().CodeTypeCB->setCurrentIndex(1);
        // The bars are marked by their hatch.
        QVERIFY(!w.facade()->getItemFillPoints(item).isEmpty());
        // The code takes the box's content at the pause after typing.
        w.ui().CodeTextEdit->setPlainText(QStringLiteral("ABCDEFG"));
        // The write is delayed, so this polls until the record has the text. The checks after it
        // do not wait: the error and the empty hatch must be there as soon as the text is.
        QTRY_COMPARE(w.facade()->getBCParam(item)->text, QStringLiteral("ABCDEFG"));
        const QString error = codeBuildError(item);
        QVERIFY(!error.isEmpty());
        QVERIFY(w.ui().CodeErrorLabel->isVisibleTo(w.bar()));
        QVERIFY2(w.ui().CodeErrorLabel->text().contains(error), qPrintable(w.ui().CodeErrorLabel->text()));
        // No symbol of the earlier content is left to mark.
        QVERIFY(w.facade()->getItemFillPoints(item).isEmpty());
        w.ui().CodeTextEdit->setPlainText(QStringLiteral("1234567"));
        // Hiding the error also waits for the typing pause; only then has the symbol been built
        // again and the hatch can be checked.
        QTRY_VERIFY(w.ui().CodeErrorLabel->isHidden());
        QVERIFY(!w.facade()->getItemFillPoints(item).isEmpty());
    }

    // Walks one object through three code types, whose version and level lists differ. The lists
    // are rebuilt per type, but the stored version and level change only when the user picks an
    // entry.
    void twoDCodeTypes()
    {
        Window w;
        QGraphicsItem *item = w.addCode(QRCodeShapeId, QStringLiteral("hello"));
        QVERIFY(item);
        qrCodeParam *p = w.facade()->getQRParam(item);
        p->version = 4;
        p->level = 3;
        w.facade()->setQRParam(item, p);
        w.select(item);
        // For this first type the versions count from 1 and the list from 0, so version 4 is at
        // index 3. Levels count from 0, which puts H at 3.
        QCOMPARE(w.ui().CodeVersionCB->currentIndex(), 3);
        QCOMPARE(w.ui().CodeLevelCB->currentText(), QStringLiteral("H"));

        w.ui().CodeTypeCB->setCurrentIndex(2); // Micro QR
        QCOMPARE(w.facade()->getQRParam(item)->type, 2);
        QVERIFY(w.ui().CodeVersionCB->isHidden());
        QVERIFY(w.ui().VersionLabel->isHidden());
        QStringList levels;
        for (int i = 0; i < w.ui().CodeLevelCB->count(); ++i)
            levels << w.ui().CodeLevelCB->itemText(i);
        // Micro QR offers levels 0 to 2 only. The stored level 3 is outside the list, and the
        // checks below require that it is neither clamped to Q nor reset.
        QCOMPARE(levels, (QStringList{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("Q")}));
        QCOMPARE(w.facade()->getQRParam(item)->version, 4);
        QCOMPARE(w.facade()->getQRParam(item)->level, 3);
        // Shown again: level 3 has no entry, so none is current, and the
        // record stays.
        w.select(item);
        QCOMPARE(w.ui().CodeLevelCB->currentIndex(), -1);
        QCOMPARE(w.facade()->getQRParam(item)->level, 3);

        w.ui().CodeTypeCB->setCurrentIndex(1); // Data Matrix
        QVERIFY(!w.ui().CodeVersionCB->isHidden());
        QCOMPARE(w.ui().CodeVersionCB->itemText(0), QStringLiteral("Auto"));
        // Entries are looked up by caption because this type's list starts with "Auto", so the
        // index rule of the first type cannot be assumed here.
        w.ui().CodeVersionCB->setCurrentIndex(w.ui().CodeVersionCB->findText(QStringLiteral("8*32")));
        QCOMPARE(w.facade()->getQRParam(item)->version, 3);
        w.ui().CodeLevelCB->setCurrentIndex(w.ui().CodeLevelCB->findText(QStringLiteral("GS1")));
        QCOMPARE(w.facade()->getQRParam(item)->level, 1);
    }

    // Only a reversed barcode shows the left and right quiet zone. A 2D code stores the reverse
    // flag too, but its row stays hidden.
    void quietZoneRows_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("shown");
        QTest::newRow("barcode, reversed") << int(BarcodeShapeId) << true << true;
        QTest::newRow("barcode, plain") << int(BarcodeShapeId) << false << false;
        QTest::newRow("2D code, reversed") << int(QRCodeShapeId) << true << false;
        QTest::newRow("2D code, plain") << int(QRCodeShapeId) << false << false;
    }
    void quietZoneRows()
    {
        QFETCH(int, shapeId);
        QFETCH(bool, reverse);
        QFETCH(bool, shown);
        Window w(m_rows);
        QGraphicsItem *item = w.addCode(shapeId, QStringLiteral("12345"));
        QVERIFY(item);
        // Through the switch, then through showing the object again.
        w.ui().ColorReverseCB->setChecked(reverse);
        // isHidden reports the widget's own hidden state and not that of its parents, so the
        // result is the same whether or not the page is on screen.
        QCOMPARE(!w.ui().LeftRightLE->isHidden(), shown);
        QCOMPARE(!w.ui().label_36->isHidden(), shown);
        const bool stored = shapeId == QRCodeShapeId ? w.facade()->getQRParam(item)->reverse
                                                     : w.facade()->getBCParam(item)->reverse;
        QCOMPARE(stored, reverse);
        w.select(item);
        QCOMPARE(!w.ui().LeftRightLE->isHidden(), shown);
        // Enabling follows the reverse flag alone: for a reversed 2D code the field is enabled
        // although it is hidden.
        QCOMPARE(w.ui().LeftRightLE->isEnabled(), reverse);
    }

    // Checks the factor of 50 in both directions: stored 80 and 300 read as 1.6 and 6, and typed
    // 2, 6.5 and -1.5 are stored as 100, 325 and -75.
    void codeFieldsInMillimetres()
    {
        Window w;
        QGraphicsItem *item = w.addCode(BarcodeShapeId, QStringLiteral("12345"));
        QVERIFY(item);
        s_barCodeParam *p = w.facade()->getBCParam(item);
        p->LRWidth = 80.0;
        p->textParam.size = 300;
        w.facade()->setBCParam(item, p);
        w.select(item);
        QCOMPARE(w.ui().LeftRightLE->text(), QStringLiteral("1.6"));
        QCOMPARE(w.ui().FontHeightLE->text(), QStringLiteral("6"));
        // The quiet zone field is enabled only for a reversed code, so the switch comes before
        // typing into it.
        w.ui().ColorReverseCB->setChecked(true);
        QVERIFY(typeAndCommit(w.ui().LeftRightLE, QStringLiteral("2")).isEmpty());
        QCOMPARE(w.facade()->getBCParam(item)->LRWidth, 100.0);
        w.ui().ShowTextCB->setChecked(true);
        QVERIFY(w.facade()->getBCParam(item)->textParam.enableText);
        QVERIFY(typeAndCommit(w.ui().FontHeightLE, QStringLiteral("6.5")).isEmpty());
        QCOMPARE(w.facade()->getBCParam(item)->textParam.size, 325);
        // A height between two scene units would be marked as another one.
        QCOMPARE(typeAndCommit(w.ui().FontHeightLE, QStringLiteral("6.51")).size(), 1);
        QCOMPARE(w.facade()->getBCParam(item)->textParam.size, 325);
        // A lone sign is no number: refused, the spacing stays.
        QCOMPARE(typeAndCommit(w.ui().ColSpaceLE, QStringLiteral("-")).size(), 1);
        QCOMPARE(w.facade()->getBCParam(item)->textParam.col_margin, 0.0);
        QVERIFY(typeAndCommit(w.ui().XOffsetLE, QStringLiteral("-1.5")).isEmpty());
        QCOMPARE(w.facade()->getBCParam(item)->textParam.x_offset, -75.0);
    }

    // A combo box normally makes the first entry added to it current. Here both font lists must
    // stay at -1, so that choosing the only file is still a change of index; with index 0 already
    // current, currentIndexChanged would not be emitted.
    void singleTrueTypeFileLeavesNoCurrentEntry()
    {
        Window w({QStringLiteral("DejaVuSans.ttf")});
        QCOMPARE(w.ui().FontComboBox->count(), 1);
        QCOMPARE(w.ui().FontComboBox->currentIndex(), -1);
        QCOMPARE(w.ui().CodeTtfCB->currentIndex(), -1);
    }

    // The shortening on the text page depends on case: arialbd.ttf is stored as arial, while Arial
    // Narrow.ttf with its capital A is kept whole.
    void textTrueTypeNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower-case arial") << "arialbd.ttf" << "arial";
        QTest::newRow("capital Arial") << "Arial Narrow.ttf" << "Arial Narrow.ttf";
    }
    void textTrueTypeNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        Window w(m_rows);
        QGraphicsItem *text = w.addText();
        QVERIFY(text);
        w.ui().FontComboBox->setCurrentText(chosen);
        QCOMPARE(w.facade()->getTextParam(text)->type, 1);
        QCOMPARE(fileName(w.facade()->getTextParam(text)->fontpath), stored);

        // The code page stores every name as chosen.
        QGraphicsItem *code = w.addCode(BarcodeShapeId, QStringLiteral("12345"));
        QVERIFY(code);
        // The caption is switched on and its font type set to TrueType before a file is chosen, so
        // that the choice applies to the kind of font the record then holds.
        w.ui().ShowTextCB->setChecked(true);
        w.ui().FontTypeCB->setCurrentIndex(1);
        w.ui().CodeTtfCB->setCurrentText(chosen);
        QCOMPARE(w.facade()->getBCParam(code)->textParam.type, 1);
        QCOMPARE(fileName(w.facade()->getBCParam(code)->textParam.fontpath), chosen);
    }

    // A text whose font is not installed here takes the first one listed;
    // that is the one change showing may make.
    void unlistedTrueTypeTakesTheFirstEntry()
    {
        Window w;
        QGraphicsItem *text = w.addText();
        QVERIFY(text);
        // The missing font is written through the facade, since the list offers no such entry to
        // choose. Selecting the text again then has to put the first entry both in the box and in
        // the record.
        s_textParam *p = w.facade()->getTextParam(text);
        p->type = 1;
        p->fontpath = QStringLiteral("gone.ttf");
        w.facade()->setTextParam(text, p);
        w.select(text);
        const QString first = w.ui().FontComboBox->itemText(0);
        QCOMPARE(w.ui().FontComboBox->currentText(), first);
        QCOMPARE(fileName(w.facade()->getTextParam(text)->fontpath), first);
    }

    // Changing the font type must also replace the two font paths. Otherwise the record would have
    // type 0 with a TrueType file still in fontpath, while the page shows the two SHX names.
    void switchingToSingleLineWritesTheShownFonts()
    {
        Window w;
        QGraphicsItem *text = w.addText();
        QVERIFY(text);
        QCOMPARE(w.facade()->getTextParam(text)->type, 1);
        // Created after the text was added, so the signals sent by adding it are not counted and
        // only the change of type can satisfy the check.
        QSignalSpy announced(w.facade(), &Quarvel::itemSelected);
        w.ui().FontTypeComboBox->setCurrentIndex(0);
        const s_textParam &p = *w.facade()->getTextParam(text);
        QCOMPARE(p.type, 0);
        QCOMPARE(fileName(p.fontpath), w.ui().Shx1ComboBox->currentText());
        QCOMPARE(fileName(p.fontzhpath), w.ui().Shx2ComboBox->currentText());
        // Guards the comparisons above, which would also hold if both the list and the stored name
        // were empty.
        QVERIFY(!w.ui().Shx1ComboBox->currentText().isEmpty());
        QVERIFY(announced.count() >= 1);
        QVERIFY(!w.ui().Shx1ComboBox->isHidden());
        QVERIFY(w.ui().FontComboBox->isHidden());
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included here at the end, after
// the full class definition.
VELTRANE_TEST(TestPropertyBarPages)
#include "tst_PropertyBarPages.moc"

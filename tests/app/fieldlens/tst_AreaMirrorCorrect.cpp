/*
 * Operates the lens correction page through its own widgets and compares what reaches the
 * simulated controller, what the shared parameter map holds and what the operator sees. A test
 * fills the map first if it needs values, opens the link if it needs one, and then builds the
 * page, which takes its fields and switches from the map. Where sent lines are compared with the
 * link up, clearSent() runs after the page is built, so that only the tested action counts.
 * Prompt::Answers must exist before the click or key that raises a box, since it supplies the
 * reply and keeps the text for messages(). The map, DeviceStatusMap and the fixture outlive each
 * page, which is why init() resets them.
 */
#include "FieldLensFixture.h"

#include "AppTranslation.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/PowerMapping.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include "TestWait.h"
#include <QValidator>

#include "TestRegistry.h"

#include <algorithm>
#include <memory>

namespace {

void commit(AreaMirrorCorrect &page, const char *field, const QString &text)
{
    // The field must exist on the page, as the pointer is used unchecked. setText() does not emit
    // editingFinished, so the signal is raised by hand to start the page's handling of a finished
    // entry.
    auto *edit = page.findChild<QLineEdit *>(field);
    edit->setText(text);
    emit edit->editingFinished();
}

// Whether the field's rule takes the text when it is finished; nothing
// typed is filtered as keys arrive.
bool accepts(AreaMirrorCorrect &page, const char *field, QString text)
{
    const QLineEdit *edit = page.findChild<QLineEdit *>(field);
    // A field that has a validator counts as refusing, so the rows that expect acceptance also
    // prove that none is installed.
    return !edit->validator() && DeviceParamFields::ruleOf(edit).read(text).accepted();
}

QStringList messages(const Prompt::Answers &answers)
{
    // The texts keep the order in which the boxes were raised, so a comparison with a list also
    // checks their number and sequence.
    QStringList texts;
    for (const Prompt::Request &request : answers.requests())
        texts << request.text;
    return texts;
}

QList<QByteArray> linesOf(const QByteArray &program)
{
    // A program that ends in a newline splits into one empty piece too many: "a\nb\n" gives "a",
    // "b" and "". That piece is dropped so the list matches the lines the simulator records; an
    // empty program gives an empty list.
    QList<QByteArray> lines = program.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A controller set up for test marks: a fibre and a blue source, and the
// scales of the first lens's three lights; `own` adds to it or replaces.
QVariantMap markParams(const QVariantMap &own = {})
{
    // $LATY holds the first source in its low byte and the second in the next: 257 is 1 for fibre
    // plus 256 for blue. $130 is the size of the work area, which limits the size of a test mark.
    QVariantMap params{{"$130", "100"}, {"$LATY", "257"}};
    // The number is padded to two digits, so 7 becomes $CF07 and 12 becomes $CF12: an X and a Y
    // scale for each of the two sources and the guide light.
    for (int code = 7; code <= 12; ++code)
        params.insert(QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')), "1");
    params.insert(own);
    return params;
}

// Distortion fields of both lenses.
const char *const distortionFields[] = {"line_CF01", "line_CF02", "line_CF03", "line_CF04", "line_CF05", "line_CF06",
                                        "line_CF21", "line_CF22", "line_CF23", "line_CF24", "line_CF25", "line_CF26"};

} // namespace

// The correction page against the controller simulator: its fields and
// switches, the lens switch, the test marks and the ratio buttons.
class TestAreaMirrorCorrect : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row, so a row does
    // not see the map, link or records left by the one before it.
    void init() { lens().reset(); }

    void methodOrder()
    {
        // Callers reach the page's slots by index as well as by name.
        const QStringList expected{
            "sendConsecutiveMarkCircle", "resetCorXYCoefficient", "onReceiveWirteCP", "onFocusChanged",
            "updateCorrectShow", "judgeIsVisCorMirror", "lineEditClicked", "on_btnSend0Rect_clicked",
            "on_btnSend0Text_clicked", "on_btnSend0Dot_clicked", "on_cb_CF00_clicked", "on_cb_XReverse_clicked",
            "on_cb_YReverse_clicked", "on_btnStop_clicked", "on_btnRotiaX0_clicked", "on_btnRotiaY2_clicked",
            "on_btnRotiaY0_clicked", "on_btnRotiaX1_clicked", "on_btnRotiaY1_clicked", "on_btnRotiaX2_clicked",
            "on_NinePointsBtn_clicked", "on_rdScanMirror0_clicked", "on_rdScanMirror1_clicked",
            "on_btnRotiaX3_clicked", "on_btnRotiaY3_clicked", "on_btnRotiaX4_clicked", "on_btnRotiaY4_clicked",
            "on_btnRotiaX5_clicked", "on_btnRotiaY5_clicked", "on_useFileBtn1_clicked", "on_useFileBtn2_clicked",
            "on_useFileCheckBox_stateChanged", "on_WriteCameraParamBtn_clicked", "on_ReadCameraParamBtn_clicked",
            "on_exportGlobalBtn_clicked", "on_importGlobalBtn_clicked", "on_tabWidget_currentChanged",
            "on_tabWidget_3_currentChanged", "on_CircleBtn_clicked", "on_MirrorCorrectionBtn_clicked",
            "on_checkBox_VisualCorrection_stateChanged", "on_line_pluse_editingFinished"};
        const QMetaObject &meta = AreaMirrorCorrect::staticMetaObject;
        QStringList names;
        // methodOffset() skips what the page inherits. Names alone are compared, so a changed
        // parameter list does not show here.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            names << QString::fromLatin1(meta.method(i).name());
        QCOMPARE(names, expected);
    }

    void workRangeWritesTwinAndWorkArea()
    {
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(1);
        lens().clearSent();
        commit(page, "line_FM11", QStringLiteral("150"));
        // One entry sends two lines, the twin $FM12 before the field's own $FM11. The map also
        // takes the value as $130 and the scene is resized to it, but no line is sent for $130.
        QCOMPARE(lens().sentLines(), (QList<QByteArray>{"$FM12=150", "$FM11=150"}));
        for (const char *key : {"$FM12", "$FM11", "$130"})
            QCOMPARE(CommonApi::GlobaDevParam.value(key).toString(), QStringLiteral("150"));
        QCOMPARE(lens().exchange.quarvel->getSceneSize(), 150);
    }

    void linkDownWritesNothing()
    {
        AreaMirrorCorrect page(0);
        // Without a link the entry must leave the map alone as well as the line: a value kept only
        // on the PC would differ from what the controller holds.
        commit(page, "line_FM01", QStringLiteral("150"));
        page.findChild<QCheckBox *>("cb_CF00")->click();
        QVERIFY(lens().sentLines().isEmpty());
        QVERIFY(!CommonApi::GlobaDevParam.contains("$130"));
        QVERIFY(!CommonApi::GlobaDevParam.contains("$FM02"));
    }

    void fieldsShowTheirDecimals()
    {
        // Ranges and offsets are shown with three decimals and scales with six. A value that is no
        // number, here "abc", is shown as zero, and the power field starts at 50 without a value
        // from the map.
        FieldLens::setParams({{"$FM01", "110"}, {"$CF07", "1"}, {"$OF06", "abc"}});
        AreaMirrorCorrect page(0);
        QCOMPARE(page.findChild<QLineEdit *>("line_FM01")->text(), QStringLiteral("110.000"));
        QCOMPARE(page.findChild<QLineEdit *>("line_CF07")->text(), QStringLiteral("1.000000"));
        QCOMPARE(page.findChild<QLineEdit *>("line_OF06")->text(), QStringLiteral("0.000"));
        QCOMPARE(page.findChild<QLineEdit *>("line_power")->text(), QStringLiteral("50"));
    }

    void inputRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Scales refuse a minus sign while offsets and distortion values take one. The rule for
        // the focal distance ends at three decimals, so 1.123 passes and 1.1234 does not; a work
        // range has to be above zero.
        QTest::newRow("ratio minus") << "line_CF07" << "-1" << false;
        QTest::newRow("second lens ratio minus") << "line_CF32" << "-0.5" << false;
        QTest::newRow("ratio six decimals") << "line_CF07" << "1.000002" << true;
        QTest::newRow("offset minus") << "line_OF00" << "-1.5" << true;
        QTest::newRow("distortion minus") << "line_CF21" << "-0.000001" << true;
        QTest::newRow("focal fourth decimal") << "line_OF06" << "1.1234" << false;
        QTest::newRow("focal third decimal") << "line_OF26" << "1.123" << true;
        QTest::newRow("range minus") << "line_FM01" << "-1" << false;
        QTest::newRow("range zero") << "line_FM01" << "0" << false;
        QTest::newRow("second range zero") << "line_FM11" << "0" << false;
        // An exponent is refused although C++ would read 1e5 as a number.
        QTest::newRow("letter") << "line_CF01" << "1e5" << false;
    }
    void inputRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        AreaMirrorCorrect page(0);
        // The rule is asked directly, without finishing the entry, so neither a link nor a prompt
        // is needed.
        QCOMPARE(accepts(page, field.toLatin1().constData(), text), accepted);
    }

    // A value typed into a field of either lens and finished with Return,
    // on a two-lens machine with a fibre and a CO2 source: one the
    // controller can take goes out as typed; an empty, non-numeric or
    // out-of-range one is named with its lens, tab, field and range, nothing
    // reaches the controller, the map keeps its value and the field shows
    // it again.
    void typedValuesAreCheckedBeforeSending_data()
    {
        QTest::addColumn<int>("lensIndex");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("refusal"); // empty: sent
        // The common ending of the refusals, which tells the operator that the value was not sent.
        const QString notSent = QStringLiteral("，未发送");
        QTest::newRow("scale emptied") << 0 << "line_CF07"
                                       << "" << QList<QByteArray>{}
                                       << "场镜1 > 光纤 > 比例 X：未填写数值（允许范围 0 … 10）" + notSent;
        QTest::newRow("scale of a million")
            << 0 << "line_CF07"
            << "1000000" << QList<QByteArray>{} << "场镜1 > 光纤 > 比例 X：“1000000”不在允许范围 0 … 10 内" + notSent;
        QTest::newRow("scale, a lone point")
            << 0 << "line_CF08"
            << "." << QList<QByteArray>{} << "场镜1 > 光纤 > 比例 Y：“.”不是数字（允许范围 0 … 10）" + notSent;
        QTest::newRow("scale") << 0 << "line_CF07"
                               << "1.002" << QList<QByteArray>{"$CF07=1.002"} << "";
        // The end of the range belongs to it: 10 is sent as typed, where the million above is
        // refused.
        QTest::newRow("scale 10") << 0 << "line_CF12"
                                  << "10" << QList<QByteArray>{"$CF12=10"} << "";
        QTest::newRow("guide offset, a lone minus")
            << 0 << "line_OF05"
            << "-" << QList<QByteArray>{} << "场镜1 > 指引光 > 偏移 Y：“-”不是数字（允许范围 -1000 … 1000 mm）" + notSent;
        QTest::newRow("offset beyond a metre")
            << 0 << "line_OF00"
            << "-1500" << QList<QByteArray>{} << "场镜1 > 光纤 > 偏移 X：“-1500”不在允许范围 -1000 … 1000 mm 内" + notSent;
        QTest::newRow("offset") << 0 << "line_OF00"
                                << "-2.5" << QList<QByteArray>{"$OF00=-2.5"} << "";
        // The whole map is compared after a refusal, so this row also proves that the twin $FM02
        // is not written when $FM01 is refused.
        QTest::newRow("work range emptied, its twin kept")
            << 0 << "line_FM01"
            << "" << QList<QByteArray>{} << "场镜1 > 工作范围：未填写数值（允许范围 > 0 … 2000 mm）" + notSent;
        QTest::newRow("work range of 5 m")
            << 0 << "line_FM01"
            << "5000" << QList<QByteArray>{} << "场镜1 > 工作范围：“5000”不在允许范围 > 0 … 2000 mm 内" + notSent;
        // The lower end of this range is open, shown as "> 0", and the upper end is 2000 mm. A
        // valid entry sends the twin first and then the field itself.
        QTest::newRow("work range") << 0 << "line_FM01"
                                    << "150" << QList<QByteArray>{"$FM02=150", "$FM01=150"} << "";
        QTest::newRow("shear beyond its range")
            << 0 << "line_CF03"
            << "2000" << QList<QByteArray>{} << "场镜1 > 错切 (CF03)：“2000”不在允许范围 -1000 … 1000 内" + notSent;
        QTest::newRow("pincushion") << 0 << "line_CF02"
                                    << "-0.0125" << QList<QByteArray>{"$CF02=-0.0125"} << "";
        // The second lens's scale keys lie 20 above those of the first, so $CF29 is the
        // counterpart of $CF09, the X scale of the second source.
        QTest::newRow("second lens, CO2 scale")
            << 1 << "line_CF29"
            << "50" << QList<QByteArray>{} << "场镜2 > CO₂ > 比例 X：“50”不在允许范围 0 … 10 内" + notSent;
        QTest::newRow("second lens focal distance emptied")
            << 1 << "line_OF26"
            << "" << QList<QByteArray>{} << "场镜2 > 振镜工作焦距：未填写数值（允许范围 0 … 2000 mm）" + notSent;
        QTest::newRow("second lens focal distance") << 1 << "line_OF26"
                                                    << "254.5" << QList<QByteArray>{"$OF26=254.5"} << "";
    }
    void typedValuesAreCheckedBeforeSending()
    {
        QFETCH(int, lensIndex);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, refusal);
        // $FUN0 = 64 gives the page its two lenses, and $LATY = 513 is 1 for fibre plus 512 for
        // CO2. The stored $FM01, $CF07, $OF00 and $OF26 are the values a refused entry has to fall
        // back to.
        FieldLens::setParams(
            {{"$FUN0", "64"}, {"$LATY", "513"}, {"$FM01", "110"}, {"$CF07", "1"}, {"$OF00", "0.5"}, {"$OF26", "200"}});
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(lensIndex);
        // The page is really shown here because the test uses mouse, focus and keys, and waits for
        // the field to be visible.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        lens().clearSent();
        // Taken after the page is built, so that the later comparison covers only what the entry
        // itself changed.
        const QVariantMap before = CommonApi::GlobaDevParam;
        auto *edit = page.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        // The operator brings the field's tab to the front.
        for (QTabWidget *tabs : page.findChildren<QTabWidget *>()) {
            // In each tab widget the tab holding the field is clicked, if there is one.
            // findChildren() lists a parent before its children, so an outer tab opens before one
            // nested in it; a field outside the tabs needs no click.
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(edit))
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            }
        }
        QTRY_VERIFY(edit->isVisible());
        // Kept as displayed, decimals included, since a refused entry must bring back this exact
        // text.
        const QString shown = edit->text();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        // Typing an empty string sends no key, so the selected text is deleted with Backspace to
        // empty the field.
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, typed);
        // Proves that no key was filtered out: the refusal has to come when the entry is finished,
        // not while it is typed.
        QCOMPARE(edit->text(), typed);
        // Return raises the refusal box, so its reply has to be ready before the key is sent.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(lens().sentLines(), sent);
        // An accepted value must raise no box, and the checks below apply to refusals.
        if (refusal.isEmpty()) {
            QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
            return;
        }
        QCOMPARE(messages(answers), QStringList{refusal});
        QCOMPARE(CommonApi::GlobaDevParam, before);
        QCOMPARE(edit->text(), shown);
    }

    void reverseSwitchesFollowTheCameraWindow()
    {
        // Bit 0 of $3 reverses X and bit 1 reverses Y, so 2 means Y alone. Clicking X gives 2 + 1
        // = 3, and the camera window's signal to clear X brings it back to 2.
        FieldLens::setParams({{"$3", "2"}});
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        auto *x = page.findChild<QCheckBox *>("cb_XReverse");
        auto *y = page.findChild<QCheckBox *>("cb_YReverse");
        QVERIFY(!x->isChecked());
        QVERIFY(y->isChecked());
        lens().clearSent();
        x->click();
        QCOMPARE(lens().sentLines(), QList<QByteArray>{"$3=3"});
        // The signal comes from the fake registered as the main window. It must move the checkbox
        // and also send the new value, as a click does.
        emit lens().camera.SendMirrorX(false);
        QVERIFY(!x->isChecked());
        QCOMPARE(lens().sentLines(), (QList<QByteArray>{"$3=3", "$3=2"}));
        QCOMPARE(CommonApi::GlobaDevParam.value("$3").toString(), QStringLiteral("2"));
    }

    void swapKeepsTheOtherBits()
    {
        // 6 has bits 1 and 2 set and the swap in bit 0 clear. Turning the swap on must give 6 + 1
        // = 7; sending a plain 1 would switch off the visual correction of both lenses.
        FieldLens::setParams({{"$CF00", "6"}});
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        lens().clearSent();
        emit lens().camera.SendMirrorXY(true);
        QVERIFY(page.findChild<QCheckBox *>("cb_CF00")->isChecked());
        QCOMPARE(lens().sentLines(), QList<QByteArray>{"$CF00=7"});
    }

    void visualCorrectionState_data()
    {
        QTest::addColumn<int>("fm");
        QTest::addColumn<bool>("on");
        // $CF00 = 5 is binary 101: bit 0 is the swap, bit 1 the visual correction of the first
        // lens and bit 2 that of the second. The same value therefore reads as on for lens 1 and
        // off for lens 0.
        QTest::newRow("second lens, bit 2") << 1 << true;
        QTest::newRow("first lens, bit 1 clear") << 0 << false;
        // For a lens index of 2 the correction counts as off and the whole stack of fields is
        // disabled.
        QTest::newRow("no such lens") << 2 << false;
    }
    void visualCorrectionState()
    {
        QFETCH(int, fm);
        QFETCH(bool, on);
        FieldLens::setParams({{"$CF00", "5"}});
        // The current lens is stored before the page is built and matches the index handed to it.
        DeviceStatusMap.insert("fm", fm);
        AreaMirrorCorrect page(fm);
        QVERIFY(page.findChild<QCheckBox *>("cb_CF00")->isChecked());
        QCOMPARE(page.findChild<QCheckBox *>("checkBox_VisualCorrection")->isChecked(), on);
        QCOMPARE(page.findChild<QLabel *>("label_VisualCorTip")->text(), on ? QStringLiteral("使能") : QStringLiteral("未使能"));
        auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
        // isEnabledTo() ignores the state of the stack itself, so a field's own state can be
        // checked even for index 2, where the disabled stack would make isEnabled() false for
        // every field.
        for (const char *field : distortionFields)
            QCOMPARE(page.findChild<QLineEdit *>(field)->isEnabledTo(stack), !on);
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->isEnabled(), fm < 2);
    }

    void visualCorrectionSwitch()
    {
        FieldLens::setParams({{"$CF00", "1"}});
        DeviceStatusMap.insert("fm", 1);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(1);
        // Counts the signal over both changes below; switching on and off again must emit it once
        // in total.
        QSignalSpy reset(&page, &AreaMirrorCorrect::resetCorXYCoefficient);
        lens().clearSent();
        auto *visual = page.findChild<QCheckBox *>("checkBox_VisualCorrection");
        // For lens 1 the switch is bit 2, so 1 becomes 1 + 4 = 5 and later returns to 1 with the
        // swap bit kept. The distortion fields are locked while the correction is on, including
        // line_CF01 of the first lens.
        visual->setChecked(true);
        QCOMPARE(CommonApi::GlobaDevParam.value("$CF00").toString(), QStringLiteral("5"));
        QVERIFY(!page.findChild<QLineEdit *>("line_CF01")->isEnabled());
        visual->setChecked(false);
        QCOMPARE(lens().sentLines(), (QList<QByteArray>{"$CF00=5", "$CF00=1"}));
        QCOMPARE(reset.count(), 1);
        QVERIFY(page.findChild<QLineEdit *>("line_CF01")->isEnabled());
    }

    void visualCorrectionNeedsTheLink()
    {
        AreaMirrorCorrect page(0);
        Prompt::Answers answers({});
        // setChecked() is enough to trigger the page, which listens to the change of state and not
        // only to clicks. The refusal must come before the map is touched, so $CF00 does not even
        // appear there.
        page.findChild<QCheckBox *>("checkBox_VisualCorrection")->setChecked(true);
        QCOMPARE(messages(answers), QStringList{"激光器未连接，请检查后重试!"});
        QVERIFY(lens().sentLines().isEmpty());
        QVERIFY(!CommonApi::GlobaDevParam.contains("$CF00"));
    }

    void lensButtons_data()
    {
        QTest::addColumn<QString>("fun0");
        QTest::addColumn<QString>("laty");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // $FUN0 = 8 leaves the lens buttons hidden, and they keep their plain numbered names even
        // with a UV source.
        QTest::newRow("one lens") << "8" << "4" << false << "场镜1" << "场镜2";
        // With UV as the only source ($LATY = 4) the two lenses are named for flat work and for
        // engraving inside the material. Any second source, as in the next row, brings back the
        // numbers.
        QTest::newRow("two lenses, UV alone") << "64" << "4" << true << "平面场镜" << "内雕场镜";
        QTest::newRow("two lenses, fibre and blue") << "64" << "257" << true << "场镜1" << "场镜2";
    }
    void lensButtons()
    {
        QFETCH(QString, fun0);
        QFETCH(QString, laty);
        QFETCH(bool, shown);
        QFETCH(QString, first);
        QFETCH(QString, second);
        FieldLens::setParams({{"$FUN0", fun0}, {"$LATY", laty}});
        AreaMirrorCorrect page(0);
        auto *lens0 = page.findChild<QRadioButton *>("rdScanMirror0");
        auto *lens1 = page.findChild<QRadioButton *>("rdScanMirror1");
        // isVisibleTo() tells whether the button would show if the page did, so the page can stay
        // unshown.
        QCOMPARE(lens0->isVisibleTo(&page), shown);
        QCOMPARE(lens1->isVisibleTo(&page), shown);
        QCOMPARE(lens0->text(), first);
        QCOMPARE(lens1->text(), second);
    }

    void lightTabs_data()
    {
        QTest::addColumn<QString>("laty");
        QTest::addColumn<QStringList>("visible");
        // Marking uses the first source's scales while its type is unset:
        // its tab stays and says that the type is missing.
        QTest::newRow("no source") << "0" << QStringList{"光源类型未设置", "指引光"};
        QTest::newRow("first source Null, blue") << "256" << QStringList{"光源类型未设置", "蓝光", "指引光"};
        // 258 is 2 for MOPA plus 256 for blue; likewise 516 below is 4 for UV plus 512 for CO2. A
        // high byte of zero, as with fibre alone, hides the second source's tab.
        QTest::newRow("MOPA and blue") << "258" << QStringList{"MOPA", "蓝光", "指引光"};
        QTest::newRow("fibre alone") << "1" << QStringList{"光纤", "指引光"};
        QTest::newRow("UV and CO2") << "516" << QStringList{"UV", "CO₂", "指引光"};
    }
    void lightTabs()
    {
        QFETCH(QString, laty);
        QFETCH(QStringList, visible);
        FieldLens::setParams({{"$LATY", laty}});
        AreaMirrorCorrect page(0);
        // The tab widgets of both lenses have to show the same lights.
        for (const char *name : {"tabWidget", "tabWidget_3"}) {
            auto *tabs = page.findChild<QTabWidget *>(name);
            QStringList titles;
            for (int i = 0; i < tabs->count(); ++i) {
                // Hidden tabs keep their place, so the guide light stays at index 2 even with a
                // single source; other tests select it by that number.
                if (tabs->isTabVisible(i))
                    titles << tabs->tabText(i);
            }
            QCOMPARE(titles, visible);
            // The page opens on the scales that marking uses.
            QCOMPARE(tabs->currentIndex(), 0);
        }
    }

    void lensSwitch_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void lensSwitch()
    {
        QFETCH(int, answer);
        // Chosen to show the conversion: the lens size 150.75 reaches the camera window cut to
        // 150, not rounded to 151, while the motor step 12.5 keeps its fraction.
        FieldLens::setParams({{"$FUN0", "64"}, {"$FM11", "150.75"}, {"$VC116", "12.5"}});
        DeviceStatusMap.insert("fm", 0);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        lens().clearSent();
        // The first reply goes to the question about switching and the second to the success box,
        // which appears only after Yes.
        Prompt::Answers answers({answer, int(QMessageBox::Ok)});
        page.findChild<QRadioButton *>("rdScanMirror1")->click();
        QCOMPARE(answers.requests().first().text, QStringLiteral("确定要切换到 2 吗？"));
        auto *stack = page.findChild<QStackedWidget *>("stackedWidget");
        // After No everything must be as before, including the radio button, which the click
        // itself had already moved to the second lens.
        if (answer == QMessageBox::No) {
            QVERIFY(lens().sentLines().isEmpty());
            QCOMPARE(DeviceStatusMap.value("fm").toInt(), 0);
            QCOMPARE(stack->currentIndex(), 0);
            QVERIFY(page.findChild<QRadioButton *>("rdScanMirror0")->isChecked());
            QVERIFY(lens().camera.calls.isEmpty());
            return;
        }
        // The switch is sent first and a status query follows it. The device status, the map, the
        // visible stack page and the camera window must then all agree on the second lens.
        QCOMPARE(lens().sentLines(), (QList<QByteArray>{"$FM=1", "?"}));
        QCOMPARE(DeviceStatusMap.value("fm").toInt(), 1);
        QCOMPARE(CommonApi::GlobaDevParam.value("$$HW05").toInt(), 1);
        QCOMPARE(stack->currentIndex(), 1);
        // The camera window reloads its parameters before it is given the new size and step.
        QCOMPARE(lens().camera.calls, (QStringList{"updateCameraParams", "SetFieldMirrorSize 150", "SetMotorStep 12.5"}));
        // The success box comes once the switch was sent.
        QCOMPARE(messages(answers).last(), QStringLiteral("设置成功，切换到场镜2参数"));
    }

    void lensSwitchNeedsTheLink()
    {
        FieldLens::setParams({{"$FUN0", "64"}});
        AreaMirrorCorrect page(0);
        Prompt::Answers answers({int(QMessageBox::Yes)});
        page.findChild<QRadioButton *>("rdScanMirror1")->click();
        // A single message shows that the link is checked before the question is asked: the Yes
        // prepared above is not used for a switch, and the page goes back to the first lens.
        QCOMPARE(messages(answers), QStringList{"激光器未连接，请检查后重试!"});
        QCOMPARE(DeviceStatusMap.value("fm").toInt(), 0);
        QVERIFY(page.findChild<QRadioButton *>("rdScanMirror0")->isChecked());
        QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        QVERIFY(lens().sentLines().isEmpty());
    }

    // The dot goes out with the power and emission time typed, or not at
    // all: no value is put in place of one the operator typed.
    void dotProgram_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("exposure");
        QTest::addColumn<int>("percent"); // 0: refused, nothing sent
        QTest::newRow("first source") << 0 << "50" << "1000" << 50;
        // The ends belong to the ranges: power 100 with time 1 here, and power 1 with time 60000
        // in the next row, must be sent.
        QTest::newRow("second source, both ends") << 1 << "100" << "1" << 100;
        QTest::newRow("least power, longest time") << 0 << "1" << "60000" << 1;
        QTest::newRow("zero power") << 0 << "0" << "1000" << 0;
        QTest::newRow("text power") << 1 << "abc" << "1000" << 0;
        QTest::newRow("no time") << 0 << "50" << "" << 0;
        QTest::newRow("time 0") << 0 << "50" << "0" << 0;
        QTest::newRow("time -5") << 0 << "50" << "-5" << 0;
        QTest::newRow("time over a minute") << 0 << "50" << "60001" << 0;
        // The guide light's power is the device's: 150 % is named, not cut.
        QTest::newRow("guide light, device power 150") << 2 << "" << "1000" << 0;
    }
    void dotProgram()
    {
        QFETCH(int, tab);
        QFETCH(QString, power);
        QFETCH(QString, exposure);
        QFETCH(int, percent);
        // $L302 is the guide light's power on the device; 150 matters only to the row that selects
        // the guide light tab.
        FieldLens::setParams(markParams({{"$L302", "150"}}));
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        page.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
        // On the guide light tab the power is shown from the device and cannot be typed, so that
        // row leaves the field alone.
        if (tab != 2)
            page.findChild<QLineEdit *>("line_power")->setText(power);
        page.findChild<QLineEdit *>("lineEdit_ExposureTime")->setText(exposure);
        lens().clearSent();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        page.findChild<QPushButton *>("btnSend0Dot")->click();
        // Exactly one box and no line at all; which field was refused is not compared here.
        if (percent == 0) {
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(lens().sentLines(), QList<QByteArray>());
            return;
        }
        QCOMPARE(messages(answers), QStringList());
        // The percentage becomes a device power through the same mapping the page uses, with the
        // first source told apart from the second.
        const int device = lens().powerMapping->getOriginalPower(tab == 0 ? 1 : 0, percent);
        // The expected program comes from the facade's own generator, so this proves that the page
        // hands over the typed power and time and sends each line, not that the generated G-code
        // is right.
        const QByteArray expected =
            lens().exchange.quarvel->genGRBLDot(tab, 0, device, 1000, exposure.toUInt(), 30, 200);
        QCOMPARE(lens().sentLines(), linesOf(expected));
    }

    // A test mark passes the job checks with the values it would be sent
    // with, typed as the operator types them: a controller that reports no
    // scales for the light or no laser type, or a value beyond what the
    // source takes, is refused on screen naming the cause, and nothing
    // reaches the controller; a value at the edge of its range is sent.
    void testMarkChecks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: sent
        QTest::addColumn<QByteArray>("word"); // a word of the program sent
        QTest::addColumn<bool>("byField");    // the field's own refusal, before the job checks
        // Only the first source loses its scales. A mark on the first tab must be refused and name
        // the missing keys, while the second source still has its own scales and can mark.
        QVariantMap noScales = markParams();
        noScales.remove("$CF07");
        noScales.remove("$CF08");
        QVariantMap noType = markParams();
        noType.remove("$LATY");
        const QVariantMap set = markParams();
        QTest::newRow("dot, no scales of the first source")
            << "btnSend0Dot" << 0 << noScales << "line_size" << "50" << "$CF07/$CF08" << QByteArray() << false;
        QTest::newRow("rectangle, no scales of the first source")
            << "btnSend0Rect" << 0 << noScales << "line_size" << "50" << "$CF07/$CF08" << QByteArray() << false;
        // The Q word carries the frequency in hertz: 30 kHz, the value left in the field, becomes
        // Q30000. In the same way 2000 kHz gives Q2000000 and 1 kHz gives Q1000 below.
        QTest::newRow("text on the second source, its scales set")
            << "btnSend0Text" << 1 << noScales << "line_size" << "50" << QString() << QByteArray("Q30000") << false;
        QTest::newRow("dot, no laser type")
            << "btnSend0Dot" << 0 << noType << "line_size" << "50" << "$LATY" << QByteArray() << false;
        QTest::newRow("text, no laser type")
            << "btnSend0Text" << 1 << noType << "line_size" << "50" << "$LATY" << QByteArray() << false;
        // From here the typed value itself is out of range. Such rows set the last column, because
        // the field refuses before the job checks are reached.
        QTest::newRow("dot, 99999 kHz") << "btnSend0Dot" << 0 << set << "line_frequence" << "99999"
                                        << "频率：“99999”不在允许范围 1 … 2000 kHz 内" << QByteArray() << true;
        QTest::newRow("rectangle, 2001 kHz") << "btnSend0Rect" << 0 << set << "line_frequence" << "2001"
                                             << "频率：“2001”不在允许范围 1 … 2000 kHz 内" << QByteArray() << true;
        QTest::newRow("rectangle, 0 kHz") << "btnSend0Rect" << 0 << set << "line_frequence" << "0"
                                          << "频率：“0”不在允许范围 1 … 2000 kHz 内" << QByteArray() << true;
        QTest::newRow("text, 2000 kHz") << "btnSend0Text" << 0 << set << "line_frequence" << "2000" << QString()
                                        << QByteArray("Q2000000") << false;
        QTest::newRow("dot, 1 kHz") << "btnSend0Dot" << 0 << set << "line_frequence" << "1" << QString()
                                    << QByteArray("Q1000") << false;
        QTest::newRow("rectangle, power 150 %") << "btnSend0Rect" << 0 << set << "line_power" << "150"
                                                << "功率：“150”不在允许范围 1 … 100 % 内" << QByteArray() << true;
        QTest::newRow("dot, power -5 %") << "btnSend0Dot" << 1 << set << "line_power" << "-5"
                                         << "功率：“-5”不在允许范围 1 … 100 % 内" << QByteArray() << true;
        QTest::newRow("text, 20000 mm/s") << "btnSend0Text" << 0 << set << "line_speed" << "20000"
                                          << "速度：“20000”不在允许范围 > 0 … 10000 mm/s 内" << QByteArray() << true;
        QTest::newRow("text, 0 mm/s") << "btnSend0Text" << 0 << set << "line_speed" << "0"
                                      << "速度：“0”不在允许范围 > 0 … 10000 mm/s 内" << QByteArray() << true;
        // The F word is in millimetres per minute: 10000 mm/s times 60 is F600000.
        QTest::newRow("rectangle, 10000 mm/s") << "btnSend0Rect" << 0 << set << "line_speed" << "10000" << QString()
                                               << QByteArray("F600000") << false;
        // The square is as large as typed, up to the field ($130 = 100).
        QTest::newRow("rectangle, size 0") << "btnSend0Rect" << 0 << set << "line_size" << "0"
                                           << "大小：“0”不在允许范围 > 0 … 100 mm 内" << QByteArray() << true;
        QTest::newRow("rectangle, size 200") << "btnSend0Rect" << 0 << set << "line_size" << "200"
                                             << "大小：“200”不在允许范围 > 0 … 100 mm 内" << QByteArray() << true;
        // A square of 100 mm fills the field of 100 mm, so it starts in the corner at
        // X0.000Y0.000.
        QTest::newRow("rectangle, size 100") << "btnSend0Rect" << 0 << set << "line_size" << "100" << QString()
                                             << QByteArray("G0 X0.000Y0.000") << false;
        // The page runs in Chinese here, where a decimal comma is no number; the refusal quotes
        // the text as typed.
        QTest::newRow("rectangle, size 2,5") << "btnSend0Rect" << 0 << set << "line_size" << "2,5"
                                             << "大小：“2,5”" << QByteArray() << true;
        // A MOPA source's pulse width: whole ns the pulse table's ten bits
        // hold, the same range the controller's command gate keeps.
        const QVariantMap mopa = markParams({{"$LATY", "2"}});
        QTest::newRow("rectangle, MOPA 1 ns") << "btnSend0Rect" << 0 << mopa << "line_pluse" << "1" << QString()
                                              << QByteArray("P1") << false;
        QTest::newRow("rectangle, MOPA 1023 ns") << "btnSend0Rect" << 0 << mopa << "line_pluse" << "1023" << QString()
                                                 << QByteArray("P1023") << false;
        QTest::newRow("text, MOPA 1024 ns") << "btnSend0Text" << 0 << mopa << "line_pluse" << "1024"
                                            << "脉宽：“1024”不在允许范围 1 … 1023 ns 内" << QByteArray() << true;
        QTest::newRow("dot, MOPA 0 ns") << "btnSend0Dot" << 0 << mopa << "line_pluse" << "0"
                                        << "脉宽：“0”不在允许范围 1 … 1023 ns 内" << QByteArray() << true;
        QTest::newRow("rectangle, MOPA abc ns") << "btnSend0Rect" << 0 << mopa << "line_pluse" << "abc"
                                                << "脉宽：“abc”" << QByteArray() << true;
        QTest::newRow("rectangle, MOPA 12,5 ns") << "btnSend0Rect" << 0 << mopa << "line_pluse" << "12,5"
                                                 << "脉宽：“12,5”" << QByteArray() << true;
    }
    void testMarkChecks()
    {
        QFETCH(QString, button);
        QFETCH(int, tab);
        QFETCH(QVariantMap, params);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QByteArray, word);
        QFETCH(bool, byField);
        FieldLens::setParams(params);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        page.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
        auto *edit = page.findChild<QLineEdit *>(field);
        // The field already holds a value, so it is selected for the typed text to replace it. The
        // comparison below proves that each key arrived.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        lens().clearSent();
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(page.findChild<QPushButton *>(button), Qt::LeftButton);
        // The messages are read before the sent lines, and both are kept so that either outcome
        // can be checked in full.
        const QStringList shown = messages(answers);
        const QList<QByteArray> sent = lens().sentLines();
        if (refusal.isEmpty()) {
            QCOMPARE(shown, QStringList());
            // The word may stand in any line and anywhere within it; the rest of the program is
            // not compared. On failure the whole program is printed.
            QVERIFY2(std::any_of(sent.cbegin(), sent.cend(), [&word](const QByteArray &line) { return line.contains(word); }),
                     sent.join('\n').constData());
        } else {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().contains(refusal), qPrintable(shown.first()));
            // A refusal by the job checks must also say that no data was sent. For a refusal by
            // the field itself only the named text is required.
            if (!byField)
                QVERIFY2(shown.first().contains(QStringLiteral("未发送任何数据")), qPrintable(shown.first()));
            QCOMPARE(sent, QList<QByteArray>());
        }
    }

    // The test marks go to the controller (the G-code ones straight, the
    // circles as the marking panel's preview job): without it each button
    // says so and nothing is generated.
    void testMarksNeedTheController_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Dot") << "btnSend0Dot";
        QTest::newRow("Rectangle") << "btnSend0Rect";
        QTest::newRow("Text") << "btnSend0Text";
        QTest::newRow("Continuous circles") << "CircleBtn";
    }
    void testMarksNeedTheController()
    {
        QFETCH(QString, button);
        // No scales are set, yet the message must be about the link: the link is checked before
        // the job checks look at the parameters.
        FieldLens::setParams({{"$130", "100"}, {"$LATY", "257"}});
        AreaMirrorCorrect page(0);
        // The circle button hands its work over by signal and not as lines, so the spy is needed
        // to prove that it did nothing.
        QSignalSpy circles(&page, &AreaMirrorCorrect::sendConsecutiveMarkCircle);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        page.findChild<QPushButton *>(button)->click();
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().text, QStringLiteral("激光器未连接，请检查后重试!"));
        QCOMPARE(circles.count(), 0);
        QVERIFY(lens().sentLines().isEmpty());
    }

    // On a 1366x768 screen, less a 40-pixel task bar and a title bar, the
    // page can be made small enough to fit, in its fullest form (two
    // lenses, the camera group, every light).
    void fitsA1366x768Screen()
    {
        // The first source unset gives the longest tab title.
        FieldLens::setParams({{"$LATY", "256"}, {"$FUN0", "72"}, {"$FRTY", "1"}});
        AreaMirrorCorrect page(0);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Takes the larger of the layout's minimum and the explicitly set one in each direction,
        // which is what limits how small the window can be made. The height left is 768 - 40 - 32
        // = 696 pixels.
        const QSize least = page.minimumSizeHint().expandedTo(page.minimumSize());
        QVERIFY2(least.height() <= 768 - 40 - 32 && least.width() <= 1366,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        page.resize(qMin(page.width(), 1366), 768 - 40 - 32);
        // Gives the layout and the scroll bars time to settle before their sizes are read.
        QTest::qWait(50);
        // Every button of the page can still be reached: none is squeezed
        // to nothing.
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            // Buttons hidden by the current settings have no meaningful height and are left out.
            if (button->isVisibleTo(&page))
                QVERIFY2(button->height() >= 20, qPrintable(button->objectName()));
        }
        // Only the height scrolls: no row is cut at the side.
        for (QScrollArea *scroll : page.findChildren<QScrollArea *>())
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(scroll->objectName()));
        // Saves a picture of the page when the variable names a folder; it decides nothing about
        // the result.
        if (!qEnvironmentVariableIsEmpty("VELTRANE_GRAB_DIR"))
            page.grab().save(qEnvironmentVariable("VELTRANE_GRAB_DIR") + QStringLiteral("/area-correction.png"));
    }

    void guideLightTab()
    {
        // $L302 and $L300 are the guide light's power and speed on the device, and $LATY = 2 is a
        // MOPA source, which makes the pulse width visible at first.
        FieldLens::setParams({{"$L302", "30"}, {"$L300", "500"}, {"$LATY", "2"}});
        AreaMirrorCorrect page(0);
        auto *tabs = page.findChild<QTabWidget *>("tabWidget");
        auto *power = page.findChild<QLineEdit *>("line_power");
        auto *speed = page.findChild<QLineEdit *>("line_speed");
        QVERIFY(page.findChild<QLineEdit *>("line_pluse")->isVisibleTo(&page));
        // Index 2 is the guide light although the second source's tab is hidden. Its power and
        // speed are shown but locked, and the frequency is hidden.
        tabs->setCurrentIndex(2);
        QCOMPARE(power->text(), QStringLiteral("30"));
        QCOMPARE(speed->text(), QStringLiteral("500"));
        QVERIFY(!power->isEnabled() && !speed->isEnabled());
        QVERIFY(!page.findChild<QLineEdit *>("line_frequence")->isVisibleTo(&page));
        // Returning to the source must bring back its own 50 and 1000. Were the guide light's 30
        // and 500 left behind, the next mark would use them.
        tabs->setCurrentIndex(0);
        QCOMPARE(power->text(), QStringLiteral("50"));
        QCOMPARE(speed->text(), QStringLiteral("1000"));
        QVERIFY(power->isEnabled() && speed->isEnabled());
        QVERIFY(page.findChild<QLineEdit *>("line_pluse")->isVisibleTo(&page));
    }

    void continuousCircle()
    {
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(0);
        QSignalSpy circles(&page, &AreaMirrorCorrect::sendConsecutiveMarkCircle);
        page.findChild<QLineEdit *>("line_size")->setText("20");
        page.findChild<QLineEdit *>("line_speed")->setText("800");
        // A power past 100 % is refused by its field, not cut to 100.
        page.findChild<QLineEdit *>("line_power")->setText("150");
        {
            // The inner block ends the prepared reply before the second click, which must go
            // through without any box.
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
            page.findChild<QPushButton *>("CircleBtn")->click();
            QCOMPARE(answers.requests().size(), 1);
            QVERIFY2(answers.requests().first().text.contains(QStringLiteral("“150”")),
                     qPrintable(answers.requests().first().text));
            QCOMPARE(circles.count(), 0);
        }
        page.findChild<QLineEdit *>("line_power")->setText("100");
        page.findChild<QPushButton *>("CircleBtn")->click();
        QCOMPARE(circles.count(), 1);
        // The signal carries the item as a pointer; it still belongs to the page, so it is read
        // while the page exists.
        auto *item = circles.first().first().value<QGraphicsItem *>();
        QVERIFY(item);
        // A circle of the test size: 50 scene units per millimetre.
        QPainterPath expected;
        // 20 mm times 50 gives 1000 units. The comparison is with an item the facade builds from
        // the same ellipse, so whatever the item adds around its path is the same on both sides.
        expected.addEllipse(0, 0, 1000, 1000);
        QCOMPARE(item->boundingRect(), lens().exchange.quarvel->addScenePathItem(expected, false)->boundingRect());
        const MARK_PARAM param = lens().exchange.quarvel->getBaseParam(item);
        QCOMPARE(param.SPEED, 800.0);
        // The item stores the power as the device value for 100 %, not as the percentage typed.
        QCOMPARE(param.POWER_MIN, double(lens().powerMapping->getOriginalPower(0, 100)));
    }

    // Each click makes the next circle and frees the one before: the page
    // keeps one circle however often it is clicked, none once it goes, and
    // the canvas gets none of them.
    void continuousCirclesAreFreed()
    {
        QVERIFY(lens().connect());
        Quarvel *facade = lens().exchange.quarvel;
        // Counted before the first click, so items already on the canvas do not disturb the check
        // that no circle is added to it.
        const qsizetype onCanvas = facade->getGraphicsItems().size();
        auto page = std::make_unique<AreaMirrorCorrect>(0);
        QSignalSpy circles(page.get(), &AreaMirrorCorrect::sendConsecutiveMarkCircle);
        QList<QPointer<QObject>> made;
        for (int click = 1; click <= 5; ++click) {
            page->findChild<QPushButton *>("CircleBtn")->click();
            QCOMPARE(circles.count(), click);
            // QGraphicsItem is not a QObject, so the cast works only if the item's class derives
            // from both. It is needed because QPointer, which turns null when its object is
            // deleted, follows QObjects alone.
            auto *circle = dynamic_cast<QObject *>(circles.last().first().value<QGraphicsItem *>());
            QVERIFY(circle);
            made << QPointer<QObject>(circle);
            // Of all circles made so far one may be alive, and the next check makes sure it is the
            // newest: the item just handed out must not be the one freed.
            QCOMPARE(std::count_if(made.cbegin(), made.cend(), [](const QPointer<QObject> &p) { return !p.isNull(); }),
                     1);
            QVERIFY(made.last());
        }
        QCOMPARE(facade->getGraphicsItems().size(), onCanvas);
        // Destroying the page must also free the last circle, which no later click would replace.
        page.reset();
        for (const QPointer<QObject> &circle : std::as_const(made))
            QVERIFY(!circle);
    }

    void ratioButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("language");
        // The new scale is the old one times theoretical over measured length: 1 x 80 / 79.5 =
        // 1.00629, and in the next row 0.98 x 80 / 80.4 = 0.975124. The line carries six
        // significant digits.
        QTest::newRow("first lens, red X") << "btnRotiaX0" << "line_CF07" << "1.000000" << "79.5" << QByteArray("$CF07=1.00629") << 0;
        QTest::newRow("second lens, guide Y") << "btnRotiaY5" << "line_CF32" << "0.98" << "80.4" << QByteArray("$CF32=0.975124") << 0;
        // The scale as a French page shows it: its comma is read, not taken
        // for a scale of 0.
        QTest::newRow("french scale") << "btnRotiaX0" << "line_CF07" << "1,000000" << "79,5" << QByteArray("$CF07=1.00629") << 4;
    }
    void ratioButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QString, actual);
        QFETCH(QByteArray, sent);
        QFETCH(int, language);
        QVERIFY(lens().connect());
        // Set before the page is built so that its fields and the dialog use the language of the
        // row. The guard restores Chinese even when a check fails and leaves the function early,
        // as the locale would otherwise stay for later tests.
        applyLanguageLocale(language);
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        AreaMirrorCorrect page(0);
        page.findChild<QLineEdit *>(field)->setText(start);
        lens().clearSent();
        page.findChild<QPushButton *>(button)->click();
        // The click returns while the dialog is still open, so the test can find it as the active
        // modal window and fill it in.
        auto *dialog = qobject_cast<CalMirrorRotia *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("80"));
        dialog->findChild<QLineEdit *>("line_actual")->setText(actual);
        dialog->findChild<QPushButton *>("pushButton_accept")->click();
        QCOMPARE(lens().sentLines(), QList<QByteArray>{sent});
        // The dialog may close only after events have run, so the test waits; a modal window left
        // open would block the pages of later tests.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void cameraCorrectionHandsTheLensScales_data()
    {
        QTest::addColumn<int>("fm");
        QTest::addColumn<QString>("scales");
        QTest::addColumn<QString>("size");
        // The first lens takes its scales from $CF07 and $CF08 and its size from $FM01, the second
        // from $CF27, $CF28 and $FM11. The size 175.9 is cut to 175 for the camera window.
        QTest::newRow("first lens") << 0 << "setXYScale 1.5 1.25" << "SetFieldMirrorSize 110";
        QTest::newRow("second lens") << 1 << "setXYScale 0.5 0.75" << "SetFieldMirrorSize 175";
    }
    void cameraCorrectionHandsTheLensScales()
    {
        QFETCH(int, fm);
        QFETCH(QString, scales);
        QFETCH(QString, size);
        // $CF00 = 1 turns the swap on and $3 = 2 reverses Y alone, which is why the mirror call
        // below reads 1 0 1: swap, no X, Y.
        FieldLens::setParams({{"$CF07", "1.5"}, {"$CF08", "1.25"}, {"$CF27", "0.5"}, {"$CF28", "0.75"}, {"$FM01", "110"},
                              {"$FM11", "175.9"}, {"$CF00", "1"}, {"$3", "2"}, {"$LT00", "1"}, {"$VL", "0"}, {"$FUN0", "8"}});
        DeviceStatusMap.insert("fm", fm);
        QVERIFY(lens().connect());
        AreaMirrorCorrect page(fm);
        lens().clearSent();
        page.findChild<QPushButton *>("NinePointsBtn")->click();
        QCOMPARE(lens().sentLines(), QList<QByteArray>{"$VO=1"});
        // The order is part of the check: size, scales and light status are handed over before the
        // correction window opens, and the mirror settings follow it.
        QCOMPARE(lens().camera.calls, (QStringList{size, scales, "SetLightStatus 1 0", "OpenCorrectionWidget",
                                                   "setMirrorParams 1 0 1"}));
    }

    void writeRequestNeedsTheLink()
    {
        AreaMirrorCorrect page(0);
        Prompt::Answers answers({});
        // The camera window asks for the write by signal, so no button is pressed on the page.
        // With the link down the operator must be told that the correction was not saved.
        emit lens().camera.SendWriteCPSignal();
        QCOMPARE(messages(answers), QStringList{"设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!"});
        QVERIFY(lens().sentLines().isEmpty());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output has to be included here
// as well, after the class.
VELTRANE_TEST(TestAreaMirrorCorrect)
#include "tst_AreaMirrorCorrect.moc"

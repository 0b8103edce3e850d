/*
 * Drives the mirror panel and the advanced parameter panel through their child widgets and checks
 * what comes out: signals, messages, log lines and the values left in the fields. Most inputs come
 * from data rows that pair what the operator enters with the value sent or the exact refusal text.
 * Where a locale matters, it is set before the panel is built and put back by a scope guard. A
 * MessageLog has to be alive before a refusal can appear, because it answers the modal message.
 * Child widgets are looked up by object name, so these names must follow those in the panels.
 */
#include "correctionwindow/MirrorParamWidget.h"
#include "correctionwindow/VisCorAdvanceParamWidget.h"

#include <QCheckBox>
#include <QLocale>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include "TestWait.h"

#include "../galvomodel/LogCapture.h"
#include "GrabChecks.h"
#include "MessageLog.h"
#include "OperatorKeys.h"
#include "TestRegistry.h"

// Qt Test runs each private slot as a case and pairs a slot with the one of the same name plus
// "_data": the case then runs once for each row, with a fresh panel.
class TestCorrectionPanels : public QObject
{
    Q_OBJECT

    template <typename T> static T *child(QWidget *parent, const char *name)
    {
        // The result is null when no descendant has both this name and this type, and most callers
        // use it without a check.
        return parent->findChild<T *>(QLatin1String(name));
    }

private slots:
    // The controller's settings come in silently; nothing goes back out.
    void mirrorSettingsFromTheControllerEmitNothing()
    {
        MirrorParamWidget panel;
        QSignalSpy xy(&panel, &MirrorParamWidget::sendXY);
        QSignalSpy x(&panel, &MirrorParamWidget::sendX);
        QSignalSpy y(&panel, &MirrorParamWidget::sendY);
        // The order is XY, X, Y. X differs from its two neighbours, so a mix-up with either of
        // them fails the checks below.
        panel.setMirrorParams(true, false, true);
        QVERIFY(child<QCheckBox>(&panel, "checkBox_XY")->isChecked());
        QVERIFY(!child<QCheckBox>(&panel, "checkBox_X")->isChecked());
        QVERIFY(child<QCheckBox>(&panel, "checkBox_Y")->isChecked());
        QVERIFY(panel.isXYSwapped());
        // Counts cannot be negative, so a sum of 0 means that each of the three signals stayed
        // silent.
        QCOMPARE(xy.size() + x.size() + y.size(), 0);
    }

    void mirrorDirections_data()
    {
        // The first two columns say which boxes are clicked, the last two which sign each axis
        // must then have.
        QTest::addColumn<bool>("mirrorX");
        QTest::addColumn<bool>("mirrorY");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("neither") << false << false << 1 << 1;
        QTest::newRow("X only") << true << false << -1 << 1;
        QTest::newRow("Y only") << false << true << 1 << -1;
        QTest::newRow("both") << true << true << -1 << -1;
    }
    // The operator's clicks leave as signals carrying the new state.
    void mirrorDirections()
    {
        QFETCH(bool, mirrorX);
        QFETCH(bool, mirrorY);
        QFETCH(int, x);
        QFETCH(int, y);
        MirrorParamWidget panel;
        QSignalSpy sentX(&panel, &MirrorParamWidget::sendX);
        QSignalSpy sentY(&panel, &MirrorParamWidget::sendY);
        // click() takes the operator's path, unlike setMirrorParams, so the box toggles from its
        // unchecked start and the signal must go out once.
        if (mirrorX)
            child<QCheckBox>(&panel, "checkBox_X")->click();
        if (mirrorY)
            child<QCheckBox>(&panel, "checkBox_Y")->click();
        QCOMPARE(panel.directionCoefficients(), qMakePair(x, y));
        QCOMPARE(sentX.size(), mirrorX ? 1 : 0);
        QCOMPARE(sentY.size(), mirrorY ? 1 : 0);
        // A failed QCOMPARE leaves the function, so first() is reached only when the spy holds a
        // signal.
        if (mirrorX)
            QCOMPARE(sentX.first().first().toBool(), true);
        // Two clicks bring the box back to its start, which shows that the swap follows the box
        // both ways and does not stick once set.
        child<QCheckBox>(&panel, "checkBox_XY")->click();
        child<QCheckBox>(&panel, "checkBox_XY")->click();
        QVERIFY(!panel.isXYSwapped());
    }

    // The test figure's size typed with keys in the locale of the program's
    // language and marked with "标刻测试图形" (which commits what is typed):
    // the signal the program marks from carries exactly that size, or, after
    // a message naming field and range, nothing is sent.
    void mirrorTestPatternSize_data()
    {
        // Each row fills either "sent" or "refusal": an accepted size has an empty refusal, a
        // refused one has -1.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sent"); // -1: nothing sent
        QTest::addColumn<QString>("refusal");
        const QString range = QStringLiteral("> 0 … 2000 mm");
        // Full-width digits count as a number: the field keeps them as typed, and the signal
        // carries 120.
        QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("１２０") << 120 << QString();
        QTest::newRow("French") << "fr_FR" << "150" << 150 << QString();
        QTest::newRow("default") << "zh_CN" << "100" << 100 << QString();
        QTest::newRow("low end") << "zh_CN" << "1" << 1 << QString();
        QTest::newRow("high end") << "zh_CN" << "2000" << 2000 << QString();
        // A figure of no size once went out as 0.
        QTest::newRow("zero") << "zh_CN" << "0" << -1
                              << QStringLiteral("标刻图形大小：“0”不在允许范围 %1 内").arg(range);
        QTest::newRow("beyond") << "zh_CN" << "2001" << -1
                                << QStringLiteral("标刻图形大小：“2001”不在允许范围 %1 内").arg(range);
        // This is more than a 32-bit int can hold (2147483647). It must still be reported as out
        // of range, with all its digits, and not wrap or pass for something that is no number.
        QTest::newRow("beyond int") << "zh_CN" << "99999999999" << -1
                                    << QStringLiteral("标刻图形大小：“99999999999”不在允许范围 %1 内").arg(range);
        // The comma is the decimal sign in French, so this is a proper number, twelve and a half,
        // and the message must ask for a whole number instead of calling it no number.
        QTest::newRow("French comma") << "fr_FR" << "12,5" << -1
                                      << QStringLiteral("标刻图形大小：“12,5”必须是整数（允许范围 %1）").arg(range);
        QTest::newRow("empty") << "zh_CN" << "" << -1
                               << QStringLiteral("标刻图形大小：未填写数值（允许范围 %1）").arg(range);
        // The field once dropped the letter and sent 12.
        QTest::newRow("not a number") << "zh_CN" << "1a2" << -1
                                      << QStringLiteral("标刻图形大小：“1a2”不是数字（允许范围 %1）").arg(range);
    }
    void mirrorTestPatternSize()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, sent);
        QFETCH(QString, refusal);
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before setDefault. The guard below puts it back even when a failed check returns early,
        // and later cases do not inherit this row's language.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        // Needed before the click below, since a refusal opens a modal message that would
        // otherwise wait for somebody to close it.
        MessageLog messages;
        MirrorParamWidget panel;
        QSignalSpy marked(&panel, &MirrorParamWidget::sendMarkTestImg);
        auto *edit = child<QLineEdit>(&panel, "lineEdit");
        QCOMPARE(edit->text(), QStringLiteral("100"));
        retypeAsOperator(edit, text);
        // The field must hold the text unchanged, wrong characters included. If it filtered them,
        // "1a2" would become another number and the refusal could not quote what was typed.
        QCOMPARE(edit->text(), text);
        // No Return key comes first, so the button itself has to commit the typed text.
        QTest::mouseClick(child<QPushButton>(&panel, "MarkTestBtn"), Qt::LeftButton);
        if (sent < 0) {
            QCOMPARE(marked.size(), 0);
            // Comparing the whole list also proves that there was exactly one message, not one
            // from the field and another from the button.
            QCOMPARE(messages.texts, QStringList {refusal});
        } else {
            QCOMPARE(marked.size(), 1);
            QCOMPARE(marked.first().first().toInt(), sent);
            QCOMPARE(messages.texts, QStringList {});
        }
    }

    // The picture fills the laid-out label even before the first showing.
    void mirrorPatternPictureFitsTheLabel()
    {
        MirrorParamWidget panel;
        panel.showPatternPicture();
        auto *label = child<QLabel>(&panel, "label");
        const QPixmap picture = label->pixmap();
        QVERIFY(!picture.isNull());
        // One side reaching the label is enough, as the picture may have another shape than the
        // label. The 1 px leaves room for rounding.
        QVERIFY2(picture.height() >= label->height() - 1 || picture.width() >= label->width() - 1,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(label->width())
                                .arg(label->height())));
        // The check above is relative and would also pass for a tiny picture in a tiny label. This
        // bound fails if the label had no proper size yet when the picture was made.
        QVERIFY2(picture.height() > 150,
                 qPrintable(QStringLiteral("%1 in %2").arg(picture.height()).arg(label->height())));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        keepGrab(panel.grab().toImage(), QStringLiteral("mirror-panel"));
        QVERIFY(panel.width() <= 470 && panel.height() <= 470);
        child<QPushButton>(&panel, "OKBtn")->click();
        QVERIFY(!panel.isVisible());
    }

    // Sliders land on odd values only; an even one snaps to the odd below.
    void advancedSlidersStayOdd_data()
    {
        // "dragged" is the value given to the slider, "kept" the one that must remain, and
        // "logged" tells whether a correction is reported.
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("dragged");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("logged");
        QTest::newRow("block size 20") << "BlockSize" << 20 << 19 << true;
        QTest::newRow("block size top") << "BlockSize" << 51 << 51 << false;
        // The slider's own range raises 1 to its minimum of 3 first. That is already odd, so
        // nothing is corrected or logged.
        QTest::newRow("blur below range") << "BlurSize" << 1 << 3 << false;
        QTest::newRow("opening 30") << "morph_open" << 30 << 29 << true;
        QTest::newRow("closing 4") << "morph_close" << 4 << 3 << true;
        QTest::newRow("closing 11") << "morph_close" << 11 << 11 << false;
    }
    void advancedSlidersStayOdd()
    {
        QFETCH(QString, slider);
        QFETCH(int, dragged);
        QFETCH(int, kept);
        QFETCH(bool, logged);
        VisCorAdvanceParamWidget panel;
        // The slider and its field share a stem: "BlurSize" gives "BlurSize_Slider" and
        // "lineEdit_BlurSize". Both are checked before use, as a wrong stem gives null.
        auto *bar = panel.findChild<QSlider *>(slider + QStringLiteral("_Slider"));
        auto *edit = panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_") + slider);
        QVERIFY(bar && edit);
        // Started after the panel is built, so that only lines logged by the change below are
        // counted.
        LogCapture log;
        bar->setValue(dragged);
        // One drag gives at most one line, even though the slider is moved a second time when it
        // snaps from, say, 20 to 19.
        QCOMPARE(log.count(QStringLiteral("调整为奇数:")), logged ? 1 : 0);
        if (logged)
            QVERIFY2(log.contains(QStringLiteral("调整为奇数: %1").arg(kept)), qPrintable(log.all()));
        QCOMPARE(bar->value(), kept);
        QCOMPARE(edit->text(), QString::number(kept));
        // The members are copied here, after the change, so the map holds the new values. Slider,
        // field and member must all agree, because the panel keeps the size in all three.
        const QHash<QString, int> members{{QStringLiteral("BlockSize"), panel.BlockSize},
                                          {QStringLiteral("BlurSize"), panel.BlurSize},
                                          {QStringLiteral("morph_open"), panel.morph_open},
                                          {QStringLiteral("morph_close"), panel.morph_close}};
        QCOMPARE(members.value(slider), kept);
    }

    // A size typed with keys and confirmed is taken as typed, or refused
    // naming the rule; OK then sends exactly what the fields show, never a
    // neighbour of what was typed.
    void advancedTypedValues_data()
    {
        // "row" is the stem of the widget names. A "taken" of 0 can stand for a refusal because
        // the smallest size allowed is 3.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("taken"); // 0: refused
        QTest::addColumn<QString>("refusal");
        const QString close = QStringLiteral("闭运算：");
        QTest::newRow("Chinese") << "morph_close"
                                 << "zh_CN" << QStringLiteral("７") << 7 << QString();
        QTest::newRow("French") << "BlurSize"
                                << "fr_FR"
                                << "15" << 15 << QString();
        QTest::newRow("low end") << "morph_close"
                                 << "zh_CN"
                                 << "3" << 3 << QString();
        QTest::newRow("high end") << "morph_close"
                                  << "zh_CN"
                                  << "11" << 11 << QString();
        QTest::newRow("block size high end") << "BlockSize"
                                             << "zh_CN"
                                             << "51" << 51 << QString();
        QTest::newRow("opening high end") << "morph_open"
                                          << "fr_FR"
                                          << "31" << 31 << QString();
        QTest::newRow("below") << "morph_close"
                               << "zh_CN"
                               << "1" << 0 << close + QStringLiteral("“1”不在允许范围 3 … 11 内");
        QTest::newRow("beyond") << "morph_close"
                                << "zh_CN"
                                << "13" << 0 << close + QStringLiteral("“13”不在允许范围 3 … 11 内");
        // Typing is stricter than dragging: the slider turns 20 into 19, while a typed 20 is
        // refused so that the operator does not get a size he did not ask for.
        QTest::newRow("even") << "BlockSize"
                              << "zh_CN"
                              << "20" << 0 << QStringLiteral("自适应阈值：“20”必须是奇数（允许范围 3 … 51 内的奇数）");
        // The number is not whole, and that is the rule the message names, although 7,5 lies
        // inside the range.
        QTest::newRow("French comma") << "BlurSize"
                                      << "fr_FR"
                                      << "7,5" << 0 << QStringLiteral("高斯模糊：“7,5”必须是整数（允许范围 3 … 21）");
        QTest::newRow("empty") << "morph_close"
                               << "zh_CN"
                               << "" << 0 << close + QStringLiteral("未填写数值（允许范围 3 … 11）");
        QTest::newRow("not a number") << "morph_close"
                                      << "zh_CN"
                                      << "x" << 0 << close + QStringLiteral("“x”不是数字（允许范围 3 … 11）");
    }
    void advancedTypedValues()
    {
        QFETCH(QString, row);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(int, taken);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        MessageLog messages;
        VisCorAdvanceParamWidget panel;
        QSignalSpy sent(&panel, &VisCorAdvanceParamWidget::sendParam);
        // The panel has to be on screen for the field to take the keyboard focus before the
        // typing.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto *bar = panel.findChild<QSlider *>(row + QStringLiteral("_Slider"));
        auto *edit = panel.findChild<QLineEdit *>(QStringLiteral("lineEdit_") + row);
        QVERIFY(bar && edit);
        // Read before typing, because a refusal must leave exactly this value in force.
        const int before = bar->value();
        edit->setFocus();
        retypeAsOperator(edit, typed);
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // Checked right after Return and before OK, so the message is known to come from
        // confirming the field.
        QCOMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        const int inForce = taken ? taken : before;
        QCOMPARE(bar->value(), inForce);
        // The field is rewritten in both cases: a refused text gives way to the old value, and an
        // accepted full-width digit appears as the plain "7".
        QCOMPARE(edit->text(), QString::number(inForce));

        // After a refusal the field shows a valid value again, so OK sends in every row.
        QTest::mouseClick(child<QPushButton>(&panel, "OKBtn"), Qt::LeftButton);
        QCOMPARE(sent.size(), 1);
        // These are the panel's starting values in the order of the signal's arguments. Only the
        // tested one is replaced: typing 15 for BlurSize gives 19, 15, 21, 3, so a change that
        // spills over into a neighbour is caught.
        QList<QVariant> expected{19, 11, 21, 3}; // BlockSize, BlurSize, morph_open, morph_close
        const QStringList order{"BlockSize", "BlurSize", "morph_open", "morph_close"};
        expected[order.indexOf(row)] = inForce;
        QCOMPARE(sent.first(), expected);
    }

    // A size typed and not confirmed is committed by OK: refused, the panel
    // stays open and nothing is sent.
    void advancedOkCommitsTheTypedSize()
    {
        MessageLog messages;
        VisCorAdvanceParamWidget panel;
        QSignalSpy sent(&panel, &VisCorAdvanceParamWidget::sendParam);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto *edit = child<QLineEdit>(&panel, "lineEdit_BlurSize");
        // 12 lies within 3 … 21 but is even. Return is not pressed, so the text is still
        // uncommitted when OK is clicked.
        retypeAsOperator(edit, QStringLiteral("12"));
        // click() moves no keyboard focus by itself, so OK has to commit the text instead of
        // relying on the field losing the focus.
        child<QPushButton>(&panel, "OKBtn")->click();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("高斯模糊：“12”必须是奇数（允许范围 3 … 21 内的奇数）")});
        QCOMPARE(sent.size(), 0);
        QVERIFY(panel.isVisible());
        // The refused size must not have reached the member either, which still holds the starting
        // value.
        QCOMPARE(panel.BlurSize, 11);

        // The same open panel must accept a second try; the earlier refusal may leave nothing
        // behind that blocks OK.
        retypeAsOperator(edit, QStringLiteral("13"));
        child<QPushButton>(&panel, "OKBtn")->click();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first(), (QList<QVariant>{19, 13, 21, 3}));
        // A size committed by OK also moves the slider, which keeps the two controls in step.
        QCOMPARE(child<QSlider>(&panel, "BlurSize_Slider")->value(), 13);
    }

    // Only OK hands the values on; closing by the frame keeps them back.
    void advancedOkSendsTheValues()
    {
        VisCorAdvanceParamWidget panel;
        QSignalSpy sent(&panel, &VisCorAdvanceParamWidget::sendParam);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        keepGrab(panel.grab().toImage(), QStringLiteral("advanced-panel"));
        child<QPushButton>(&panel, "OKBtn")->click();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first(), (QList<QVariant>{19, 11, 21, 3}));
        QVERIFY(!panel.isVisible());

        // The same panel is shown again, so the counts below go on from the one signal already
        // sent.
        panel.show();
        child<QSlider>(&panel, "BlurSize_Slider")->setValue(15);
        panel.close();
        QCOMPARE(sent.size(), 1);
        // Closing by the frame sends nothing but does not reset the panel either: the 15 set
        // before is still there and goes out with the next OK.
        panel.show();
        child<QPushButton>(&panel, "OKBtn")->click();
        QCOMPARE(sent.last(), (QList<QVariant>{19, 15, 21, 3}));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included below
// it, or the program does not link.
VELTRANE_TEST(TestCorrectionPanels)
#include "tst_CorrectionPanels.moc"

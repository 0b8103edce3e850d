/*
 * Checks how a value entered in a parameter field reaches the controller and the shared map
 * CommonApi::GlobaDevParam. The field tests open the link where their row needs it, set the map,
 * and then build a small page whose fields are filled and wired from that map. They act as a user
 * would, by signals, keys or focus changes, and compare the lines the simulator received and the
 * map's final values. A refused value has to leave both the wire and the map alone.
 */
#include "DevicePagesFixture.h"

#include "Device/ComNetwork.h"
#include "Device/CommandGate.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DeviceParamRanges.h"
#include "GeneralWidget/Prompt.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QLocale>
#include <QScopeGuard>
#include <QLineEdit>
#include <QSlider>
#include "TestWait.h"
#include <QVBoxLayout>

#include "TestRegistry.h"

namespace {

// A page of three line edits: a parameter field and two that are none.
class FieldPage : public QWidget
{
public:
    // The object names decide everything here: the wiring works by name, and a name counts as a
    // parameter only when its single underscore is followed by a code, so pulses_M502 stands for
    // $M502 and free_Q7 for $Q7. The checkbox gets no name and is handed to the bit functions by
    // pointer.
    FieldPage()
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"pulses_M502", "plain", "two_under_scores", "free_Q7"}) {
            auto *edit = new QLineEdit;
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        bit = new QCheckBox(QStringLiteral("bit 3"));
        layout->addWidget(bit);
        fields = new DeviceParamFields(this);
    }
    // Null for a name that is not on the page, so callers use only the names created above.
    QLineEdit *edit(const char *name) const { return findChild<QLineEdit *>(QLatin1String(name)); }

    QCheckBox *bit = nullptr;
    DeviceParamFields *fields = nullptr;
};

} // namespace

class TestDeviceParamFields : public QObject
{
    Q_OBJECT
private slots:
    void init() { pages().reset(); }

    void codes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("field") << "pulses_M502" << "M502";
        QTest::newRow("no underscore") << "plain" << "";
        QTest::newRow("two underscores") << "a_b_M1" << "";
        // One underscore is not enough: with nothing after it there is no code, and the name is
        // treated like "plain".
        QTest::newRow("empty code part") << "line_" << "";
    }
    void codes()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(DeviceParamFields::codeOf(name), code);
    }

    // What finishing a field sends and records, the map starting with
    // "$M502" = "800" and "$130" = "150" (the facade's work area shows that
    // the whole map was handed over).
    void commit_data()
    {
        // The stored column is the map's value after the commit, and pushed says whether the
        // facade took its work area from the map, which it does only when a value was accepted.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("pushed");
        QTest::newRow("value") << "pulses_M502" << "1600" << true << QList<QByteArray>{"$M502=1600"}
                               << QVariant("1600") << true;
        // A parameter without a range takes any plain number, and nothing
        // else: the controller reads numbers only.
        QTest::newRow("number, no range")
            << "free_Q7"
            << "-12.5" << true << QList<QByteArray>{"$Q7=-12.5"} << QVariant("-12.5") << true;
        QTest::newRow("emptied, no range") << "free_Q7"
                                           << "" << true << QList<QByteArray>{} << QVariant("800") << false;
        QTest::newRow("text with =, no range") << "free_Q7"
                                               << "1=2" << true << QList<QByteArray>{} << QVariant("800") << false;
        // A leading zero is read as the decimal it is, and sent without it:
        // the controller would read it as octal.
        QTest::newRow("leading zero, ranged") << "pulses_M502"
                                              << "01600" << true << QList<QByteArray>{"$M502=1600"} << QVariant("1600")
                                              << true;
        // Pulses per revolution must be a number above 0.
        QTest::newRow("emptied, ranged") << "pulses_M502" << "" << true << QList<QByteArray>{} << QVariant("800")
                                         << false;
        QTest::newRow("text with =, ranged") << "pulses_M502" << "1=2" << true << QList<QByteArray>{}
                                             << QVariant("800") << false;
        QTest::newRow("unchanged") << "pulses_M502" << "800" << true << QList<QByteArray>{} << QVariant("800")
                                   << false;
        // Sent raw, this text would become two commands, 16 for $M502 and a second line setting
        // $M503.
        QTest::newRow("line break inside") << "pulses_M502" << "16\r\n$M503=1" << true << QList<QByteArray>{}
                                           << QVariant("800") << false;
        QTest::newRow("link down") << "pulses_M502" << "1600" << false << QList<QByteArray>{} << QVariant("800")
                                   << false;
        // Neither this name nor the next yields a code, so 1600 is neither sent nor refused with a
        // box.
        QTest::newRow("no underscore") << "plain" << "1600" << true << QList<QByteArray>{} << QVariant("800") << false;
        QTest::newRow("two underscores") << "two_under_scores" << "1600" << true << QList<QByteArray>{}
                                         << QVariant("800") << false;
    }
    void commit()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, linkUp);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QVariant, stored);
        QFETCH(bool, pushed);
        if (linkUp)
            QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M502", "800"}, {"$Q7", "800"}, {"$130", "150"}};
        // Starts away from 150, so that a push of the map is visible: 150 after an accepted value,
        // 110 when nothing was pushed.
        pages().exchange.quarvel->setSceneSize(110);

        FieldPage page;
        page.fields->fillAndWire(CommonApi::GlobaDevParam);
        QCOMPARE(page.edit("pulses_M502")->text(), QStringLiteral("800"));
        QCOMPARE(page.edit("plain")->property("noinput"), QVariant(true));
        QLineEdit *edit = page.findChild<QLineEdit *>(field);
        edit->setText(text);
        // Must exist before the signal, because the refusal box is raised while editingFinished is
        // handled. One answer is enough, as the second signal finds the field back at 800 and asks
        // nothing.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        emit edit->editingFinished();
        // A second signal of the same change sends nothing more.
        emit edit->editingFinished();

        QCOMPARE(pages().sentLines(), sent);
        const QString code = DeviceParamFields::codeOf(field);
        // For a name without a code the lookup falls back to $M502, so those rows check that 1600
        // did not land there.
        QCOMPARE(CommonApi::GlobaDevParam.value(QLatin1Char('$') + (code.isEmpty() ? QStringLiteral("M502") : code)),
                 stored);
        QCOMPARE(pages().exchange.quarvel->getSceneSize(), pushed ? 150 : 110);
        // A value out of its range, or one the controller would not read as
        // the number shown, is refused on screen; the field then shows what
        // the controller holds.
        const bool refused = linkUp && !code.isEmpty() && sent.isEmpty() && text != "800" && !text.contains('\r');
        // A box is due only with the link up, for a real parameter, when nothing was sent and the
        // text was neither the old value nor one with a line break; the link-down and line-break
        // rows stay silent.
        QCOMPARE(answers.requests().size(), refused ? 1 : 0);
        if (refused) {
            QVERIFY2(answers.requests().first().text.contains(QLatin1Char('$') + code),
                     qPrintable(answers.requests().first().text));
            QCOMPARE(edit->text(), QStringLiteral("800"));
        }
    }

    // A field goes out once per change: leaving it unchanged sends
    // nothing, leaving it edited sends it once, and Return followed by
    // leaving it sends it once. Another window's line edit losing the focus
    // re-runs nothing here.
    void focusResend_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressReturn");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("unchanged") << "" << false << QList<QByteArray>{};
        QTest::newRow("edited") << "5" << false << QList<QByteArray>{"$M502=16005"};
        QTest::newRow("edited, Return, then left") << "5" << true << QList<QByteArray>{"$M502=16005"};
        QTest::newRow("unchanged, Return, then left") << "" << true << QList<QByteArray>{};
    }
    void focusResend()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pressReturn);
        QFETCH(QList<QByteArray>, sent);
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M502", "1600"}};
        FieldPage page;
        page.fields->fillAndWire(CommonApi::GlobaDevParam);
        page.fields->enableFocusResend();
        page.show();
        page.activateWindow();
        // Focus events reach the fields only in an active window, hence the wait before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QLineEdit *field = page.edit("pulses_M502");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // End puts the cursor behind the old text, so typing 5 turns 1600 into 16005 rather than
        // replacing it; an empty string types nothing.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, typed);
        if (pressReturn)
            QTest::keyClick(field, Qt::Key_Return);
        // Moving the focus to a field without a code finishes the first one without adding a line
        // of its own.
        page.edit("plain")->setFocus();
        QTRY_VERIFY(page.edit("plain")->hasFocus());
        // Back and away again: the change went out already.
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        page.edit("plain")->setFocus();
        QTRY_VERIFY(page.edit("plain")->hasFocus());
        QCOMPARE(pages().sentLines(), sent);
    }
    void otherWindowsFieldsAreLeftAlone()
    {
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$M502", "1600"}};
        FieldPage page;
        page.fields->fillAndWire(CommonApi::GlobaDevParam);
        page.fields->enableFocusResend();
        FieldPage other; // another window with a field of the same name
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        int commits = 0;
        // This field is neither wired nor given the resend, so a count above 0 would mean that the
        // other page's resend had made it report an edit.
        connect(other.edit("pulses_M502"), &QLineEdit::editingFinished, this, [&commits] { ++commits; });
        other.edit("pulses_M502")->setFocus();
        QTRY_VERIFY(other.edit("pulses_M502")->hasFocus());
        other.edit("plain")->setFocus();
        QTRY_VERIFY(other.edit("plain")->hasFocus());
        QCOMPARE(commits, 0);
        QCOMPARE(pages().sentLines(), QList<QByteArray>{});
    }

    // A bit switch keeps the other bits; a missing or non-numeric setting
    // counts as 0; with the link down nothing changes and the box goes back.
    void bitSwitch_data()
    {
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QVariant>("after");
        // 5 is 0101 in binary; bit 3 is worth 8, so setting it gives 1101, which is 13, with bits
        // 0 and 2 kept.
        QTest::newRow("set bit 3") << QVariant("5") << true << true << QList<QByteArray>{"$FUN2=13"} << QVariant("13");
        QTest::newRow("clear bit 3") << QVariant("15") << true << false << QList<QByteArray>{"$FUN2=7"} << QVariant("7");
        QTest::newRow("missing") << QVariant() << true << true << QList<QByteArray>{"$FUN2=8"} << QVariant("8");
        QTest::newRow("not a number") << QVariant("x7") << true << true << QList<QByteArray>{"$FUN2=8"} << QVariant("8");
        QTest::newRow("link down") << QVariant("5") << false << true << QList<QByteArray>{} << QVariant("5");
    }
    void bitSwitch()
    {
        QFETCH(QVariant, before);
        QFETCH(bool, linkUp);
        QFETCH(bool, check);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QVariant, after);
        if (linkUp)
            QVERIFY(pages().connect());
        CommonApi::GlobaDevParam.clear();
        // An invalid QVariant means the map gets no entry at all, which is a different case from
        // an entry that is not a number.
        if (before.isValid())
            CommonApi::GlobaDevParam.insert("$FUN2", before);
        FieldPage page;
        DeviceParamFields::showBit(page.bit, "FUN2", 3);
        // Taken before the box is switched, since this is the state it has to return to when the
        // link is down.
        const bool shown = page.bit->isChecked();
        // setChecked() plays the user's click, which has already changed the box by the time
        // commitBit() runs; the commit itself must undo it when nothing can be sent.
        page.bit->setChecked(check);
        DeviceParamFields::commitBit(page.bit, "FUN2", 3, check);
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(CommonApi::GlobaDevParam.value("$FUN2"), after);
        QCOMPARE(page.bit->isChecked(), linkUp ? check : shown);
    }

    void sliderGoesBackWhenTheLinkIsDown()
    {
        CommonApi::GlobaDevParam = {{"$LT01", "40"}};
        QSlider slider;
        slider.setRange(0, 255);
        // The slider already stands at the dragged value; a commit that cannot be sent returns
        // false and puts it back to the 40 in the map.
        slider.setValue(200);
        QVERIFY(!DeviceParamFields::commitSlider(&slider, "LT01", 200));
        QCOMPARE(slider.value(), 40);
        QCOMPARE(CommonApi::GlobaDevParam.value("$LT01"), QVariant("40"));
    }

    void login_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("no controller yet") << "";
        QTest::newRow("controller") << "VK20240001";
    }
    void login()
    {
        QFETCH(QString, id);
        QVERIFY(pages().connect());
        ConnectedDevice.ID = id;
        DeviceParamFields::sendLogin();
        // An empty ID makes the expected list empty: no login line may go out, not even one with
        // an empty ID.
        const QList<QByteArray> expected = id.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{pages().loginLine(id)};
        QCOMPARE(pages().sentLines(), expected);
        if (!id.isEmpty())
            QVERIFY(expected.first().startsWith("$LI="));
    }

    // A field keeps every character typed and is read, when finished, in
    // the locale of the program's language; what goes out is the plain
    // decimal the controller reads, or nothing, with a box.
    void typedInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("French comma") << "fr_FR" << "12,5" << QList<QByteArray>{"$Q7=12.5"};
        QTest::newRow("French point") << "fr_FR" << "7.5" << QList<QByteArray>{"$Q7=7.5"};
        QTest::newRow("German comma") << "de_DE" << "-0,25" << QList<QByteArray>{"$Q7=-0.25"};
        // In German the point groups thousands, so this could mean 1234 or 1.234; it is refused
        // rather than guessed. The French point above is accepted, since it is not a group mark
        // there.
        QTest::newRow("German group, unclear") << "de_DE" << "1.234" << QList<QByteArray>{};
        QTest::newRow("Chinese seven decimals") << "zh_CN" << "1.1234567" << QList<QByteArray>{"$Q7=1.1234567"};
        QTest::newRow("letters kept, refused") << "zh_CN" << "12a" << QList<QByteArray>{};
        QTest::newRow("hexadecimal") << "zh_CN" << "0x10" << QList<QByteArray>{};
        QTest::newRow("exponent") << "en_US" << "1e3" << QList<QByteArray>{};
    }
    void typedInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QList<QByteArray>, sent);
        // A default-constructed QLocale copies the current default, so it has to be taken before
        // setDefault().
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        // A guard rather than a last line, because a failing QVERIFY or QCOMPARE returns at once
        // and the language would leak into later tests.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QVERIFY(pages().connect());
        CommonApi::GlobaDevParam = {{"$Q7", "800"}};
        FieldPage page;
        page.fields->fillAndWire(CommonApi::GlobaDevParam);
        QLineEdit *edit = page.edit("free_Q7");
        DeviceParamFields::prepareNumberField(edit);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(pages().sentLines(), sent);
        QCOMPARE(answers.requests().size(), sent.isEmpty() ? 1 : 0);
        // mid(4) skips the four characters of $Q7=, so the line $Q7=12.5 requires 12.5 in the map:
        // what is stored is the plain form sent, not the text typed.
        QCOMPARE(CommonApi::GlobaDevParam.value("$Q7").toString(),
                 sent.isEmpty() ? QStringLiteral("800") : QString::fromLatin1(sent.first().mid(4)));
    }

private:
    static DevicePages &pages() { return DevicePages::instance(); }
};

VELTRANE_TEST(TestDeviceParamFields)
#include "tst_DeviceParamFields.moc"

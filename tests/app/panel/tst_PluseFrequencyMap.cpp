/*
 * Checks the pulse-width to frequency table, its set dialog and the packing of a row into one
 * 32-bit number, against a simulated controller. Rows reach the table either through the $MP
 * parameters, where $MP00 holds the count and $MP01 onwards one packed row each, or through the
 * dialog, whose answers are armed before the slot that opens it is called. The tests then read the
 * outcome in the table's rows, in its modified mark and in the command lines the simulator
 * received. The fixture, the parameter map and the settings file are shared between tests, so each
 * test starts by clearing what the previous one left.
 */
#include "ExchangeFixture.h"

#include "AppTranslation.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/PluseFreqSetDialog.h"
#include "Device/PluseFrequencyMap.h"
#include "GeneralWidget/Prompt.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Takes the frequencies as text because a row can hold the words for continuous mode, or nothing,
// in place of a number.
PulseFreqRow row(int number, int width, const QString &current, const QString &maximum)
{
    return PulseFreqRow{number, width, current, maximum};
}

// Loads rows into the table the way the controller's dump does.
void loadRows(PluseFrequencyMap &table, const QList<PulseFreqRow> &rows)
{
    // The count goes under $MP00 and must match the rows that follow, since reloadFromDevice reads
    // the parameters and not this list.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$MP00"), QString::number(rows.size()));
    // Keys are one-based and padded to two digits, so index 0 becomes $MP01 and index 11 becomes
    // $MP12. A row's own number is not part of the packed value; after loading, its position
    // decides the number.
    for (int i = 0; i < rows.size(); ++i)
        CommonApi::GlobaDevParam.insert(QStringLiteral("$MP%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                        QString::number(rows.at(i).packed()));
    table.reloadFromDevice();
}

// Answers the next set dialog with the three fields and OK.
void answerSetDialog(const QString &width, const QString &current, const QString &maximum)
{
    // Has to be called before the slot that opens the dialog. The lambda captures by copy because
    // this function has returned, and its arguments may be gone, by the time the dialog appears.
    answerNextModal("PluseFreqSetDialog", [=](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_pluse"))->setText(width);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_curFreq"))->setText(current);
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_maxFreq"))->setText(maximum);
        // Clicking the real button runs the dialog's own checks, so the three values must be
        // acceptable ones or the dialog stays open.
        dialog->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
    });
}

// Reduces the table to its pulse widths in row order, which is enough to show where a row was
// inserted.
QList<int> widths(const PluseFrequencyMap &table)
{
    QList<int> list;
    for (const PulseFreqRow &r : table.rows())
        list << r.pulseWidth;
    return list;
}
} // namespace

// Q_OBJECT in a .cpp file needs the moc output included after the class, which is why the file
// ends with that include. QtTest runs each private slot as a test and pairs a slot with its _data
// twin by name.
class TestPluseFrequencyMap : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row. Removing the file makes defaultFile start without
    // one, so the values it finds must have been written by the table itself.
    void init()
    {
        fixture().reset();
        QFile::remove(PluseFrequencyMap::filePath());
    }

    void packing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<quint32>("packed");
        QTest::addColumn<bool>("fits");
        // The width sits in bits 0 to 9, the reduced frequency in bits 10 to 21 and a tenth of the
        // maximum in bits 22 to 31. Here 2 + 1800 * 1024 + 800 * 4194304 gives 3357286402.
        QTest::newRow("2 ns 1800 8000") << 2 << "1800" << "8000" << quint32(3357286402u) << true;
        // Text that is no number packs as zero, so only the width of 1 remains.
        QTest::newRow("continuous mode") << 1 << QStringLiteral("连续模式") << "" << quint32(1) << true;
        // 10239 fits because it is divided by ten first: 1023 fills the top ten bits, and with the
        // other two fields full every bit is set.
        QTest::newRow("field limits") << 1023 << "4095" << "10239" << quint32(0xFFFFFFFFu) << true;
        QTest::newRow("width too large") << 1024 << "0" << "0" << quint32(1024) << false;
        QTest::newRow("reduced too large") << 1 << "4096" << "0" << quint32((4096u << 10) | 1u) << false;
        // 10240 / 10 is 1024, one more than ten bits can hold. The packed column of the rows that
        // do not fit is never compared.
        QTest::newRow("maximum too large") << 1 << "0" << "10240" << quint32(1) << false;
    }
    void packing()
    {
        QFETCH(int, width);
        QFETCH(QString, current);
        QFETCH(QString, maximum);
        QFETCH(quint32, packed);
        QFETCH(bool, fits);
        const PulseFreqRow r = row(1, width, current, maximum);
        QCOMPARE(r.fitsPacking(), fits);
        if (!fits)
            return;
        QCOMPARE(r.packed(), packed);
        // The number 4 is passed in, as the packed value carries none.
        const PulseFreqRow back = PulseFreqRow::unpack(packed, 4);
        QCOMPARE(back.number, 4);
        QCOMPARE(back.pulseWidth, width);
        QCOMPARE(back.currentFreq, QString::number(current.toInt()));
        // The last digit of the maximum is lost in packing, so 10239 comes back as 10230. Words
        // and empty text come back as 0.
        QCOMPARE(back.maxFreq, QString::number(maximum.toInt() / 10 * 10));
    }

    void lookups()
    {
        PluseFrequencyMap table;
        int low = 0, high = 0;
        // Zero stands for no row, as an empty table has no width to offer.
        QCOMPARE(table.findClosestPulseWidth(15), 0);
        // An empty table offers the widths its ten bits hold, no wider.
        table.getPulseWidthRange(low, high);
        QCOMPARE(low, 1);
        QCOMPARE(high, PulseFreqRow::MaxPulseWidth);

        loadRows(table, {row(1, 10, "500", "8000"), row(2, 20, "330", "4000")});
        // 15 is equally far from 10 and 20, and the larger width wins the tie; 14 is nearer to 10.
        QCOMPARE(table.findClosestPulseWidth(15), 20);
        QCOMPARE(table.findClosestPulseWidth(14), 10);
        QCOMPARE(table.findClosestPulseWidth(0), 10);
        QCOMPARE(table.findClosestPulseWidth(1000), 20);
        QString current = QStringLiteral("untouched"), maximum = QStringLiteral("untouched");
        // Unlike the closest-width search, this lookup wants an exact width. On a miss it returns
        // false and leaves both outputs as they were.
        QVERIFY(!table.getFrequencyByPulseWidth(15, current, maximum));
        QCOMPARE(current, QStringLiteral("untouched"));
        QVERIFY(table.getFrequencyByPulseWidth(20, current, maximum));
        QCOMPARE(current, QStringLiteral("330"));
        QCOMPARE(maximum, QStringLiteral("4000"));
        table.getPulseWidthRange(low, high);
        QCOMPARE(low, 10);
        QCOMPARE(high, 20);
    }

    void readFromTheController()
    {
        PluseFrequencyMap table;
        CommonApi::GlobaDevParam.insert(QStringLiteral("$MP00"), QStringLiteral("2"));
        CommonApi::GlobaDevParam.insert(QStringLiteral("$MP01"), QStringLiteral("3357286402"));
        table.reloadFromDevice();
        // The count announces two rows but only $MP01 has been given a value, so one row is kept.
        QCOMPARE(table.rows().size(), 1);
        const PulseFreqRow r = table.rows().first();
        QCOMPARE(r.number, 1);
        QCOMPARE(r.pulseWidth, 2);
        QCOMPARE(r.currentFreq, QStringLiteral("1800"));
        QCOMPARE(r.maxFreq, QStringLiteral("8000"));

        // A count no table can have is not taken.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$MP00"), QStringLiteral("500"));
        table.reloadFromDevice();
        QCOMPARE(table.rows().size(), 1);
    }

    void defaultFile()
    {
        {
            PluseFrequencyMap table;
            const QSettings file(PluseFrequencyMap::filePath(), QSettings::IniFormat);
            // Constructing the table is enough to create the file; the reset comes only
            // afterwards.
            QCOMPARE(file.value(QStringLiteral("General/DataCount")).toInt(), 23);
            table.on_ResetBtn_clicked();
            QCOMPARE(table.rows().size(), 23);
            QCOMPARE(table.rows().first().currentFreq, QStringLiteral("连续模式"));
            QCOMPARE(table.rows().first().packed(), 1u);
        }
        // Opened again after the table has been destroyed, to show the defaults are still on disk.
        const QSettings file(PluseFrequencyMap::filePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("General/DataCount")).toInt(), 23);
        QCOMPARE(file.value(QStringLiteral("Pulse_2/PulseWidth")).toInt(), 2);
        QCOMPARE(file.value(QStringLiteral("Pulse_2/CurrentFreq")).toString(), QStringLiteral("1800"));
        QCOMPARE(file.value(QStringLiteral("Pulse_2/MaxFreq")).toString(), QStringLiteral("800"));
        QCOMPARE(file.value(QStringLiteral("Pulse_1/MaxFreq")).toString(), QStringLiteral("0"));
        QVERIFY(file.contains(QStringLiteral("Pulse_23/PulseWidth")));
    }

    void addInsertsOrUpdates()
    {
        PluseFrequencyMap table;
        loadRows(table, {row(1, 10, "500", "8000"), row(2, 20, "330", "4000"), row(3, 30, "220", "2500")});
        // Created after loadRows, so the count at the end covers the two additions and not the
        // loading.
        QSignalSpy changed(&table, &PluseFrequencyMap::sendupdatePluse);
        answerSetDialog(QStringLiteral("25"), QStringLiteral("300"), QStringLiteral("3000"));
        table.on_btn_add_clicked();
        QCOMPARE(widths(table), (QList<int>{10, 20, 25, 30}));
        // The new 25 takes the third place, which moves the row of width 30 from number 3 to 4.
        QCOMPARE(table.rows().at(3).number, 4);
        QVERIFY(table.isModified());

        // Width 20 is already in the table, so its frequencies are replaced and no second row
        // appears.
        answerSetDialog(QStringLiteral("20"), QStringLiteral("111"), QStringLiteral("2220"));
        table.on_btn_add_clicked();
        QCOMPARE(widths(table), (QList<int>{10, 20, 25, 30}));
        QCOMPARE(table.rows().at(1).currentFreq, QStringLiteral("111"));
        QCOMPARE(changed.count(), 2);
    }

    void okAfterAddSendsTheTable()
    {
        QVERIFY(fixture().connectNetwork());
        PluseFrequencyMap table;
        loadRows(table, {row(1, 10, "500", "8000"), row(2, 20, "330", "4000")});
        answerSetDialog(QStringLiteral("2"), QStringLiteral("1800"), QStringLiteral("8000"));
        table.on_btn_add_clicked();
        table.findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        // The count goes first with no query after it, then each row is followed by a "?". The
        // added width 2 sorts ahead of 10 and so becomes $MP01. The rows built here use number 0
        // because packing ignores it.
        const QList<QByteArray> expected{"$MP00=3",           "$MP01=3357286402", "?",
                                         QByteArray("$MP02=") + QByteArray::number(row(0, 10, "500", "8000").packed()), "?",
                                         QByteArray("$MP03=") + QByteArray::number(row(0, 20, "330", "4000").packed()), "?"};
        // Lines reach the simulator through the event loop, so the comparison is retried until
        // they match or time runs out.
        QTRY_COMPARE(fixture().simulator.commandLines(), expected);
        QVERIFY(!table.isModified());
        // After sending, the shared parameter map holds the new values too, so a later reload
        // would give the same row.
        QCOMPARE(CommonApi::GlobaDevParam.value(QStringLiteral("$MP01")).toString(), QStringLiteral("3357286402"));
    }

    void unsentEditsStayMarked()
    {
        PluseFrequencyMap table;
        loadRows(table, {row(1, 10, "500", "8000"), row(2, 20, "330", "4000")});
        table.deleteRow(1);
        QVERIFY(table.isModified());
        table.on_btn_ok_clicked(); // link down: nothing went out
        QVERIFY(table.isModified());
        table.deleteRow(7); // out of range
        QCOMPARE(table.rows().size(), 1);
        QCOMPARE(table.rows().first().number, 1);

        QVERIFY(fixture().connectNetwork());
        // Closing sends pending edits once the link is up, and only then is the mark cleared.
        table.close();
        QVERIFY(!table.isModified());
        QTRY_COMPARE(fixture().simulator.commandLines().value(0), QByteArray("$MP00=1"));
    }

    void modifySendsTheRow()
    {
        QVERIFY(fixture().connectNetwork());
        PluseFrequencyMap table;
        loadRows(table, {row(1, 1, QStringLiteral("连续模式"), ""), row(2, 5, "800", "8000")});
        // selectRow counts from zero, so this picks the second row, the one sent as $MP02.
        table.findChild<QTableView *>(QStringLiteral("tableView"))->selectRow(1);
        answerSetDialog(QStringLiteral("2"), QStringLiteral("1800"), QStringLiteral("8000"));
        table.on_ModifyBtn_clicked();
        // A modified row goes out alone, without the count or the other rows, and leaves nothing
        // marked as unsent.
        QTRY_COMPARE(fixture().simulator.commandLines(), (QList<QByteArray>{"$MP02=3357286402", "?"}));
        QCOMPARE(table.rows().at(1).pulseWidth, 2);
        QVERIFY(!table.isModified());
    }

    // The set dialog's OK: each field read in the program's language within
    // the room its value has in the controller's packed row; the first
    // refusal is said in a box and the dialog stays open.
    void setDialogChecks_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("tip"); // empty: accepted
        // Builds the expected text from the same rule the dialog uses, so these rows check which
        // refusal appears and do not fix its wording.
        const auto refusal = [](const NumberRule &rule, const QString &typed) { return rule.refusal(rule.read(typed)); };
        const NumberRule width = PluseFreqSetDialog::widthRule();
        const NumberRule current = PluseFreqSetDialog::currentFreqRule();
        const NumberRule maximum = PluseFreqSetDialog::maxFreqRule();
        QTest::newRow("no width") << 0 << "" << "1" << "20" << QStringLiteral("请输入脉宽值");
        QTest::newRow("zero width") << 0 << "0" << "1" << "20" << refusal(width, "0");
        QTest::newRow("no reduced") << 0 << "5" << "" << "20" << QStringLiteral("请输入降功率频率");
        QTest::newRow("no maximum") << 0 << "5" << "1" << "" << QStringLiteral("请输入最大频率");
        QTest::newRow("reduced above maximum") << 0 << "5" << "90" << "80" << QStringLiteral("降功率频率不能大于最大频率");
        QTest::newRow("equal accepted") << 0 << "5" << "80" << "80" << QString();
        QTest::newRow("above the hints") << 0 << "600" << "50" << "9000" << QString();
        // 10230 is the largest multiple of ten that fits, since 10230 / 10 is 1023.
        QTest::newRow("both ends") << 0 << "1023" << "4095" << "10230" << QString();
        QTest::newRow("french") << 4 << "25" << "50" << "500" << QString();
        QTest::newRow("width beyond its field") << 0 << "1024" << "50" << "9000" << refusal(width, "1024");
        QTest::newRow("reduced beyond its field") << 0 << "5" << "4096" << "9000" << refusal(current, "4096");
        QTest::newRow("maximum beyond its field") << 0 << "5" << "50" << "10240" << refusal(maximum, "10240");
        // 2225 would come back from packing as 2220, so the dialog refuses it instead of changing
        // the number silently.
        QTest::newRow("maximum between tens") << 0 << "5" << "50" << "2225"
                                               << PluseFreqSetDialog::maxFreqRefusal(2225);
        QTest::newRow("letters") << 0 << "1a2" << "50" << "500" << refusal(width, "1a2");
        // Read with the French locale, where the comma is the decimal separator; the expected text
        // must be made with that locale as well.
        QTest::newRow("french fraction") << 4 << "2,5" << "50" << "500"
                                         << width.refusal(width.read("2,5", localeForLanguage(4)),
                                                          localeForLanguage(4));
        QTest::newRow("negative") << 0 << "5" << "-50" << "500" << refusal(current, "-50");
    }
    void setDialogChecks()
    {
        QFETCH(int, language);
        QFETCH(QString, width);
        QFETCH(QString, current);
        QFETCH(QString, maximum);
        QFETCH(QString, tip);
        PluseFreqSetDialog dialog(PluseFreqSetDialog::Add);
        // isHidden is used because the dialog is never shown here, and isVisible would be false
        // whatever the mode.
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("label_number"))->isHidden());
        applyLanguageLocale(language);
        // A failing check returns early from the test, so the guard is what puts the language back
        // for the tests that follow.
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        const std::pair<const char *, QString> typed[] = {
            {"lineEdit_pluse", width}, {"lineEdit_curFreq", current}, {"lineEdit_maxFreq", maximum}};
        for (const auto &[name, text] : typed) {
            auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
            // Typed key by key, because setText would bypass a validator that swallows characters.
            QTest::keyClicks(edit, text);
            // What is typed stays as typed until OK reads it.
            QCOMPARE(edit->text(), text);
        }
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        // The dialog is not run with exec, so the result is set first; a refused OK must leave it
        // at Rejected.
        dialog.setResult(QDialog::Rejected);
        dialog.findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        // One box at most, even if several fields are wrong, since checking stops at the first
        // refusal.
        QCOMPARE(boxes.requests().size(), tip.isEmpty() ? 0 : 1);
        if (!tip.isEmpty())
            QCOMPARE(boxes.requests().first().text, tip);
        QCOMPARE(dialog.result(), int(tip.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
        if (tip.isEmpty()) {
            // The row holds the numbers read, as the controller will.
            const PulseFreqRow row = dialog.getData();
            QVERIFY(row.fitsPacking());
            // Unpacking must give back the same text, which holds only because the maximum was
            // accepted as a multiple of ten.
            QCOMPARE(PulseFreqRow::unpack(row.packed(), row.number).maxFreq, row.maxFreq);
            QCOMPARE(PulseFreqRow::unpack(row.packed(), row.number).currentFreq, row.currentFreq);
        }
    }

    void modifyShowsTheRow()
    {
        PluseFreqSetDialog dialog(PluseFreqSetDialog::Modify);
        dialog.setData(row(7, 3, "4", "50"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_pluse"))->text(), QStringLiteral("3"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_maxFreq"))->text(), QStringLiteral("50"));
        // The number has no field among the three edits, so setData has to keep it for getData to
        // return.
        QCOMPARE(dialog.getData().number, 7);
        QCOMPARE(dialog.getData().currentFreq, QStringLiteral("4"));
    }

private:
    static ExchangeFixture &fixture() { return ExchangeFixture::instance(); }
};

VELTRANE_TEST(TestPluseFrequencyMap)
#include "tst_PluseFrequencyMap.moc"

/*
 * Runs the dialog that compares a theoretical with a measured length. On OK it either emits
 * signalClose with the ratio theoretical / actual ready in getRatio(), or raises a box and leaves
 * the ratio at 1.0. Numbers are read and shown by the locale of the program's language, which is
 * shared by the whole process, so a test that switches it must switch it back.
 */
#include "AppTranslation.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "GeneralWidget/Prompt.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

class TestCalMirrorRotia : public QObject
{
    Q_OBJECT
private slots:
    // What OK does for a theoretical text and a typed actual length, read
    // in the program's language: a length that cannot be read, or is not
    // above 0, is named in a box and no ratio is reported.
    void accept_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("theory");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<double>("ratio");
        QTest::newRow("80 and 79.5") << 0 << "80" << "79.5" << 1 << 80 / 79.5;
        // Language 4 takes the comma as decimal sign, so 79,5 is 79.5; the same text is refused
        // under language 0 further down.
        QTest::newRow("french comma") << 4 << "80" << "79,5" << 1 << 80 / 79.5;
        QTest::newRow("all the digits typed") << 0 << "80" << "79.555" << 1 << 80 / 79.555;
        // In the refused rows the ratio stays at 1.0, which would leave a lead unchanged.
        QTest::newRow("actual empty") << 0 << "80" << "" << 0 << 1.0;
        // The ratio would be -1, but the dialog does not report one for a negative length.
        QTest::newRow("negative theory") << 0 << "-80" << "80" << 0 << 1.0;
        QTest::newRow("actual zero") << 0 << "80" << "0" << 0 << 1.0;
        QTest::newRow("a comma in chinese") << 0 << "80" << "79,5" << 0 << 1.0;
        QTest::newRow("not a number") << 0 << "80" << "abc" << 0 << 1.0;
    }
    void accept()
    {
        QFETCH(int, language);
        QFETCH(QString, theory);
        QFETCH(QString, typed);
        QFETCH(int, emitted);
        QFETCH(double, ratio);
        applyLanguageLocale(language);
        // A failed check returns from the function at once; the guard restores the language even
        // then, so later tests do not inherit it.
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        CalMirrorRotia dialog(theory);
        dialog.show();
        QSignalSpy confirmed(&dialog, &CalMirrorRotia::signalClose);
        auto *actual = dialog.findChild<QLineEdit *>("line_actual");
        QTest::keyClicks(actual, typed);
        // Nothing typed is filtered.
        QCOMPARE(actual->text(), typed);
        // Has to exist before OK is clicked, so that an answer is ready for the box.
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        dialog.findChild<QPushButton *>("pushButton_accept")->click();
        QCOMPARE(confirmed.count(), emitted);
        // Either the ratio is reported or one box appears, never both.
        QCOMPARE(boxes.requests().size(), emitted ? 0 : 1);
        // The tolerance is tight enough to notice a dropped digit: 80 / 79.555 and 80 / 79.55
        // differ by about 0.00006.
        QVERIFY(qAbs(dialog.getRatio() - ratio) < 1e-7);
        // OK leaves closing to the receiver.
        QVERIFY(dialog.isVisible());
    }

    void theoryAloneComputesNothing()
    {
        CalMirrorRotia dialog(QStringLiteral("10"));
        dialog.show();
        auto *theory = dialog.findChild<QLineEdit *>("line_theory");
        // Only the theoretical length is changed. Without an actual length there is nothing to
        // divide by, so the ratio keeps its initial 1.0.
        theory->clear();
        QTest::keyClicks(theory, QStringLiteral("12"));
        QCOMPARE(dialog.getRatio(), 1.0);
    }

    void theoryShownAsGiven()
    {
        CalMirrorRotia dialog(QStringLiteral("80.12345"));
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("80.12345"));
        applyLanguageLocale(4);
        const auto backToChinese = qScopeGuard([] { applyLanguageLocale(0); });
        // Built after the switch: the text is passed with a point and shown with the comma of the
        // new language.
        CalMirrorRotia french(QStringLiteral("12.5"));
        QCOMPARE(french.findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("12,5"));
    }

    void cancelAndCloseEmitNothing()
    {
        // Tries both ways out, the cancel button and closing the window. A valid length is typed
        // each time, so the missing signal is due to the way out and not to a refused number.
        for (const bool useCancel : {true, false}) {
            CalMirrorRotia dialog(QStringLiteral("80"));
            dialog.show();
            QSignalSpy confirmed(&dialog, &CalMirrorRotia::signalClose);
            QTest::keyClicks(dialog.findChild<QLineEdit *>("line_actual"), QStringLiteral("79.5"));
            if (useCancel)
                dialog.findChild<QPushButton *>("pushButton_reject")->click();
            else
                dialog.close();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(confirmed.count(), 0);
        }
    }
};

VELTRANE_TEST(TestCalMirrorRotia)
#include "tst_CalMirrorRotia.moc"

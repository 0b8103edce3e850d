#include "DeviceInfo/CalMirrorRotia.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TestRegistry.h"

class TestCalMirrorRotia : public QObject
{
    Q_OBJECT
private slots:
    // What OK does for a theoretical text and a typed actual length.
    void accept_data()
    {
        QTest::addColumn<QString>("theory");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<double>("ratio");
        QTest::newRow("80 and 79.5") << "80" << "79.5" << 1 << 80 / 79.5;
        QTest::newRow("actual empty") << "80" << "" << 0 << 1.0;
        QTest::newRow("negative theory") << "-80" << "80" << 1 << -1.0;
        QTest::newRow("actual zero") << "80" << "0" << 0 << 1.0;
    }
    void accept()
    {
        QFETCH(QString, theory);
        QFETCH(QString, typed);
        QFETCH(int, emitted);
        QFETCH(double, ratio);
        CalMirrorRotia dialog(theory);
        dialog.show();
        QSignalSpy confirmed(&dialog, &CalMirrorRotia::signalClose);
        QTest::keyClicks(dialog.findChild<QLineEdit *>("line_actual"), typed);
        dialog.findChild<QPushButton *>("pushButton_accept")->click();
        QCOMPARE(confirmed.count(), emitted);
        QVERIFY(qAbs(dialog.getRatio() - ratio) < 1e-7);
        // OK leaves closing to the receiver.
        QVERIFY(dialog.isVisible());
    }

    void theoryAloneComputesNothing()
    {
        CalMirrorRotia dialog(QStringLiteral("10"));
        dialog.show();
        auto *theory = dialog.findChild<QLineEdit *>("line_theory");
        theory->clear();
        QTest::keyClicks(theory, QStringLiteral("12"));
        QCOMPARE(dialog.getRatio(), 1.0);
    }

    void decimalsLimitedToTwo()
    {
        CalMirrorRotia dialog(QStringLiteral("80.12345"));
        dialog.show();
        // The given text is kept as it is.
        QCOMPARE(dialog.findChild<QLineEdit *>("line_theory")->text(), QStringLiteral("80.12345"));
        auto *actual = dialog.findChild<QLineEdit *>("line_actual");
        QTest::keyClicks(actual, QStringLiteral("79.555"));
        QCOMPARE(actual->text(), QStringLiteral("79.55"));
        actual->clear();
        QTest::keyClicks(actual, QStringLiteral(".25"));
        QCOMPARE(actual->text(), QStringLiteral(".25"));
    }

    void cancelAndCloseEmitNothing()
    {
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

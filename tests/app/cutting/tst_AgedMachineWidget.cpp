/*
 * Checks a form that only displays: one case finds its widgets by object name and compares their
 * texts, the other clicks both buttons and expects nothing to change. Each row and case builds its
 * own form, so no state carries over.
 */
#include "GeneralWidget/MaterialDepot/AgedMachineWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "TestWait.h"

#include "TestRegistry.h"

// The passive aging form: its texts, empty fields, and buttons that drive
// nothing.
class TestAgedMachineWidget : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << "pushButton" << "开始";
        QTest::newRow("stop") << "pushButton_2" << "停止";
        QTest::newRow("aging time") << "label" << "老化时间：";
        QTest::newRow("remaining caption") << "label_2" << "剩余时间：";
        QTest::newRow("remaining value") << "label_3" << "";
        QTest::newRow("count caption") << "label_4" << "打标次数：";
        QTest::newRow("count value") << "label_5" << "";
        QTest::newRow("time field") << "lineEdit" << "";
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        AgedMachineWidget form;
        QCOMPARE(form.objectName(), QStringLiteral("AgedMachineWidget"));
        QWidget *child = form.findChild<QWidget *>(name);
        QVERIFY(child);
        QString shown;
        // The widgets share no common text() in QWidget, so the type is found by casting. A widget
        // of another type would leave the text empty.
        if (auto *button = qobject_cast<QPushButton *>(child))
            shown = button->text();
        else if (auto *label = qobject_cast<QLabel *>(child))
            shown = label->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(child))
            shown = edit->text();
        QCOMPARE(shown, text);
    }

    void buttonsChangeNothing()
    {
        AgedMachineWidget form;
        auto *time = form.findChild<QLineEdit *>("lineEdit");
        // A filled time field gives the buttons something to work on, so an unchanged 12 and two
        // empty value labels show that neither start nor stop counts or clears anything.
        time->setText("12");
        form.findChild<QPushButton *>("pushButton")->click();
        form.findChild<QPushButton *>("pushButton_2")->click();
        QCOMPARE(time->text(), QStringLiteral("12"));
        QVERIFY(form.findChild<QLabel *>("label_3")->text().isEmpty());
        QVERIFY(form.findChild<QLabel *>("label_5")->text().isEmpty());
    }
};

VELTRANE_TEST(TestAgedMachineWidget)
#include "tst_AgedMachineWidget.moc"

/*
 * Opens modal message boxes and checks both their answer and their look. A case sets up a
 * BoxAnswerer, then makes the call that blocks until the box closes; the answerer's timer fires
 * inside the box's own event loop, passes the box to look and then clicks a button. look copies
 * what matters into a Seen while the box is open, so the checks after the call do not need the box
 * any more.
 */
#include "BoxAnswerer.h"

#include "AppMessageBox.h"

#include <QPushButton>
#include "TestWait.h"

#include "TestRegistry.h"

class TestAppMessageBox : public QObject
{
    Q_OBJECT
private:
    // captions and sheets run in parallel: the same index in both belongs to the same button.
    struct Seen
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QStringList captions;
        QStringList sheets;
        bool framed = false;
    };

    static void look(QMessageBox *box, Seen &seen)
    {
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        // QMessageBox fixes its own size when shown, so only the font and
        // the button sizes tell a framed box.
        seen.framed = box->font().family() == QStringLiteral("Microsoft YaHei UI");
        for (QAbstractButton *button : box->buttons()) {
            seen.captions << button->text();
            seen.sheets << button->styleSheet();
            // One button with another minimum size is enough to make the box count as unframed,
            // even when the font matches.
            if (button->minimumSize() != QSize(40, 25))
                seen.framed = false;
        }
    }

private slots:
    void askIsTrueOnlyOnYes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        // Not a button of the box: the answerer closes it instead.
        QTest::newRow("closed") << int(QMessageBox::Cancel) << false;
    }

    void askIsTrueOnlyOnYes()
    {
        QFETCH(int, answer);
        QFETCH(bool, expected);
        QWidget parent;
        Seen seen;
        // Has to exist before ask is called, since ask does not return while the box is open. The
        // inspector writes into seen, which is declared first and so outlives the answerer.
        BoxAnswerer answerer({QMessageBox::StandardButton(answer)}, [&](QMessageBox *box) { look(box, seen); });
        QCOMPARE(AppMessageBox::ask(&parent, QStringLiteral("Switch"), QStringLiteral("Sure?"), QStringLiteral("Y"),
                                    QStringLiteral("N")),
                 expected);
        QCOMPARE(answerer.seen(), 1);
        QCOMPARE(answerer.texts(), QStringList{"Sure?"});
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.title, QStringLiteral("Switch"));
        QVERIFY(seen.framed);
        QCOMPARE(seen.captions.size(), 2);
        // Yes is the blue button, No the grey one, whatever order the
        // platform lays them out in.
        const int yes = seen.captions.indexOf(QStringLiteral("Y"));
        const int no = seen.captions.indexOf(QStringLiteral("N"));
        // indexOf gives -1 for a missing caption, which must not reach the list lookups below.
        QVERIFY(yes >= 0 && no >= 0);
        QVERIFY2(seen.sheets[yes].contains(QStringLiteral("#158cc5")), qPrintable(seen.sheets[yes]));
        QVERIFY2(seen.sheets[no].contains(QStringLiteral("#f0f0f0")), qPrintable(seen.sheets[no]));
    }

    void tellHasOneBlueButton()
    {
        QWidget parent;
        Seen seen;
        BoxAnswerer answerer({QMessageBox::Ok}, [&](QMessageBox *box) { look(box, seen); });
        AppMessageBox::tell(&parent, QStringLiteral("Done"), QStringLiteral("Saved."), QStringLiteral("OK!"));
        // Shows that a box did open; otherwise the checks below would compare the defaults of an
        // unfilled Seen.
        QCOMPARE(answerer.seen(), 1);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QVERIFY(seen.framed);
        QCOMPARE(seen.captions, QStringList{"OK!"});
        QVERIFY(seen.sheets.first().contains(QStringLiteral("#158cc5")));
    }

    void plainBoxesCarryTheirIcon_data()
    {
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("icon");
        // The flag picks the function to call; the icon is stored as an int and compared as one.
        QTest::newRow("information") << false << int(QMessageBox::Information);
        QTest::newRow("warning") << true << int(QMessageBox::Warning);
    }

    void plainBoxesCarryTheirIcon()
    {
        QFETCH(bool, warning);
        QFETCH(int, icon);
        QWidget parent;
        Seen seen;
        BoxAnswerer answerer({QMessageBox::Ok}, [&](QMessageBox *box) { look(box, seen); });
        if (warning)
            AppMessageBox::warning(&parent, QStringLiteral("Tip"), QStringLiteral("Text"));
        else
            AppMessageBox::information(&parent, QStringLiteral("Tip"), QStringLiteral("Text"));
        QCOMPARE(answerer.seen(), 1);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.title, QStringLiteral("Tip"));
        // The caption is left open here, as neither call passes one; just the number of buttons is
        // fixed.
        QCOMPARE(seen.captions.size(), 1);
    }
};

VELTRANE_TEST(TestAppMessageBox)
#include "tst_AppMessageBox.moc"

/*
 * Checks prompts answered from a prepared list, real modal boxes and where they open, and the
 * placement and mouse handling of CustMenu. A modal box blocks its caller, so the tests that open
 * one directly queue a zero timer first, and its lambda inspects the box and clicks it closed. The
 * menu tests build a MenuScene of three windows and send it enter, leave and click events. The
 * slide-out state they check is static in CustMenu, so it is shared by all menus.
 */
#include "AppMessageBox.h"
#include "BoxPlacement.h"
#include "GeneralWidget/CustMenu.h"
#include "GeneralWidget/Prompt.h"
#include "window/ModelPrompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include "TestWait.h"
#include <QTimer>

#include "TestRegistry.h"

// The prompt seam and the arrow popup menu.
class TestPromptAndMenu : public QObject
{
    Q_OBJECT
private:
    // A top-level anchor at a global place, and a canvas stand-in beside it.
    struct MenuScene
    {
        QWidget anchor;
        QWidget excluded;
        QWidget canvas;
        CustMenu *menu = nullptr;

        explicit MenuScene(const QPoint &anchorAt, int menuWidth = 200, int menuHeight = 120)
        {
            // Without a frame the window's geometry is also its place on screen, which the
            // expected menu positions are computed from.
            for (QWidget *w : {&anchor, &excluded, &canvas})
                w->setWindowFlags(Qt::FramelessWindowHint);
            anchor.setGeometry(QRect(anchorAt, QSize(40, 30)));
            excluded.setGeometry(10, 10, 50, 50);
            canvas.setGeometry(200, 10, 80, 80);
            menu = new CustMenu(&anchor, &anchor, 0);
            menu->addAction(QStringLiteral("one"));
            menu->addExcludedWidget(&excluded);
            // The menu positions expected below count on this size; the default matches the 200 x
            // 120 used in menuPlacement.
            menu->setFixedSize(menuWidth, menuHeight);
            for (QWidget *w : {&anchor, &excluded, &canvas}) {
                w->show();
                QVERIFY(QTest::qWaitForWindowExposed(w));
            }
        }
        // The body runs before the members are destroyed, so the menu is hidden while its anchor
        // still exists.
        ~MenuScene() { menu->hide(); }
    };

    // Sends the event straight to the widget, so the real cursor does not matter. sendEvent()
    // returns after the event is handled, so the menu can be checked at once.
    static void enter(QWidget *w)
    {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(w, &event);
    }
    static void leave(QWidget *w)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    }

private slots:
    void promptAnswersWithoutDialog()
    {
        // The object is not handed to Prompt; while it exists, calls are answered from its list in
        // order. Each value has to suit the call that takes it: a button, a path, then a colour.
        Prompt::Answers answers({int(QMessageBox::Yes), QStringLiteral("/tmp/a.png"), QColor(1, 2, 3)});
        // No event loop runs between asking and the answer.
        QCOMPARE(Prompt::message(nullptr, QMessageBox::Question, QStringLiteral("t"), QStringLiteral("sure?"),
                                 QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::Yes);
        QCOMPARE(Prompt::openFileName(nullptr, QStringLiteral("open"), QStringLiteral("/x"), QStringLiteral("*.png")),
                 QStringLiteral("/tmp/a.png"));
        QCOMPARE(Prompt::colour(Qt::black, nullptr, QString()), QColor(1, 2, 3));
        // Run out: the cancel answer, counted, and no dialog.
        QCOMPARE(Prompt::message(nullptr, QMessageBox::Question, QString(), QStringLiteral("again?"),
                                 QMessageBox::Ok | QMessageBox::Cancel),
                 QMessageBox::Cancel);
        // An invalid colour is the cancel answer here, as Cancel is for the message box.
        QVERIFY(!Prompt::colour(Qt::black, nullptr, QString()).isValid());
        // The second message and the second colour found the list empty. Requests are recorded
        // whether answered or not, hence five in all.
        QCOMPARE(answers.unanswered(), 2);
        QCOMPARE(answers.requests().size(), 5);
        QCOMPARE(answers.requests().at(0).text, QStringLiteral("sure?"));
        QCOMPARE(answers.requests().at(1).kind, Prompt::Kind::OpenFile);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void promptWithoutAnswersOpensTheRealBox()
    {
        QString seenText;
        // Queued before the call because message() does not return until the box is closed; the
        // timer fires in the box's own event loop. Capturing locals by reference works since this
        // function is still waiting in that call.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            // Comes last, as the click ends the box.
            box->button(QMessageBox::No)->click();
        });
        const auto answer = Prompt::message(nullptr, QMessageBox::Question, QStringLiteral("t"),
                                            QStringLiteral("real?"), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seenText, QStringLiteral("real?"));
        QCOMPARE(answer, QMessageBox::No);
    }

    // A short text under a long title: the box is wide enough for the title
    // and the frame's icon and buttons beside it, whatever the box's font.
    void promptBoxShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("dressed");
        QTest::newRow("plain") << QStringLiteral("Delete material test preset and its file") << false;
        QTest::newRow("dressed") << QStringLiteral("Library could not be loaded from its file") << true;
    }
    void promptBoxShowsItsWholeTitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, dressed);
        int width = 0;
        int need = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            // Takes the wider of the two fonts, since a dressed box has its own font while the
            // title may be measured in the application's.
            need = qMax(box->fontMetrics().horizontalAdvance(title),
                        QFontMetrics(QApplication::font()).horizontalAdvance(title));
            box->button(QMessageBox::Ok)->click();
        });
        const auto dress = [](QMessageBox &box) { box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10)); };
        // Both branches of the conditional need one type, so the lambda is wrapped; the plain row
        // passes an empty function.
        Prompt::message(nullptr, QMessageBox::Information, title, QStringLiteral("Done."), QMessageBox::Ok,
                        QMessageBox::NoButton, dressed ? std::function<void(QMessageBox &)>(dress) : nullptr);
        // need stays 0 if the timer found no box to measure, which this tells apart from a box
        // that is too narrow.
        QVERIFY(need > 0);
        QVERIFY2(width >= need + 100, qPrintable(QStringLiteral("%1 < %2 + 100").arg(width).arg(need)));
    }

    // Each helper's box opens centred over the window it belongs to: its
    // parent's window, or the window in use when the caller gave none or a
    // window not on screen.
    void boxOpensOverItsWindow_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("parent");
        for (const char *helper : {"Prompt::message", "AppMessageBox::warning", "AppMessageBox::ask", "ModelPrompt::box"}) {
            // Pairs each helper with each kind of parent, and names the row after both so that a
            // failure shows the pair.
            for (const QString &parent : BoxPlacement::parentKinds())
                QTest::newRow(qPrintable(QLatin1String(helper) + QStringLiteral(", ") + parent)) << helper << parent;
        }
    }

    void boxOpensOverItsWindow()
    {
        QFETCH(QString, helper);
        QFETCH(QString, parent);
        BoxPlacement scene;
        // Has to come before the box opens: it sets up the windows and returns the widget to pass
        // as parent, which may differ from row to row.
        QWidget *given = scene.arrange(parent);
        const QString title = QStringLiteral("title");
        const QString text = QStringLiteral("text");
        const QRect frame = BoxPlacement::openedFrame([&] {
            if (helper == QLatin1String("Prompt::message"))
                Prompt::message(given, QMessageBox::Warning, title, text, QMessageBox::Ok);
            else if (helper == QLatin1String("AppMessageBox::warning"))
                AppMessageBox::warning(given, title, text);
            else if (helper == QLatin1String("AppMessageBox::ask"))
                AppMessageBox::ask(given, title, text, QStringLiteral("yes"), QStringLiteral("no"));
            else
                ModelPrompt::box(given, QMessageBox::Warning, title, text);
        });
        // Returns an empty string for a well placed frame, otherwise the text to report.
        const QString wrong = scene.misplaced(frame);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void menuPlacement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1080);
        // Centred: 500 + 20 - 100 = 420, and the top is the anchor's lower edge, 100 + 30 = 130.
        QTest::newRow("centred below") << QRect(500, 100, 40, 30) << screen << QPoint(420, 130);
        // Centring would give 1900 + 10 - 100 = 1810 and run off the screen, so the menu is pushed
        // back to 1719. QRect's right() is inclusive, hence 1919 and not 1920.
        QTest::newRow("right edge") << QRect(1900, 100, 20, 30) << screen << QPoint(1919 - 200, 130);
        QTest::newRow("left edge") << QRect(0, 100, 20, 30) << screen << QPoint(0, 130);
        // Below, the menu would end at 1030 + 120 = 1150, past 1080, so it sits on the anchor's
        // top edge at 880.
        QTest::newRow("bottom opens above") << QRect(500, 1000, 40, 30) << screen << QPoint(420, 1000 - 120);
        // An empty available area means no limits: the plain centred position stays, though it
        // would leave the screen used above.
        QTest::newRow("no screen") << QRect(1900, 1000, 40, 30) << QRect() << QPoint(1820, 1030);
    }
    void menuPlacement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(CustMenu::placement(anchor, QSize(200, 120), 0, available), expected);
    }

    void menuOpensUnderItsAnchorWithTheArrowOnIt()
    {
        MenuScene scene(QPoint(500, 100));
        scene.menu->show();
        QCOMPARE(scene.menu->pos(), QPoint(420, 130));
        // Anchor centre 520 minus half the arrow width (2) minus 420.
        QCOMPARE(scene.menu->arrowX(), 98);
    }

    void menuNearTheBottomOpensAbove()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The anchor is 30 high, which leaves about 10 pixels under it for a menu of 120. With a
        // lower limit of 1079 the anchor starts at 1039 and the menu at 919, ending at 1038.
        MenuScene scene(QPoint(500, available.bottom() - 40));
        scene.menu->show();
        QCOMPARE(scene.menu->pos().y(), available.bottom() - 40 - 120);
        QVERIFY(scene.menu->geometry().bottom() < scene.anchor.geometry().top());
    }

    void pressesOutsideCloseTheMenu()
    {
        MenuScene scene(QPoint(500, 100));
        scene.menu->show();
        QTest::mouseClick(&scene.excluded, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(scene.menu->isVisible());

        // Leaving the anchor with the menu open starts the slide-out state, so that the next click
        // has something to clear.
        leave(&scene.anchor);
        QVERIFY(CustMenu::slideOutActive());
        QTest::mouseClick(&scene.canvas, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!scene.menu->isVisible());
        QVERIFY(!CustMenu::slideOutActive());
        QVERIFY(!CustMenu::slideOutMenu());
    }

    void anchorPressIsSwallowedWhileOpen()
    {
        MenuScene scene(QPoint(500, 100));
        int clicks = 0;
        auto *button = new QPushButton(&scene.anchor);
        button->setGeometry(scene.anchor.rect());
        CustMenu menu(button, &scene.anchor);
        // Counts pressed rather than clicked, so even a press without its release would show up.
        connect(button, &QPushButton::pressed, [&] { ++clicks; });
        // A child added after its parent was shown stays hidden until shown itself.
        button->show();
        menu.show();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 0);
        QVERIFY(menu.isVisible());
        menu.hide();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks, 1);
    }

    void slidingBackOverTheAnchorToggles()
    {
        MenuScene scene(QPoint(500, 100));
        scene.menu->show();
        leave(&scene.anchor);
        enter(&scene.anchor);
        QVERIFY(!scene.menu->isVisible());
        // No leave is needed in between: while the slide-out state lasts, each enter flips the
        // menu, and hiding it this way does not end the state.
        enter(&scene.anchor);
        QVERIFY(scene.menu->isVisible());
        QCOMPARE(CustMenu::slideOutMenu(), scene.menu);

        // Triggering an action does end it, unlike sliding back over the anchor.
        scene.menu->onActionTriggered();
        QVERIFY(!scene.menu->isVisible());
        QVERIFY(!CustMenu::slideOutActive());
    }
};

VELTRANE_TEST(TestPromptAndMenu)
#include "tst_PromptAndMenu.moc"

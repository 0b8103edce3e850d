/*
 * Builds an account popup without the rest of the panel and checks the text of its three lines,
 * the position it takes beside an anchor point and the signal of its logout button. Every case
 * makes its own popup, so the screen is the one thing they share. The child widgets are looked up
 * by object name, which ties these tests to the names given in the popup.
 */
#include "stl3D/UserInfoPopup.h"

#include "OrderPanelFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

// The account popup on its own: its lines and where it opens.
class TestUserInfoPopup : public QObject
{
    Q_OBJECT
private:
    static QStringList lines(UserInfoPopup &popup)
    {
        QStringList texts;
        // This order has to match the order of the texts in the shown column.
        for (const char *name : {"m_accountLabel", "m_nicknameLabel", "m_emailLabel"})
            texts << popup.findChild<QLabel *>(QLatin1String(name))->text();
        return texts;
    }

private slots:
    void userInfo_data()
    {
        QTest::addColumn<QStringList>("given"); // account, nickname, e-mail
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all set") << QStringList{"op", "Nick", "op@x.cn"}
                                 << QStringList{"账户：op", "昵称：Nick", "邮箱：op@x.cn"};
        // An empty nickname is replaced by the account, so op appears on both lines.
        QTest::newRow("no nickname") << QStringList{"op", "", "op@x.cn"}
                                     << QStringList{"账户：op", "昵称：op", "邮箱：op@x.cn"};
        QTest::newRow("no e-mail") << QStringList{"op", "Nick", ""}
                                   << QStringList{"账户：op", "昵称：Nick", "邮箱：未设置"};
        // The nickname falls back to an account that is empty too, which leaves its bare caption,
        // while the e-mail line still says it is not set.
        QTest::newRow("logged out") << QStringList{"", "", ""} << QStringList{"账户：", "昵称：", "邮箱：未设置"};
    }
    void userInfo()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, shown);
        UserInfoPopup popup;
        // Before any user is given, the e-mail line is a bare caption, without the not-set text
        // that an empty address brings. The extra parentheses keep the commas of the list from
        // splitting the macro's arguments.
        QCOMPARE(lines(popup), (QStringList{"账户：", "昵称：", "邮箱："}));
        popup.setUserInfo(given.at(0), given.at(1), given.at(2));
        QCOMPARE(lines(popup), shown);
        QCOMPARE(popup.width(), 220);
    }

    // Near the bottom the popup goes up by its height less 5 pixels; near
    // the right edge it ends where the screen's free area does.
    void placement_data()
    {
        QTest::addColumn<int>("fromRight"); // anchor distance to the right edge
        QTest::addColumn<int>("fromBottom");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<bool>("pushedLeft");
        // 400 pixels leave room for the popup both to the right of the anchor and below it, so
        // neither correction applies.
        QTest::newRow("free") << 400 << 400 << false << false;
        QTest::newRow("bottom") << 400 << 10 << true << false;
        QTest::newRow("right") << 30 << 400 << false << true;
        QTest::newRow("corner") << 30 << 10 << true << true;
    }
    void placement()
    {
        QFETCH(int, fromRight);
        QFETCH(int, fromBottom);
        QFETCH(bool, raised);
        QFETCH(bool, pushedLeft);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        UserInfoPopup popup;
        // Uses x plus width, since QRect::right() is one pixel less than that.
        const QPoint anchor(area.x() + area.width() - fromRight, area.y() + area.height() - fromBottom);
        popup.showAt(anchor);
        QVERIFY(popup.isVisible());
        // The popup opens one pixel below the anchor. With the anchor at y 1070 and a height of
        // 200, a raised popup stands at 1071 - 195 = 876.
        const int expectedY = anchor.y() + 1 - (raised ? popup.height() - 5 : 0);
        // On an area from 0 to 1920 with a popup 220 wide, an anchor at 1890 gives x 1700.
        const int expectedX = pushedLeft ? area.x() + area.width() - popup.width() : anchor.x();
        QCOMPARE(popup.pos(), QPoint(expectedX, expectedY));
        if (pushedLeft)
            QCOMPARE(popup.geometry().right(), area.right());
        popup.hide();
    }

    void logoutButtonSignals()
    {
        UserInfoPopup popup;
        QSignalSpy logout(&popup, &UserInfoPopup::logoutClicked);
        // click() emits before it returns, so the spy can be read without waiting.
        popup.findChild<QPushButton *>(QStringLiteral("m_logoutButton"))->click();
        QCOMPARE(logout.size(), 1);
        keepPicture(&popup, QStringLiteral("user-popup"));
    }
};

VELTRANE_TEST(TestUserInfoPopup)
#include "tst_UserInfoPopup.moc"

/*
 * Checks how an object row is measured, labelled and painted. The size cases build the delegate
 * from a screen size relative to 1920x1080 and pass its scales on to the row layout, so that the
 * hint and the layout must agree on the row height. Labels and icon paths are asked for directly
 * through static functions. The last test paints two real rows and reads pixels back from the
 * viewport.
 */
#include "CommonPropertyBar/ListItemDelegate.h"
#include "CommonPropertyBar/ListRowLayout.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include "TestWait.h"

#include "TestRegistry.h"

class TestListItemDelegate : public QObject
{
    Q_OBJECT

private slots:
    void scaledSizes_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("font");

        QTest::newRow("1920x1080") << QSize(1920, 1080) << 27 << 10 << 18 << 9;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 54 << 20 << 36 << 18;
        // 27 * 1.5 = 40.5 and 9 * 1.5 = 13.5 round away from zero.
        QTest::newRow("2880x1620") << QSize(2880, 1620) << 41 << 15 << 27 << 14;
        // Both scales are about 0.711 here: 27 gives 19.2 and so 19, the icon's 18 gives 12.8 and
        // so 13, and the font's 9 gives 6.4 and so 6.
        QTest::newRow("1366x768") << QSize(1366, 768) << 19 << 7 << 13 << 6;
    }

    void scaledSizes()
    {
        QFETCH(QSize, screen);
        QFETCH(int, rowHeight);
        QFETCH(int, margin);
        QFETCH(int, icon);
        QFETCH(int, font);

        const ListItemDelegate delegate(screen.width() / 1920.0, screen.height() / 1080.0);
        // The hint's width stays 163 at each scale tested; the height alone follows the screen.
        QCOMPARE(delegate.sizeHint({}, {}), QSize(163, rowHeight));

        // Wider than a row's hint, as the list stretches rows to its width.
        const QRect row(0, 0, 400, rowHeight);
        const ListRowLayout layout = ListRowLayout::compute(row, delegate.horizontalScale(),
                                                            delegate.verticalScale(), 20);
        QCOMPARE(layout.margin, margin);
        QCOMPARE(layout.iconEdge, icon);
        QCOMPARE(layout.fontPointSize, font);
        // The icon is centred with integer division: at full scale (27 - 18) / 2 puts it 4 px
        // below the row's top, one pixel nearer the top than the bottom.
        QCOMPARE(layout.typeIcon, QRect(margin, (rowHeight - icon) / 2, icon, icon));
        // QRect::right() is left + width - 1, so the extra 1 means that the icon ends one pixel
        // before the margin's edge: with a 400 px row and margin 10 its last column is 388.
        QCOMPARE(layout.lockIcon.right(), row.right() - margin - 1);
        // Name, light text and lock icon never overlap.
        QVERIFY(layout.typeIcon.right() < layout.name.left());
        QVERIFY(layout.name.right() < layout.lightText.left());
        QVERIFY(layout.lightText.right() < layout.lockIcon.left());
    }

    void withoutLightTextTheNameReachesFurther()
    {
        const QRect row(0, 0, 163, 27);
        const ListRowLayout layout = ListRowLayout::compute(row, 1.0, 1.0, 0);
        // With no light text the name may run up to four margins and the 18 px lock icon short of
        // the row's right: 162 - 40 - 18 = 104.
        QCOMPARE(layout.name.left() + layout.name.width(), row.right() - 4 * 10 - 18);
        QCOMPARE(ListItemDelegate::lightText(3), QString());
    }

    void narrowRowLeavesNoNegativeName()
    {
        // A 40 px row has no room for two icons, their margins and a 30 px light text. The name's
        // width must then stop at 0, as a negative one would give an invalid rectangle.
        const ListRowLayout layout = ListRowLayout::compute(QRect(0, 0, 40, 27), 1.0, 1.0, 30);
        QCOMPARE(layout.name.width(), 0);
    }

    void lightTexts()
    {
        QCOMPARE(ListItemDelegate::lightText(0), QString("蓝光"));
        QCOMPARE(ListItemDelegate::lightText(1), QString("红光"));
        QCOMPARE(ListItemDelegate::lightText(2), QString("红光/蓝光"));
        QCOMPARE(ListItemDelegate::lightText(-1), QString());
    }

    void typeIcons_data()
    {
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("path");

        QTest::newRow("rectangle") << 3 << false << ":/image/shape/right_ico5.png";
        QTest::newRow("rectangle, selected") << 3 << true << ":/image/shape/right_ico5_juxing.png";
        QTest::newRow("dxf") << 13 << false << ":/image/shape/right_ico13.png";
        QTest::newRow("vector file") << 14 << true << ":/image/shape/right_ico13_shiliang.png";
        QTest::newRow("delay") << 15 << false << ":/image/shape/right_ico12.png";
        QTest::newRow("group") << 18 << true << ":/image/Menu/right_ico14_zuqun.png";
        // Shape ids without an icon yield an empty path, selected or not.
        QTest::newRow("text made as 16") << 16 << false << "";
        QTest::newRow("unknown") << 99 << true << "";
    }

    void typeIcons()
    {
        QFETCH(int, shapeId);
        QFETCH(bool, selected);
        QFETCH(QString, path);
        QCOMPARE(ListItemDelegate::typeIconPath(shapeId, selected), path);
    }

    // Painted rows: the selected one blue with white text, the other white.
    void paintsRows()
    {
        QListWidget list;
        // A view does not take ownership of its delegate, so the list is given as parent to delete
        // it.
        list.setItemDelegate(new ListItemDelegate(1.0, 1.0, &list));
        list.resize(200, 120);
        for (int i = 0; i < 2; ++i) {
            auto *item = new QListWidgetItem(&list);
            item->setData(ListItemDelegate::ShapeIdRole, 3);
            item->setData(ListItemDelegate::NameRole, QStringLiteral("矩形%1").arg(i));
            item->setData(ListItemDelegate::LightRole, i);
        }
        list.item(1)->setSelected(true);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QRect selectedRow = list.visualItemRect(list.item(1));
        const QRect plainRow = list.visualItemRect(list.item(0));
        QCOMPARE(selectedRow.height(), 27);
        const QImage image = list.viewport()->grab().toImage();
        // Just right of the type icon's place, which holds no icon or text.
        const QPoint probe(selectedRow.left() + 2, selectedRow.top() + 1);
        // The probe lies 2 px into the row, inside its 10 px margin, so it sees the bare
        // background.
        QCOMPARE(image.pixelColor(probe), QColor(21, 140, 197));
        QCOMPARE(image.pixelColor(QPoint(plainRow.left() + 2, plainRow.top() + 1)),
                 QColor(Qt::white));

        // Light text was drawn on the selected row (antialiased, so only near white).
        bool whiteOnBlue = false;
        // The selection blue has a red part of only 21, so a red part above 150 can come only from
        // something light drawn over it. One such pixel is enough, which keeps the check
        // independent of the font.
        for (int x = selectedRow.left(); x <= selectedRow.right() && !whiteOnBlue; ++x) {
            for (int y = selectedRow.top(); y <= selectedRow.bottom(); ++y) {
                if (image.pixelColor(x, y).red() > 150) {
                    whiteOnBlue = true;
                    break;
                }
            }
        }
        QVERIFY(whiteOnBlue);
    }
};

VELTRANE_TEST(TestListItemDelegate)
#include "tst_ListItemDelegate.moc"

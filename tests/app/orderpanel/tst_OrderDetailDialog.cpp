/*
 * Checks the order detail dialog without any server: what it shows for a given order and what
 * happens when the selected generated image is saved. Small builders make the orders, data
 * functions feed rows to the slots of the same name, and widgets are reached by their object
 * names. A Prompt::Answers object has to be alive before a save is asked for, since it supplies
 * the path and records the request. Signals of the dialog are watched with spies attached just
 * before the save.
 */
#include "stl3D/OrderDetailDialog.h"

#include "OrderPanelFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include "TestWait.h"

#include "TestRegistry.h"

// QTest::addColumn accepts only types known to the meta-type system, and showsOrder_data has a
// column of whole orders.
Q_DECLARE_METATYPE(OrderInfo)

namespace {
// The name doubles as the id, and the bytes are taken as they are, so a case can pass data that
// does not decode.
ImageFileInfo file(const QString &name, const QByteArray &data)
{
    ImageFileInfo info;
    info.fileId = name;
    info.fileName = name;
    info.data = data;
    return info;
}

// groups is nested: the outer list holds the groups, each inner list the files of one group. {}
// therefore means no group, while {{}} means one group without a file.
OrderInfo order(QList<ImageFileInfo> uploads, QList<QList<ImageFileInfo>> groups)
{
    OrderInfo info;
    info.id = QStringLiteral("B200");
    info.code = QStringLiteral("NO-200");
    info.clientName = QStringLiteral("op");
    info.statusName = QStringLiteral("已支付");
    info.payWayName = QStringLiteral("微信");
    info.clientUpload = std::move(uploads);
    info.apiResult = std::move(groups);
    return info;
}

// A missing table or unset item reads as an empty string, so an absent cell fails a comparison
// instead of crashing the run.
QString cell(OrderDetailDialog &dialog, int row, int column)
{
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("orderDetailTable"));
    return table && table->item(row, column) ? table->item(row, column)->text() : QString();
}

// Keeps the order of the box, so a comparison also checks how the entries are sorted. The box must
// not be null.
QStringList entries(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

// The detail dialog on its own: fields, previews, chooser and saving.
class TestOrderDetailDialog : public QObject
{
    Q_OBJECT
private slots:
    // HOME has to be moved before savingChosenImage asks for the desktop folder.
    void initTestCase() { temporaryHome(); }

    void showsOrder_data()
    {
        QTest::addColumn<OrderInfo>("order");
        // Labels of table rows 5 and 6, which carry the picture counts; firstUpload is the value
        // beside row 5.
        QTest::addColumn<QStringList>("fieldRows56");
        QTest::addColumn<QString>("firstUpload");
        QTest::addColumn<QStringList>("chooser");
        QTest::addColumn<QString>("uploadText");
        QTest::addColumn<QString>("generatedText");

        QTest::newRow("no files") << order({}, {}) << QStringList{"已上传0张图片", "已生成0张图片"}
                                  << QStringLiteral("无") << QStringList{} << QStringLiteral("无上传图片")
                                  << QStringLiteral("无生成图片");
        // The empty group still counts in the numbering, so a.png is file 1 of group 2. The total
        // adds up over the groups: 0 + 2 = 2 generated pictures, although the bytes of b.png do
        // not decode.
        QTest::newRow("empty first group")
            << order({file("up.png", pngBytes())}, {{}, {file("a.png", pngBytes()), file("b.png", "broken")}})
            << QStringList{"已上传1张图片", "已生成2张图片"} << QStringLiteral("up.png")
            << QStringList{"组2 → 文件1 : a.png", "组2 → 文件2 : b.png"} << QString() << QString();
    }
    void showsOrder()
    {
        QFETCH(OrderInfo, order);
        QFETCH(QStringList, fieldRows56);
        QFETCH(QString, firstUpload);
        QFETCH(QStringList, chooser);
        QFETCH(QString, uploadText);
        QFETCH(QString, generatedText);

        OrderDetailDialog dialog(order, nullptr);
        const QStringList fields{cell(dialog, 0, 0), cell(dialog, 1, 0), cell(dialog, 2, 0), cell(dialog, 3, 0),
                                 cell(dialog, 4, 0)};
        QCOMPARE(fields, (QStringList{"订单ID", "订单编号", "支付用户", "支付状态", "支付方式"}));
        QCOMPARE((QStringList{cell(dialog, 0, 1), cell(dialog, 2, 1), cell(dialog, 4, 1)}),
                 (QStringList{"B200", "op", "微信"}));
        QCOMPARE((QStringList{cell(dialog, 5, 0), cell(dialog, 6, 0)}), fieldRows56);
        QCOMPARE(cell(dialog, 5, 1), firstUpload);
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("generatedImageBox"));
        // entries() dereferences the box, so a missing one has to stop the case here.
        QVERIFY(box);
        QCOMPARE(entries(box), chooser);

        auto *upload = dialog.findChild<QLabel *>(QStringLiteral("uploadPreview"));
        auto *generated = dialog.findChild<QLabel *>(QStringLiteral("generatedPreview"));
        // A QLabel holds either a text or a pixmap, which is why the rows with pictures expect
        // empty texts.
        QCOMPARE(upload->text(), uploadText);
        QCOMPARE(generated->text(), generatedText);
        // A decodable picture shows, scaled into the label.
        QCOMPARE(!upload->pixmap().isNull(), !order.clientUpload.isEmpty());
        QCOMPARE(!generated->pixmap().isNull(), !chooser.isEmpty());
        if (!chooser.isEmpty()) {
            // pngBytes() makes 8 by 6 pixels; 8 × 40 = 320 and 6 × 40 = 240, so the small picture
            // is enlarged with its 4:3 ratio intact.
            QCOMPARE(upload->pixmap().size(), QSize(320, 240));
            // Bytes that do not decode leave the preview empty, without text.
            box->setCurrentIndex(1);
            QVERIFY(generated->pixmap().isNull());
            QCOMPARE(generated->text(), QString());
        }
        keepPicture(&dialog, QStringLiteral("order-detail-") + QTest::currentDataTag());
    }

    // A group exists but holds no file, so there is nothing to select. The tip has to come without
    // a file dialog being asked first.
    void savingWithoutGeneratedImage()
    {
        OrderDetailDialog dialog(order({}, {{}}), nullptr);
        QSignalSpy tips(&dialog, &OrderDetailDialog::tipRequested);
        Prompt::Answers answers({});
        dialog.saveSelectedGeneratedImage();
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.first().first().toString(), QStringLiteral("没有可下载的生成图片！"));
        QVERIFY(answers.requests().isEmpty());
    }

    // The server names the file; only its last part is proposed, on the
    // desktop. The bytes go out as they came, whatever the chosen suffix.
    void savingChosenImage_data()
    {
        QTest::addColumn<QString>("answer"); // file name below the folder, empty to cancel
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("tip");
        // %1 is replaced by the chosen path in the slot; a tip without it is only the start of the
        // expected text.
        QTest::newRow("saved as png") << QStringLiteral("saved.png") << true << QStringLiteral("图片已保存至: %1");
        QTest::newRow("cancelled") << QString() << false << QString();
        // The folder "missing" is never created, so the file cannot be opened for writing.
        QTest::newRow("unwritable") << QStringLiteral("missing/saved.png") << false << QStringLiteral("保存图片失败！");
    }
    void savingChosenImage()
    {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        QFETCH(QString, tip);
        QTemporaryDir dir;
        const QString path = answer.isEmpty() ? QString() : dir.filePath(answer);
        // Not a decodable picture: a save that decoded and encoded the image again could not give
        // these bytes back.
        const QByteArray bytes("GIF89a-not-a-png");
        OrderDetailDialog dialog(order({}, {{file("first.png", pngBytes())}, {file("../x.png", bytes)}}), nullptr);
        // The chooser index runs on across the groups, so 1 is the only file of the second group.
        dialog.findChild<QComboBox *>(QStringLiteral("generatedImageBox"))->setCurrentIndex(1);
        QSignalSpy tips(&dialog, &OrderDetailDialog::tipRequested);
        QSignalSpy saved(&dialog, &OrderDetailDialog::imageSaved);
        Prompt::Answers answers({path});
        dialog.saveSelectedGeneratedImage();

        QCOMPARE(answers.requests().size(), 1);
        const Prompt::Request request = answers.requests().first();
        QCOMPARE(request.kind, Prompt::Kind::SaveFile);
        QCOMPARE(request.title, QStringLiteral("保存图片"));
        QCOMPARE(request.text, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/x.png");
        QCOMPARE(request.filter, QStringLiteral("图片 (*.png *.jpg *.bmp)"));

        // After a cancel the path is empty, and no file exists under an empty path.
        QCOMPARE(QFile::exists(path), written);
        if (written) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::ReadOnly));
            QCOMPARE(out.readAll(), bytes);
        }
        // imageSaved goes with success alone, while a tip comes with success and failure but not
        // with a cancel.
        QCOMPARE(saved.size(), written ? 1 : 0);
        QCOMPARE(tips.size(), tip.isEmpty() ? 0 : 1);
        // A failed save goes on to name the file and why.
        if (!tip.isEmpty())
            QVERIFY2(tips.first().first().toString().startsWith(tip.contains("%1") ? tip.arg(path) : tip),
                     qPrintable(tips.first().first().toString()));
        if (!tip.isEmpty() && !written)
            QVERIFY(tips.first().first().toString().contains(path));
        // The listing also catches a leftover file under another name after a cancel or failure.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), written ? QStringList{"saved.png"} : QStringList{});
    }
};

VELTRANE_TEST(TestOrderDetailDialog)
#include "tst_OrderDetailDialog.moc"

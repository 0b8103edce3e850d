/*
 * Checks how order JSON becomes records and what those records hold before parsing. Fixture text
 * goes through the quote-swapping helper and QJsonDocument, then into parseOrderInfo, and the
 * resulting fields are compared with literals. Much of it concerns input of the wrong shape: a bad
 * field is expected to leave an empty or zero value, whereas an order list that is not an array
 * must give no value at all. Qt Test runs orderFields_data first and then orderFields once per
 * row.
 */
#include "clientCore/ApiResult.h"
#include "clientCore/OrderInfo.h"
#include "clientCore/OrderParser.h"
#include "clientCore/RsaPublicKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "TestWait.h"

#include "TestRegistry.h"

#include <optional>

namespace {
// Fixtures are written with single quotes to keep them readable here.
QByteArray json(const char *text)
{
    // Every apostrophe is swapped, so a fixture cannot hold a literal one.
    return QByteArray(text).replace('\'', '"');
}

QJsonObject parseObject(const QByteArray &text)
{
    // Text that does not parse, or whose root is not an object, ends up as an empty object here,
    // not as an error.
    return QJsonDocument::fromJson(text).object();
}

QStringList fileIds(const QList<ImageFileInfo> &files)
{
    QStringList ids;
    // Order and blank ids are kept, so a comparison also shows how many records there were and
    // where an empty one sits.
    for (const ImageFileInfo &file : files)
        ids << file.fileId;
    return ids;
}
} // namespace

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const ApiResult result;
        QVERIFY(!result.success);
        QCOMPARE(result.code, 500);
        QVERIFY(result.apiName.isEmpty());
        QVERIFY(result.message.isEmpty());
        QVERIFY(!result.data.has_value());

        const OrderInfo order;
        QVERIFY(order.id.isEmpty() && order.code.isEmpty() && order.paymentCode.isEmpty());
        QCOMPARE(order.payment, 0.0);
        QVERIFY(order.clientUpload.isEmpty());
        // A default order has no result group, unlike a parsed one, which orderFields expects to
        // have exactly one.
        QVERIFY(order.apiResult.isEmpty());
        QVERIFY(ImageFileInfo().data.isEmpty());
        QVERIFY(RsaPublicKey().modulus.isEmpty());
    }

    void copiedPayloadIsIndependent()
    {
        ApiResult source;
        OrderInfo order;
        order.id = QStringLiteral("A1");
        // The payload is wrapped explicitly because any_cast needs the exact stored type; a bare
        // OrderInfo here would make the casts below throw std::bad_any_cast.
        source.data = std::optional<OrderInfo>(order);
        ApiResult copy = source;
        // Casting to a reference edits the order held inside the copy; a cast by value would
        // change only a temporary.
        std::any_cast<std::optional<OrderInfo> &>(copy.data)->id = QStringLiteral("B2");
        QCOMPARE(std::any_cast<std::optional<OrderInfo>>(source.data)->id, QStringLiteral("A1"));
        QCOMPARE(std::any_cast<std::optional<OrderInfo>>(copy.data)->id, QStringLiteral("B2"));
    }

    void orderListNeedsAnArray()
    {
        // An empty array is a valid list of no orders, which callers can tell apart from the
        // missing value expected for an object or a null.
        const auto empty = parseOrderList(QJsonArray());
        QVERIFY(empty.has_value());
        QVERIFY(empty->isEmpty());
        QVERIFY(!parseOrderList(QJsonObject()).has_value());
        QVERIFY(!parseOrderList(QJsonValue()).has_value());

        const auto two = parseOrderList(QJsonArray{QJsonObject{{"id", "1"}}, QJsonObject{{"id", "2"}}});
        QCOMPARE(two->size(), 2);
        QCOMPARE(two->at(1).id, QStringLiteral("2"));
    }

    void orderFields_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("payment");
        QTest::addColumn<QStringList>("uploads");
        QTest::addColumn<QStringList>("results");

        QTest::newRow("numeric payment, arrays")
            << json("{'id':'7','payment':12,'clientUpload':[{'fileId':'a'},{'fileId':'b'}], 'apiResult':[{'fileId':'r1'},{'fileId':'r2'},{'fileId':'r3'}]}")
            << "7" << 12.0 << QStringList{"a", "b"} << QStringList{"r1", "r2", "r3"};
        // The uploads are a JSON string that itself contains JSON. In the C++ literal \\' is a
        // backslash and an apostrophe, which json() turns into \", the escaped quote needed inside
        // that string.
        QTest::newRow("payment as string, uploads as JSON text")
            << json("{'id':'8','payment':'12.50','clientUpload':'[{\\'fileId\\':\\'x\\'},{\\'fileId\\':\\'y\\'}]'}")
            << "8" << 12.5 << QStringList{"x", "y"} << QStringList{};
        QTest::newRow("non-numeric payment, blank upload text")
            << json("{'id':'9','payment':'abc','clientUpload':'   '}") << "9" << 0.0 << QStringList{}
            << QStringList{};
        QTest::newRow("upload text that is no JSON")
            << json("{'id':'9','clientUpload':'[oops'}") << "9" << 0.0 << QStringList{} << QStringList{};
        // A lone object is not taken as a list of one, so no file is expected.
        QTest::newRow("uploads as an object")
            << json("{'id':'9','clientUpload':{'fileId':'a'}}") << "9" << 0.0 << QStringList{}
            << QStringList{};
        // Numbers are not converted to text: id 42 gives "", and fileId 5 still gives one record,
        // with a blank id.
        QTest::newRow("numeric id stays empty")
            << json("{'id':42,'clientUpload':[{'fileId':5,'fileName':'n.png'}]}") << "" << 0.0
            << QStringList{""} << QStringList{};
        // The 7 is not skipped but leaves a blank record, so 'z' stays at index 1.
        QTest::newRow("element that is no object")
            << json("{'id':'3','clientUpload':[7,{'fileId':'z'}]}") << "3" << 0.0 << QStringList{"", "z"}
            << QStringList{};
    }

    void orderFields()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        QFETCH(double, payment);
        QFETCH(QStringList, uploads);
        QFETCH(QStringList, results);

        // The fetched json variable hides the json() helper in this function, and its bytes
        // already have double quotes.
        const OrderInfo order = parseOrderInfo(QJsonDocument::fromJson(json).object());
        QCOMPARE(order.id, id);
        QCOMPARE(order.payment, payment);
        QCOMPARE(fileIds(order.clientUpload), uploads);
        // The result images always form exactly one group.
        QCOMPARE(order.apiResult.size(), 1);
        // A failed QCOMPARE returns from the test, so first() is reached only when the group
        // exists.
        QCOMPARE(fileIds(order.apiResult.first()), results);
    }

    void textMembersAndFileRecords()
    {
        const OrderInfo order = parseOrderInfo(parseObject(json("{ 'id':'11','code':'RO-11','startTime':'2024-05-01 10:00:00','client':'c1','clientName':'张三', 'status':'2','statusName':'已支付','payWayName':'微信','paymentCode':'P-9', 'clientUpload':[{'fileId':'f1','fileName':'a.png','filePath':'/up/a.png'}]}")));
        QCOMPARE(order.code, QStringLiteral("RO-11"));
        QCOMPARE(order.startTime, QStringLiteral("2024-05-01 10:00:00"));
        QCOMPARE(order.client, QStringLiteral("c1"));
        QCOMPARE(order.clientName, QStringLiteral("张三"));
        QCOMPARE(order.status, QStringLiteral("2"));
        QCOMPARE(order.statusName, QStringLiteral("已支付"));
        QCOMPARE(order.payWayName, QStringLiteral("微信"));
        QCOMPARE(order.paymentCode, QStringLiteral("P-9"));
        QCOMPARE(order.clientUpload.first().fileName, QStringLiteral("a.png"));
        QCOMPARE(order.clientUpload.first().filePath, QStringLiteral("/up/a.png"));
        QVERIFY(order.clientUpload.first().data.isEmpty());
    }
};

VELTRANE_TEST(TestRecords)
#include "tst_Records.moc"

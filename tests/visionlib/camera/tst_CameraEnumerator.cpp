/*
 * Checks how video nodes in a made-up device tree become a list of cameras, and how long camera
 * ids are shortened for display. Each case builds its own tree, so the cameras of the machine
 * running the tests have no influence. The ids that addNode() returns are what the enumeration has
 * to find again.
 */
#include "TestWait.h"

#include "CameraFixtures.h"
#include "TestRegistry.h"

class TestCameraEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void emptyTreeListsNothing()
    {
        FakeVideoTree tree;
        QVERIFY(enumAllCameras(tree.source()).isEmpty());
        // A root folder that does not exist counts as no cameras, not as an error.
        CameraEnumerationSource missing;
        missing.sysfsRoot = QStringLiteral("/nonexistent/video4linux");
        QVERIFY(enumAllCameras(missing).isEmpty());
    }

    void nodesBecomeCameras()
    {
        FakeVideoTree tree;
        // Two identical cameras without a serial, each with a metadata node;
        // a third camera with a serial and no name; listed by node number.
        const QString left = tree.addNode(2, QStringLiteral("HD USB Camera"), {},
                                          QStringLiteral("pci-0000:00:14.0-usb-0:1:1.0-video-index0"));
        // The last argument, false, marks the metadata nodes. Nodes 3 and 11 must not appear,
        // which leaves four cameras out of six nodes.
        tree.addNode(3, QStringLiteral("HD USB Camera"), {}, QStringLiteral("pci-0000:00:14.0-usb-0:1:1.0-video-index1"),
                     false);
        const QString right = tree.addNode(10, QStringLiteral("HD USB Camera"), {},
                                           QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-video-index0"));
        tree.addNode(11, QStringLiteral("HD USB Camera"), {}, QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-video-index1"),
                     false);
        const QString serial = tree.addNode(4, QString(), QStringLiteral("usb-046d_Cam_1234ABCD-video-index0"),
                                            QStringLiteral("pci-0000:00:14.0-usb-0:3:1.0-video-index0"));
        // Without links the name itself becomes the id.
        tree.addNode(6, QStringLiteral("No links"));

        const QList<CameraDeviceInfo> cameras = enumAllCameras(tree.source());
        QCOMPARE(cameras.size(), 4);
        // Node 10 is added before 4 and 6 but listed last: the order is by number, neither by
        // insertion nor as text.
        const QList<int> indexes {cameras[0].cvIndex, cameras[1].cvIndex, cameras[2].cvIndex, cameras[3].cvIndex};
        QCOMPARE(indexes, (QList<int> {2, 4, 6, 10}));
        QCOMPARE(cameras[0].uniqueId, left);
        QCOMPARE(cameras[3].uniqueId, right);
        QVERIFY(left != right);
        QCOMPARE(cameras[0].name, QStringLiteral("HD USB Camera"));
        QCOMPARE(cameras[1].name, QStringLiteral("Camera 4"));
        QCOMPARE(cameras[1].uniqueId, serial); // by-id wins over by-path
        QCOMPARE(cameras[2].uniqueId, QStringLiteral("No links"));
        // The name is the same for both, so the short ids have to tell them apart.
        QVERIFY(shortCameraId(left) != shortCameraId(right));
    }

    void shortIds_data()
    {
        QTest::addColumn<QString>("uniqueId");
        QTest::addColumn<QString>("shortId");
        QTest::newRow("windows path") << "\\\\?\\usb#vid_046d&pid_0825&mi_00#6&2d3f5b8a&0&0000#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global"
                                      << "2d3f5b8a";
        QTest::newRow("by-id serial") << "/dev/v4l/by-id/usb-046d_Cam_1234ABCD-video-index0" << "1234ABCD";
        // The result keeps the port, the part that differs between two identical cameras.
        QTest::newRow("by-path port") << "/dev/v4l/by-path/pci-0000:00:14.0-usb-0:2:1.0-video-index0" << "-0:2:1.0";
    }
    void shortIds()
    {
        QFETCH(QString, uniqueId);
        QFETCH(QString, shortId);
        QCOMPARE(shortCameraId(uniqueId), shortId);
    }
};

VELTRANE_TEST(TestCameraEnumerator)
#include "tst_CameraEnumerator.moc"

#include "widgets/VisionPrompt.h"

#include "BoxPlacement.h"
#include "TestRegistry.h"

// The camera window's prompts open centred over the window they belong to:
// their parent's window, or the window in use when the caller gave none or
// a window not on screen (a calibration step run from a hidden page).
class TestVisionPromptPlacement : public QObject
{
    Q_OBJECT
private slots:
    void promptOpensOverItsWindow_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("parent");
        for (const QString &parent : BoxPlacement::parentKinds()) {
            QTest::newRow(qPrintable(QStringLiteral("message, ") + parent)) << true << parent;
            QTest::newRow(qPrintable(QStringLiteral("box, ") + parent)) << false << parent;
        }
    }

    void promptOpensOverItsWindow()
    {
        QFETCH(bool, message);
        QFETCH(QString, parent);
        BoxPlacement scene;
        QWidget *given = scene.arrange(parent);
        const QRect frame = BoxPlacement::openedFrame([&] {
            if (message)
                VisionPrompt::message(given, QStringLiteral("text"), true);
            else
                VisionPrompt::box(given, QMessageBox::Warning, QStringLiteral("title"), QStringLiteral("text"));
        });
        const QString wrong = scene.misplaced(frame);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

VELTRANE_TEST(TestVisionPromptPlacement)
#include "tst_VisionPromptPlacement.moc"

#include "RoadFixture.h"

#include "../../corelib/dxf/DxfFixtures.h"
#include "CommonPropertyBar/MarkModeRules.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <optional>

#include "TestRegistry.h"

// Imported drawings and pictures on the operator's road: the real main
// window, only mouse and keyboard on its widgets, the simulated controller
// as the machine. A drawing no word of the job can hold is refused naming
// it, with nothing sent; a picture's vector outline lies where the canvas
// shows the picture, on screen, in the saved project and at the controller.
namespace {

// What the property bar shows for the selected object, in millimetres.
struct Bar
{
    double x = 0, y = 0, width = 0, height = 0;
};

// A rectangle of four lines, w x h mm.
void writeDrawing(const QString &path, double w, double h)
{
    const QByteArray entities = DxfFixtures::lineText(QPointF(0, 0), QPointF(w, 0))
        + DxfFixtures::lineText(QPointF(w, 0), QPointF(w, h)) + DxfFixtures::lineText(QPointF(w, h), QPointF(0, h))
        + DxfFixtures::lineText(QPointF(0, h), QPointF(0, 0));
    DxfFixtures::writeFile(path, DxfFixtures::document(entities));
}

// Sizes and places within 0.1 % or 0.05 mm.
bool near(double got, double expected)
{
    return qAbs(got - expected) <= qMax(0.05, 0.001 * qAbs(expected));
}

QString text(const Bar &b)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(b.width).arg(b.height).arg(b.x).arg(b.y);
}

QString mismatch(const QString &what, const Bar &got, const Bar &expected)
{
    if (near(got.width, expected.width) && near(got.height, expected.height) && qAbs(got.x - expected.x) <= 0.05
        && qAbs(got.y - expected.y) <= 0.05)
        return QString();
    return QStringLiteral("%1: %2, expected %3").arg(what, text(got), text(expected));
}

} // namespace

class TestImportedJobsRoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<RoadWindow> m_w;
    QTemporaryDir m_files;

    TolvicWidget &window() { return m_w->window; }
    template <typename T> T *named(const char *name) { return window().findChild<T *>(QLatin1String(name)); }
    QToolButton *toolButton(const QString &text)
    {
        for (QToolButton *b : window().findChildren<QToolButton *>()) {
            if (b->text() == text && b->isVisible())
                return b;
        }
        return nullptr;
    }
    // Clicks into the field, replaces its text as typed and confirms it.
    void type(QLineEdit *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void clickRow(int row)
    {
        CustomListWidget *rows = m_w->rows();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
    }
    Bar bar()
    {
        return Bar{named<QLineEdit>("XpLineEdit")->text().toDouble(), named<QLineEdit>("YpLineEdit")->text().toDouble(),
                   named<QLineEdit>("WidthlineEdit")->text().toDouble(),
                   named<QLineEdit>("HeightLineEdit")->text().toDouble()};
    }
    // A file placed through the tool bar's picture button, as the operator
    // picks it in the file box; the rows of the object list then.
    void place(const QString &file, int rows)
    {
        Prompt::Answers answer({QVariant(file)});
        QTest::mouseClick(toolButton(QStringLiteral("图片")), Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), rows);
    }
    // The connection panel's button, the USB method chosen; `modes` adds
    // every marking mode to what the controller reports.
    bool connectByButton(bool modes = false)
    {
        const auto saved = simulator().parameters();
        if (modes)
            simulator().setParameters(saved + jobParameters());
        QSignalSpy dumped(window().connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget);
        QTest::mouseClick(named<QPushButton>("ConnectBtn"), Qt::LeftButton);
        const bool done = (!dumped.isEmpty() || dumped.wait(10000)) && m_w->settle();
        simulator().setParameters(saved);
        return done;
    }
    // Picks the marking mode in the panel's list from the keyboard: the
    // list focused, the arrow keys moved to it.
    void chooseMode(int number)
    {
        QComboBox *modes = m_w->panel()->form().comboBox;
        const int index = modes->findData(number);
        QVERIFY2(index >= 0, "the controller offers no such mode");
        modes->setFocus(Qt::OtherFocusReason);
        while (modes->currentIndex() != index) {
            const int before = modes->currentIndex();
            QTest::keyClick(modes, index > before ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(modes->currentIndex() != before);
        }
    }
    // Nothing of a job reached the controller: no file, no start or frame.
    void nothingSent()
    {
        m_w->waitOutLead();
        QVERIFY(simulator().receivedFiles().isEmpty());
        for (const QByteArray &line : m_w->sentLines())
            QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_files.isValid());
        SharedRoadWindow::begin();
    }
    void cleanupTestCase() { SharedRoadWindow::end(); }
    void init()
    {
        resetRoadState();
        shortenStaticBoardLead();
        simulator().setReportsCalibration(true);
        m_w = std::make_unique<RoadWindow>();
    }
    void cleanup()
    {
        m_w.reset();
        simulator().setReportsCalibration(false);
        resetRoadState();
    }

    // A 4000 x 16575 mm plan reaches past what the job's words hold: F2
    // and F1 are refused in a box naming it, and nothing is sent.
    void drawingBeyondTheWords_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("mark (F2)") << int(Qt::Key_F2);
        QTest::newRow("pointer (F1)") << int(Qt::Key_F1);
    }
    void drawingBeyondTheWords()
    {
        QFETCH(int, key);
        const QString plan = m_files.filePath(QStringLiteral("plan.dxf"));
        writeDrawing(plan, 4000, 16575);
        QVERIFY(m_w->press(Qt::Key_Escape)); // shows the window
        place(plan, 1);
        const Bar shown = bar();
        QCOMPARE(shown.width, 4000.0);
        QCOMPARE(shown.height, 16575.0);
        QVERIFY(connectByButton());
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(m_w->press(Qt::Key(key)));
        QCOMPARE(boxes.requests().size(), 1);
        const QString said = boxes.requests().first().text;
        QVERIFY2(said.contains(QStringLiteral("坐标超出了打标数据能表示的范围"))
                     && said.contains(QStringLiteral("第1个对象")),
                 qPrintable(said));
        nothingSent();
    }

    // A job the checks before it let through but whose words cannot hold
    // it: in a rotary mode the job starts at the field's centre along the
    // turning axis, and 14050 mm beyond that exceed what the words carry.
    // The run is refused naming the plan, the connection line says so, and
    // nothing is sent, for the mark and for the pointer's frame.
    void rotaryJobBeyondTheWords_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("mark (F2)") << int(Qt::Key_F2);
        QTest::newRow("pointer (F1)") << int(Qt::Key_F1);
    }
    void rotaryJobBeyondTheWords()
    {
        QFETCH(int, key);
        const QString plan = m_files.filePath(QStringLiteral("band.dxf"));
        writeDrawing(plan, 10, 14050);
        QVERIFY(m_w->press(Qt::Key_Escape));
        place(plan, 1);
        // Its ends 7080 mm above and 6970 mm below the centre: within the
        // words before the turning axis' shift, 14050 mm after it.
        type(named<QLineEdit>("YpLineEdit"), QStringLiteral("-55"));
        QCOMPARE(bar().y, -55.0);
        QVERIFY(connectByButton(true));
        chooseMode(MarkModeRules::Roller);
        m_w->clearSent();
        QLabel *connection = window().connectPanel()->findChild<QLabel *>(QStringLiteral("label"));
        // The checks ask whether to go on past the field's edge; the
        // operator does.
        Prompt::Answers boxes({QVariant::fromValue(QMessageBox::Yes)});
        QVERIFY(m_w->press(Qt::Key(key)));
        // A rotary job's pointer pass goes first, for the mark as well.
        const QString refused = QStringLiteral("预览数据生成失败：")
            + QStringLiteral("位于 X 0.00 mm、Y -55.00 mm 的对象")
            + QStringLiteral("（10.00 × 14050.00 mm）超出了打标数据能表示的坐标范围");
        QTRY_VERIFY_WITH_TIMEOUT(connection->text().contains(refused), 10000);
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().title, QStringLiteral("超出打标范围"));
        nothingSent();
        grab(&window(), QStringLiteral("rotary-job-refused"));
    }

    // "Image to vector" on a picture sized 40 x 24 mm at (0, 20): the
    // outline of its dark block shows on the bar where the canvas shows
    // the block, is marked there, and opens there again from the saved
    // project.
    void imageToVectorAtTheSizeShown()
    {
        // 200 x 120 pixels, a dark block from pixel 40 to 180 across and
        // from 12 to 84 down: shown at 40 x 24 mm, 0.2 mm a pixel, it lies
        // from -12 to 16 mm across and from -9.6 to 4.8 mm down about the
        // picture's centre.
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(40, 12, 140, 72), Qt::black);
        painter.end();
        const QString picture = m_files.filePath(QStringLiteral("badge.png"));
        QVERIFY(image.save(picture, "PNG"));
        const Bar block{2.0, 20.0 - 2.4, 28.0, 14.4};

        QVERIFY(m_w->press(Qt::Key_Escape));
        place(picture, 1);
        type(named<QLineEdit>("WidthlineEdit"), QStringLiteral("40"));
        type(named<QLineEdit>("HeightLineEdit"), QStringLiteral("24"));
        type(named<QLineEdit>("XpLineEdit"), QStringLiteral("0"));
        type(named<QLineEdit>("YpLineEdit"), QStringLiteral("20"));
        const QString placed = mismatch(QStringLiteral("picture"), bar(), Bar{0, 20, 40, 24});
        QVERIFY2(placed.isEmpty(), qPrintable(placed));

        QPushButton *toVector = window().privatePropertyBar()->form().pushButton;
        QTRY_VERIFY(toVector->isVisible());
        QCOMPARE(toVector->text(), QStringLiteral("图片转矢量图"));
        QTest::mouseClick(toVector, Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), 2);
        // The outline is the one selected.
        QTRY_VERIFY(m_w->facade()->selectedItems().size() == 1
                    && m_w->facade()->selectedItems().first().id == VectorFileShapeId);
        const QString onScreen = mismatch(QStringLiteral("bar"), bar(), block);
        QVERIFY2(onScreen.isEmpty(), qPrintable(onScreen));
        grab(&window(), QStringLiteral("image-to-vector"));

        // The picture goes; the outline alone is saved and marked.
        clickRow(0);
        QTRY_COMPARE(m_w->facade()->selectedItems().size(), 1);
        QCOMPARE(m_w->facade()->selectedItems().first().id, ImageShapeId);
        QTest::keyClick(window().canvasView(), Qt::Key_Delete);
        QTRY_COMPARE(m_w->rows()->count(), 1);
        const QString project = m_files.filePath(QStringLiteral("outline.pvkx"));
        {
            Prompt::Answers file({QVariant(project)});
            QTest::mouseClick(window().shortcutToolbar()->button(ShortcutToolbar::Save), Qt::LeftButton);
            QTRY_VERIFY(QFileInfo::exists(project));
        }

        QVERIFY(connectByButton());
        QVERIFY(m_w->press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        static const QRegularExpression move(QStringLiteral("^MOVE (-?\\d+),(-?\\d+) "));
        QRectF marked;
        for (const QString &line : job.lines) {
            const QRegularExpressionMatch m = move.match(line);
            if (m.hasMatch())
                marked |= QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()), QSizeF(0.001, 0.001));
        }
        QVERIFY(marked.isValid());
        const double field = m_w->facade()->galvoFieldWidth();
        const double work = m_w->facade()->getSceneSize();
        const auto mm = [field](double galvo) { return galvo * field / 65535.0; };
        const Bar burnt{mm(marked.center().x()) - work / 2, mm(marked.center().y()) - work / 2, mm(marked.width()),
                        mm(marked.height())};
        const QString atController = mismatch(QStringLiteral("marked"), burnt, block);
        QVERIFY2(atController.isEmpty(), qPrintable(atController));
        m_w->tip()->hide();

        // The program started again opens the project with the outline
        // where it was.
        m_w.reset();
        SharedRoadWindow::restartProgram();
        resetRoadState();
        m_w = std::make_unique<RoadWindow>();
        QVERIFY(m_w->press(Qt::Key_Escape));
        {
            Prompt::Answers file({QVariant(project)});
            QTest::mouseClick(window().shortcutToolbar()->button(ShortcutToolbar::Open), Qt::LeftButton);
            QTRY_COMPARE(m_w->rows()->count(), 1);
        }
        clickRow(0);
        QTRY_COMPARE(m_w->facade()->selectedItems().size(), 1);
        const QString reopened = mismatch(QStringLiteral("reopened"), bar(), block);
        QVERIFY2(reopened.isEmpty(), qPrintable(reopened));
    }
};

VELTRANE_TEST(TestImportedJobsRoad)
#include "tst_ImportedJobsRoad.moc"

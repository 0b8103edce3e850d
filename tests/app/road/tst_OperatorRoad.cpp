#include "RoadFixture.h"

#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/GeneralTitleWidget.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "facade/ArrayPreviewGrid.h"
#include "markdata/MarkWordDecoder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <optional>

#include "TestRegistry.h"

// The operator's road on a fresh install: the real main window, only mouse
// and keyboard on its widgets, the simulated controller as the machine. A
// job is right where it arrives, or refused before anything is sent.
namespace {

// What the property bar shows for the selected object, in millimetres, and
// whether that object is a barcode or 2D code.
struct Shown
{
    double x = 0, y = 0, width = 0, height = 0;
    bool code = false;
};

// One marked object of a job as the controller received it: the extent of
// its marked lines in galvo units (where each move starts as well as where
// it ends) and the settings words before them.
struct JobObject
{
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    int moves = 0;
    // Distinct values of the speed, pulse period and laser power words.
    QList<quint64> speeds, periods;
    QList<int> powers;

    // A marked move from `beam` (where the beam stood, if known) to `at`.
    void takeMove(const std::optional<QPointF> &beam, const QPointF &at, int power)
    {
        ++moves;
        for (const QPointF &p : beam ? QList<QPointF>{*beam, at} : QList<QPointF>{at}) {
            minX = qMin(minX, p.x());
            maxX = qMax(maxX, p.x());
            minY = qMin(minY, p.y());
            maxY = qMax(maxY, p.y());
        }
        if (!powers.contains(power))
            powers << power;
    }
};

QList<JobObject> objectsOf(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+) v=(\\d+)"));
    static const QRegularExpression operand(QStringLiteral("^(SPEED|PERIOD) (\\d+)"));
    QList<JobObject> objects;
    JobObject settings; // words of segments that mark nothing apply to the next
    // Where the beam stands: a move marks from there. Hatch lines that all
    // run one way start with a jump, so their ends alone miss one side.
    std::optional<QPointF> beam;
    for (const QStringList &segment : job.segments) {
        JobObject o = settings;
        for (const QString &line : segment) {
            const QRegularExpressionMatch m = point.match(line);
            if (m.hasMatch()) {
                const QPointF at(m.captured(2).toDouble(), m.captured(3).toDouble());
                if (m.captured(1) == QLatin1String("MOVE"))
                    o.takeMove(beam, at, m.captured(4).toInt());
                beam = at;
                continue;
            }
            const QRegularExpressionMatch s = operand.match(line);
            if (s.hasMatch()) {
                QList<quint64> &values = s.captured(1) == QLatin1String("SPEED") ? o.speeds : o.periods;
                if (!values.contains(s.captured(2).toULongLong()))
                    values << s.captured(2).toULongLong();
            }
        }
        if (o.moves > 0) {
            objects << o;
            settings = JobObject();
        } else {
            settings = o;
        }
    }
    return objects;
}

// The marked extents of a job's moves, one per region `regionOf` puts a
// move's end in (a negative region is left out), with the powers the moves
// carry; for the copies of an array, each copy's own.
QMap<int, JobObject> extentsByRegion(const ControllerSimulator::DecodedJob &job,
                                     const std::function<int(const QPointF &)> &regionOf)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+) v=(\\d+)"));
    QMap<int, JobObject> regions;
    std::optional<QPointF> beam;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF at(m.captured(2).toDouble(), m.captured(3).toDouble());
        const int region = regionOf(at);
        if (m.captured(1) == QLatin1String("MOVE") && region >= 0) {
            regions[region].takeMove(beam, at, m.captured(4).toInt());
        }
        beam = at;
    }
    return regions;
}

// The speed word a job carries for the panel's speed, as the controller
// reads it: galvo units per 10 us with 20 fraction bits (scale 1, the work
// area W in mm); the pulse period's is the fixture's periodWord.
quint64 speedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

// The modal boxes an action opens, each handed in turn to the step that
// drives it as the operator does, from the box's own event loop. A box no
// step expects, and a box its step left open after a failure, is closed at
// once, and every box still open after half a minute: the road never hangs
// on a box nobody drives.
class ModalRoad
{
public:
    using Drive = std::function<void(QWidget *)>;
    // `name`: what the box is called in a failure; `is`: whether an open
    // box is this step's.
    void expect(const QString &name, const std::function<bool(QWidget *)> &is, const Drive &drive)
    {
        m_steps.append({name, is, drive});
    }
    // Runs `act` with the boxes driven; empty when every expected box came
    // and went, else what went wrong.
    QString run(const std::function<void()> &act)
    {
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { look(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [this] {
            m_faults << QStringLiteral("a box still open after 30 s");
            closeOpenBox();
        });
        poll.start();
        watchdog.start(30000);
        act();
        // A box the action left to a later event is driven before the road
        // goes on; one that never comes is named below.
        (void)TestWait::until([this] { return m_done == m_steps.size() && !m_busy; }, 10000);
        poll.stop();
        watchdog.stop();
        if (m_done < m_steps.size())
            m_faults << QStringLiteral("never opened: %1").arg(m_steps.at(m_done).name);
        return m_faults.join(QStringLiteral("; "));
    }

private:
    struct Step
    {
        QString name;
        std::function<bool(QWidget *)> is;
        Drive drive;
    };
    void look()
    {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || m_busy || box == m_driven)
            return;
        m_busy = true;
        if (m_done < m_steps.size() && m_steps.at(m_done).is(box)) {
            const Step step = m_steps.at(m_done++);
            m_driven = box;
            step.drive(box);
            if (m_driven && m_driven->isVisible() && QTest::currentTestFailed()) {
                m_faults << QStringLiteral("%1 left open by a failed step").arg(step.name);
                closeOpenBox();
            }
        } else {
            const auto *message = qobject_cast<QMessageBox *>(box);
            m_faults << QStringLiteral("unexpected box %1 \"%2\"")
                            .arg(box->windowTitle(), message ? message->text() : QString());
            closeOpenBox();
        }
        m_busy = false;
    }
    static void closeOpenBox()
    {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    }

    QList<Step> m_steps;
    qsizetype m_done = 0;
    bool m_busy = false;
    QPointer<QWidget> m_driven;
    QStringList m_faults;
};

// The file box of Save As and Open, driven by keys: the whole path typed
// into its name field and confirmed with Return.
void typeFileName(QWidget *box, const QString &path)
{
    auto *name = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY2(name, "the file box has no name field");
    // The keys go where the operator types: into the box in front.
    QApplication::setActiveWindow(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, path);
    // The name field offers completions of what was typed; Return goes to
    // the box, not to the list.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(name, Qt::Key_Return);
}

bool isFileBox(QWidget *box)
{
    return qobject_cast<QFileDialog *>(box) != nullptr;
}

enum Fault {
    NoFault,
    NoLink,
    NoLensScale,
    OnlyFibreScale,
    BeyondField,
    VastDrawing,
    UnencodableCode,
    DeviceFrequency,
    EscWhileMarking
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestOperatorRoad : public QObject
{
    Q_OBJECT

    // The fixture canvas of every case: a text and an imported drawing
    // (and the 2D code once the tool places one), side by side, with the
    // panel's power, speed and frequency.
    static constexpr double power = 40;
    static constexpr double speed = 800;
    static constexpr double frequency = 45;

    std::unique_ptr<RoadWindow> m_w;

    TolvicWidget &window() { return m_w->window; }
    template<typename T>
    T *named(const char *name)
    {
        T *child = window().findChild<T *>(QLatin1String(name));
        if (!child)
            qWarning() << "no widget named" << name;
        return child;
    }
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
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        CustomListWidget *rows = m_w->rows();
        const QRect rect = rows->visualItemRect(rows->item(row));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    Shown shown()
    {
        Shown s;
        s.x = named<QLineEdit>("XpLineEdit")->text().toDouble();
        s.y = named<QLineEdit>("YpLineEdit")->text().toDouble();
        s.width = named<QLineEdit>("WidthlineEdit")->text().toDouble();
        s.height = named<QLineEdit>("HeightLineEdit")->text().toDouble();
        const QMap<QGraphicsItem *, s_itemPropety> selected = w().facade()->selectedItems();
        s.code =
            selected.size() == 1 && (selected.first().id == QRCodeShapeId || selected.first().id == BarcodeShapeId);
        return s;
    }
    // Places the selected object's centre where the operator types it.
    void moveSelectedTo(double x, double y)
    {
        type(named<QLineEdit>("XpLineEdit"), QString::number(x));
        type(named<QLineEdit>("YpLineEdit"), QString::number(y));
    }
    // Clicks the connection panel's button with the USB method chosen.
    bool connectByButton()
    {
        QSignalSpy dumped(window().connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget);
        QTest::mouseClick(named<QPushButton>("ConnectBtn"), Qt::LeftButton);
        return (!dumped.isEmpty() || dumped.wait(10000)) && m_w->settle();
    }
    bool press(Qt::Key key) { return m_w->press(key); }
    // Opens the menu bar's menu with a click and clicks its action.
    void chooseFromMenu(const QString &title, const QString &text)
    {
        QMenuBar *bar = nullptr;
        for (QMenuBar *b : window().findChildren<QMenuBar *>()) {
            if (b->window() == &window())
                bar = b;
        }
        QVERIFY(bar);
        QMenu *menu = nullptr;
        for (QAction *a : bar->actions()) {
            if (a->text() == title)
                menu = a->menu();
        }
        QVERIFY(menu);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QAction *item = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->text() == text && a->isVisible())
                item = a;
        }
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // The fixture canvas: a text, a 2D code in the shipped stroke font and
    // the drawing, each placed through the tool bar and moved by the
    // property bar.
    void buildCanvas(const QString &drawing)
    {
        QVERIFY(press(Qt::Key_Escape)); // shows the window
        QTest::mouseClick(toolButton(QStringLiteral("文本")), Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), 1);
        moveSelectedTo(-15, -10);
        QTest::mouseClick(toolButton(QStringLiteral("二维码")), Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), 2);
        clickRow(1);
        moveSelectedTo(18, -12);
        {
            Prompt::Answers file({QVariant(QString::fromLatin1(TEST_DATA_DIR) + QLatin1Char('/') + drawing)});
            QTest::mouseClick(toolButton(QStringLiteral("图片")), Qt::LeftButton);
        }
        QTRY_COMPARE(m_w->rows()->count(), 3);
        moveSelectedTo(12, 15);
        // Everything selected takes the panel's values.
        clickRow(0);
        for (int row = 1; row < m_w->rows()->count(); ++row)
            clickRow(row, Qt::ControlModifier);
        typePanelValues();
    }
    // The panel's power, speed and frequency, typed for the selection.
    void typePanelValues()
    {
        type(named<QLineEdit>("powerLineEdit"), QString::number(power));
        type(m_w->panel()->form().SpeedEdit, QString::number(speed));
        type(m_w->panel()->form().frequencyLineEdit, QString::number(frequency));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<Fault>();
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

    // From an empty canvas to a job whose every object lies where the
    // property bar shows it, with the panel's power, speed and frequency.
    void everyObjectWhereTheBarShowsIt()
    {
        buildCanvas(QStringLiteral("plate.dxf"));
        if (QTest::currentTestFailed())
            return;
        QList<Shown> bar;
        for (int row = 0; row < m_w->rows()->count(); ++row) {
            clickRow(row);
            bar << shown();
        }
        QVERIFY(connectByButton());
        // The site's login key is not set: the panel says so.
        QLabel *connection = window().connectPanel()->findChild<QLabel *>(QStringLiteral("label"));
        QTRY_VERIFY2(connection->text().contains(QLatin1String("LoginKey")), qPrintable(connection->text()));

        QVERIFY(press(Qt::Key_F1));
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SF"), 10000);
        w().tip()->hide();
        simulator().clearRecords();
        QVERIFY(press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
        markedAsShown(bar);
    }

    // A 2D code placed while the drawing is selected is the selection
    // alone: the width typed next reaches the code, on the canvas and in the
    // job, and the drawing keeps its size.
    void placedCodeTakesTheTypedWidth()
    {
        buildCanvas(QStringLiteral("plate.dxf"));
        if (QTest::currentTestFailed())
            return;
        clickRow(2);
        const Shown drawing = shown();
        QTest::mouseClick(toolButton(QStringLiteral("二维码")), Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), 4);
        QVERIFY(shown().width != 12);
        type(named<QLineEdit>("WidthlineEdit"), QStringLiteral("12"));
        moveSelectedTo(-18, 20);
        const Shown code = shown();
        QCOMPARE(code.width, 12.0);
        grab(&window(), QStringLiteral("placed-code-selected"));
        // The new code takes the panel's values like the others.
        typePanelValues();
        QList<Shown> bar;
        for (int row = 0; row < m_w->rows()->count(); ++row) {
            clickRow(row);
            bar << shown();
        }
        QCOMPARE(bar.at(2).x, drawing.x);
        QCOMPARE(bar.at(2).y, drawing.y);
        QCOMPARE(bar.at(2).width, drawing.width);
        QCOMPARE(bar.at(2).height, drawing.height);
        QCOMPARE(bar.at(3).width, 12.0);

        QVERIFY(connectByButton());
        simulator().clearRecords();
        QVERIFY(press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
        markedAsShown(bar);
        w().tip()->hide();
    }

    // A text arrayed through the Array dialog is marked copy by copy where
    // the bar showed the text, moved by the typed distances and by the
    // offset typed for one cell picked in the preview, with the panel's
    // power, speed and frequency. Saved through the Save As box, the window
    // closed and the project opened again through the Open box, it marks
    // the same words.
    void arrayedTextMarksTheSameAfterReopening()
    {
        QVERIFY(press(Qt::Key_Escape)); // shows the window
        QTest::mouseClick(toolButton(QStringLiteral("文本")), Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), 1);
        QGraphicsItem *text = w().facade()->getGraphicsItems().value(0);
        QVERIFY(text);
        clickRow(0);
        QTextEdit *box = window().privatePropertyBar()->form().textEdit;
        QTRY_VERIFY(box->isVisible());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().center());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("AB"));
        QTRY_COMPARE(w().facade()->getTextParam(text)->text, QStringLiteral("AB"));
        type(named<QLineEdit>("HeightLineEdit"), QStringLiteral("4"));
        moveSelectedTo(-20, -12);
        typePanelValues();
        clickRow(0);
        const Shown first = shown();
        QCOMPARE(first.height, 4.0);

        // Three columns and two rows, a little more than the text apart,
        // and the cell of the second column and row moved aside.
        constexpr int columns = 3;
        constexpr int rows = 2;
        const double columnDistance = std::ceil(first.width) + 3;
        const double rowDistance = 7;
        const QPair<int, int> moved{1, 1};
        const QPointF offset(1.5, -1.25);
        ModalRoad arrayRoad;
        arrayRoad.expect(
            QStringLiteral("the Array dialog"),
            [](QWidget *b) { return qobject_cast<ItemArrayDialog *>(b) != nullptr; },
            [&](QWidget *dialog) {
                driveArrayDialog(dialog, text, columns, rows, columnDistance, rowDistance, moved, offset);
            });
        QToolButton *arrayButton = toolButton(QStringLiteral("阵列"));
        QVERIFY(arrayButton);
        QTRY_VERIFY(arrayButton->isEnabled());
        const QString arrayFault = arrayRoad.run([&] { QTest::mouseClick(arrayButton, Qt::LeftButton); });
        QVERIFY2(arrayFault.isEmpty(), qPrintable(arrayFault));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(window().isWindowModified());
        clickRow(0);
        const Shown arrayed = shown();

        QVERIFY(connectByButton());
        const ControllerSimulator::DecodedJob before = markedByF2();
        copiesAsShown(before, first, columns, rows, columnDistance, rowDistance, moved, offset);
        if (QTest::currentTestFailed())
            return;

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("array.pvkx"));
        ModalRoad saveRoad;
        saveRoad.expect(QStringLiteral("the Save As box"), isFileBox, [&](QWidget *b) { typeFileName(b, path); });
        const QString saveFault = saveRoad.run(
            [&] { QTest::mouseClick(window().shortcutToolbar()->button(ShortcutToolbar::Save), Qt::LeftButton); });
        QVERIFY2(saveFault.isEmpty(), qPrintable(saveFault));
        QTRY_VERIFY(QFileInfo::exists(path));
        QTRY_VERIFY(!window().isWindowModified());
        QCOMPARE(window().windowTitle(), QStringLiteral("array.pvkx[*] - Veltrane"));
        ModalRoad closeRoad;
        const QString closeFault = closeRoad.run([&] {
            QTest::mouseClick(window().titleBar()->findChild<QPushButton *>(QStringLiteral("CloseBtn")),
                              Qt::LeftButton);
        });
        QVERIFY2(closeFault.isEmpty(), qPrintable(closeFault));
        QTRY_VERIFY(!window().isVisible());

        // The program started again, on an empty canvas.
        m_w.reset();
        SharedRoadWindow::restartProgram();
        resetRoadState();
        m_w = std::make_unique<RoadWindow>();
        QVERIFY(press(Qt::Key_Escape));
        QCOMPARE(m_w->rows()->count(), 0);
        ModalRoad openRoad;
        openRoad.expect(QStringLiteral("the Open box"), isFileBox, [&](QWidget *b) { typeFileName(b, path); });
        const QString openFault = openRoad.run(
            [&] { QTest::mouseClick(window().shortcutToolbar()->button(ShortcutToolbar::Open), Qt::LeftButton); });
        QVERIFY2(openFault.isEmpty(), qPrintable(openFault));
        QTRY_COMPARE(m_w->rows()->count(), 1);
        QCOMPARE(window().windowTitle(), QStringLiteral("array.pvkx[*] - Veltrane"));
        // The bar shows the arrayed text as it did before it was saved.
        clickRow(0);
        const Shown reopened = shown();
        QCOMPARE(reopened.x, arrayed.x);
        QCOMPARE(reopened.y, arrayed.y);
        QCOMPARE(reopened.width, arrayed.width);
        QCOMPARE(reopened.height, arrayed.height);
        QVERIFY(connectByButton());
        const ControllerSimulator::DecodedJob after = markedByF2();
        copiesAsShown(after, first, columns, rows, columnDistance, rowDistance, moved, offset);
        const QString changed = MarkWordDecoder::diff(before.lines, after.lines);
        QVERIFY2(changed.isEmpty(), qPrintable(QLatin1Char('\n') + changed));
    }

    void fault_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // part of the message
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("start without a connection")
            << NoLink << int(Qt::Key_F2) << "开始失败" << "请先连接设备" << int(QMessageBox::Ok) << false;
        QTest::newRow("preview without a connection")
            << NoLink << int(Qt::Key_F1) << "走边框失败" << "请先连接设备" << int(QMessageBox::Ok) << false;
        QTest::newRow("dump without the lens scale")
            << NoLensScale << int(Qt::Key_F2) << "警告" << "$CF07/$CF08" << int(QMessageBox::Ok) << false;
        QTest::newRow("preview without the lens scale")
            << NoLensScale << int(Qt::Key_F1) << "警告" << "$CF11/$CF12" << int(QMessageBox::Ok) << false;
        // The outline pass of a network board's start is drawn with the
        // guide light: the message sends the operator to its tab.
        QTest::newRow("start with the fibre scale alone")
            << OnlyFibreScale << int(Qt::Key_F2) << "警告"
            << "“指引光”页的比例（$CF11/$CF12）：预览的边框用指引光画出" << int(QMessageBox::Ok) << false;
        QTest::newRow("beyond the field, not going on")
            << BeyondField << int(Qt::Key_F2) << "超出打标范围" << "2个对象" << int(QMessageBox::No) << false;
        QTest::newRow("beyond the field, going on")
            << BeyondField << int(Qt::Key_F2) << "超出打标范围" << "2个对象" << int(QMessageBox::Yes) << true;
        QTest::newRow("a drawing no word can hold")
            << VastDrawing << int(Qt::Key_F2) << "警告" << "第3个对象" << int(QMessageBox::Ok) << false;
        QTest::newRow("a 2D code that cannot encode")
            << UnencodableCode << int(Qt::Key_F2) << "警告" << "以下条码无法生成" << int(QMessageBox::Ok) << false;
        QTest::newRow("a controller without frequency or laser type")
            << DeviceFrequency << int(Qt::Key_F2) << QString() << QString() << 0 << true;
        QTest::newRow("Esc while marking") << EscWhileMarking << int(Qt::Key_F2) << QString() << QString() << 0
                                           << true;
    }
    void fault()
    {
        QFETCH(Fault, fault);
        QFETCH(int, key);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(bool, sent);
        buildCanvas(fault == VastDrawing ? QStringLiteral("vast.dxf") : QStringLiteral("plate.dxf"));
        if (QTest::currentTestFailed())
            return;
        const auto parameters = simulator().parameters();
        if (fault == NoLensScale || fault == OnlyFibreScale)
            simulator().setReportsCalibration(false);
        if (fault == OnlyFibreScale)
            simulator().setParameters(parameters
                                      + QList<QPair<QString, QString>>{{"$LATY", "1"}, {"$CF07", "1"}, {"$CF08", "1"}});
        if (fault == DeviceFrequency)
            simulator().setParameters(simulator().parameters() + QList<QPair<QString, QString>>{{"$LATY", "0"}});
        if (fault != NoLink)
            QVERIFY(connectByButton());
        if (fault == OnlyFibreScale)
            simulator().setParameters(parameters);
        if (fault == BeyondField) {
            clickRow(0);
            moveSelectedTo(-60, 0);
            clickRow(2);
            moveSelectedTo(60, 0);
            simulator().clearRecords();
        }
        if (fault == UnencodableCode) {
            // 5000 characters pasted into the code's text: more than a QR
            // code holds.
            clickRow(1);
            auto *text = named<QTextEdit>("CodeTextEdit");
            QTRY_VERIFY(text->isVisible());
            QApplication::clipboard()->setText(QString(5000, QLatin1Char('q')));
            QTest::mouseClick(text->viewport(), Qt::LeftButton);
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(text->toPlainText().size(), 5000);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not encoded|无法生成")));
        }
        if (fault == EscWhileMarking)
            simulator().setReplyScript("$SM", {{30, statusLine("Run")}});

        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::StandardButton(answer))});
            QVERIFY(press(Qt::Key(key)));
            if (title.isEmpty()) {
                QVERIFY(answers.requests().isEmpty());
            } else {
                QCOMPARE(answers.requests().size(), 1);
                QCOMPARE(answers.requests().first().title, title);
                QVERIFY2(answers.requests().first().text.contains(text),
                         qPrintable(answers.requests().first().text));
            }
        }
        if (!sent) {
            m_w->waitOutLead();
            QVERIFY(simulator().receivedFiles().isEmpty());
            if (fault != NoLink) {
                for (const QByteArray &line : m_w->sentLines())
                    QVERIFY2(!line.startsWith("$SM") && !line.startsWith("$SF"), line.constData());
            }
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 10000);
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        const QList<JobObject> objects = objectsOf(job);
        QCOMPARE(objects.size(), 3);
        if (fault == DeviceFrequency) {
            // The controller reported no frequency: the objects keep the
            // panel's, and the panel still shows it.
            for (const JobObject &o : objects)
                QCOMPARE(o.periods, QList<quint64>{periodWord(frequency)});
            QCOMPARE(m_w->panel()->form().frequencyLineEdit->text().toDouble(), frequency);
            clickRow(0);
            QCOMPARE(m_w->panel()->form().frequencyLineEdit->text().toDouble(), frequency);
        }
        if (fault == EscWhileMarking) {
            // The marking tip is in front while the job runs: Esc there.
            QTRY_VERIFY(m_w->tip()->isVisible());
            QApplication::setActiveWindow(m_w->tip());
            QVERIFY(QTest::qWaitForWindowActive(m_w->tip()));
            QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
            QTRY_VERIFY(simulator().commandLines().contains(QByteArray(1, '\x18')));
        }
        m_w->tip()->hide();
    }

    // The screens an operator meets, at 1366 x 768: each fits, and the
    // pictures are kept for a look with VELTRANE_GRAB_DIR=<dir>.
    void screensAt1366x768()
    {
        buildCanvas(QStringLiteral("plate.dxf"));
        if (QTest::currentTestFailed())
            return;
        window().resize(1366, 768);
        // A controller that offers every marking mode.
        const auto saved = simulator().parameters();
        simulator().setParameters(saved + QList<QPair<QString, QString>>{{"$FUN2", "14"}, {"$FUN0", "32"}});
        const bool connected = connectByButton();
        simulator().setParameters(saved);
        QVERIFY(connected);
        // The marking mode drop-down opens with the modes the controller
        // offers, every row whole and readable inside the list.
        QComboBox *modes = m_w->panel()->form().comboBox;
        QCOMPARE(modes->count(), 5);
        QTest::mouseClick(modes, Qt::LeftButton);
        QAbstractItemView *list = modes->view();
        QTRY_VERIFY(list->isVisible());
        grab(list->window(), QStringLiteral("marking-mode-list"));
        QCOMPARE(list->model()->rowCount(), modes->count());
        const QImage rows = list->viewport()->grab().toImage();
        for (int row = 0; row < modes->count(); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0)) & rows.rect();
            // Whole in height, and its text stands out from its background.
            QVERIFY2(rect.height() >= list->fontMetrics().height(), qPrintable(modes->itemText(row)));
            const QColor background = rows.pixelColor(rect.right() - 2, rect.center().y());
            int text = 0;
            for (int x = rect.left() + 2; x < rect.right() - 2; ++x) {
                for (int y = rect.top() + 2; y < rect.bottom() - 2; ++y)
                    text += qAbs(rows.pixelColor(x, y).lightness() - background.lightness()) > 80 ? 1 : 0;
            }
            QVERIFY2(text > 20, qPrintable(QStringLiteral("%1: %2 pixels of text on %3")
                                               .arg(modes->itemText(row))
                                               .arg(text)
                                               .arg(background.name())));
        }
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(press(Qt::Key_F2));
        QTRY_VERIFY_WITH_TIMEOUT(m_w->tip()->isVisible(), 10000);
        grab(m_w->tip(), QStringLiteral("marking-dialog"));
        // The job's estimate is shown, as its header carries it.
        QVERIFY(!m_w->tip()->findChild<QLabel *>(QStringLiteral("label_Estimated_Time"))->text().isEmpty());
        m_w->tip()->hide();
        grab(&window(), QStringLiteral("main-window"));
        auto *devices = window().connectPanel()->findChild<QComboBox *>(QStringLiteral("DevicesComboBox"));
        QVERIFY2(devices->width() >= devices->sizeHint().width(), qPrintable(devices->currentText()));
        window().findChild<QAction *>(QStringLiteral("actioncorrection"))->trigger();
        QWidget *correction = nullptr;
        QTRY_VERIFY((correction = QApplication::activeWindow()) && correction != &window());
        grab(correction, QStringLiteral("correction-window"));
        // Frame included.
        const QRect available = correction->screen()->availableGeometry();
        QVERIFY2(available.contains(correction->frameGeometry()),
                 qPrintable(QStringLiteral("%1 px tall at %2 on %3 px")
                                .arg(correction->frameGeometry().height())
                                .arg(correction->frameGeometry().y())
                                .arg(available.height())));
        correction->close();
        // The variable-text dialog of the text, opened from its property page.
        clickRow(0);
        auto *variable = named<QCheckBox>("EnableTextCheckBox");
        QTRY_VERIFY(variable->isVisible());
        QTest::mouseClick(variable, Qt::LeftButton, {}, QPoint(8, variable->height() / 2));
        QTRY_VERIFY(variable->isChecked());
        QPushButton *add = nullptr;
        for (QPushButton *b : window().findChildren<QPushButton *>(QStringLiteral("AddBtn"))) {
            if (b->isVisible())
                add = b;
        }
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        // The text's and the code's dialogs share the name.
        QWidget *elements = add->parentWidget()->findChild<QWidget *>(QStringLiteral("TextElementsWidget"));
        QVERIFY(elements);
        QTRY_VERIFY(elements->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(elements));
        grab(elements, QStringLiteral("variable-text-dialog"));
        auto *serial = elements->findChild<QRadioButton *>(QStringLiteral("SerialNumberRBtn"));
        QTest::mouseClick(serial, Qt::LeftButton, {}, QPoint(8, serial->height() / 2));
        QTRY_VERIFY(serial->isChecked());
        grab(elements, QStringLiteral("variable-text-serial"));
        elements->close();

        // A drawing partly beyond the coordinates the canvas holds: the rest
        // is placed, and the real notice box says what was left out.
        QTemporaryDir folder;
        const QString drawing = folder.filePath(QStringLiteral("part-far.dxf"));
        {
            QFile file(drawing);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                       "0\nLINE\n8\n0\n10\n50\n20\n50\n11\n1e+300\n21\n50\n0\nENDSEC\n0\nEOF\n");
        }
        QString notice;
        QRect noticeFrame;
        QTimer boxes;
        connect(&boxes, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !notice.isEmpty())
                return;
            notice = box->text();
            noticeFrame = box->frameGeometry();
            grab(box, QStringLiteral("left-out-notice"));
            box->accept();
        });
        boxes.start(20);
        const int before = m_w->rows()->count();
        QVERIFY(window().drawToolBar()->addFileToScene(drawing));
        boxes.stop();
        QTRY_COMPARE(m_w->rows()->count(), before + 1);
        QVERIFY2(notice.contains(QStringLiteral("其中 1 个轮廓被略去：1 个轮廓超出坐标范围")), qPrintable(notice));
        QVERIFY2(available.contains(noticeFrame), qPrintable(notice));
    }

    // Unsaved work is asked about before New, Open, Exit and the close
    // button take it: cancelled, the text and its history stay; saved, the
    // project is written and then the road goes on. Looking at a project
    // changes nothing, and an unchanged project closes without a question.
    void unsavedWorkAsksBeforeItGoes()
    {
        QTemporaryDir folder;
        const QString other = folder.filePath(QStringLiteral("other.pvkx"));
        QVERIFY(w().facade()->saveProject(other, {}));
        QVERIFY(press(Qt::Key_Escape)); // shows the window
        QToolButton *newButton = window().shortcutToolbar()->button(ShortcutToolbar::New);
        QToolButton *undo = window().shortcutToolbar()->button(ShortcutToolbar::Undo);
        QPushButton *closeButton = window().titleBar()->findChild<QPushButton *>(QStringLiteral("CloseBtn"));
        QVERIFY(closeButton);
        {
            // Nothing changed yet: New asks nothing.
            Prompt::Answers none({});
            QTest::mouseClick(newButton, Qt::LeftButton);
            QCOMPARE(none.requests().size(), 0);
        }
        QVERIFY(QRegularExpression(QStringLiteral("^drawing\\d+\\.xml\\[\\*\\] - Veltrane$"))
                    .match(window().windowTitle())
                    .hasMatch());
        QTest::mouseClick(toolButton(QStringLiteral("文本")), Qt::LeftButton);
        QTRY_COMPARE(m_w->rows()->count(), 1);
        QVERIFY(window().isWindowModified());
        grab(&window(), QStringLiteral("unsaved-title"));

        const auto cancelled = [&](const std::function<void()> &road) {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Cancel)});
            road();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("保存更改"));
            QVERIFY(window().isVisible());
            QCOMPARE(m_w->rows()->count(), 1);
            QVERIFY(undo->isEnabled());
            QVERIFY(window().isWindowModified());
        };
        cancelled([&] { QTest::mouseClick(newButton, Qt::LeftButton); });
        if (QTest::currentTestFailed())
            return;
        cancelled([&] { chooseFromMenu(QStringLiteral("文件"), QStringLiteral("退出")); });
        if (QTest::currentTestFailed())
            return;
        cancelled([&] { QTest::mouseClick(closeButton, Qt::LeftButton); });
        if (QTest::currentTestFailed())
            return;

        // Saved through Save As (the project is untitled), then the other
        // project opens.
        const QString saved = folder.filePath(QStringLiteral("text.pvkx"));
        {
            Prompt::Answers answers({QVariant::fromValue(QMessageBox::Save), saved, other});
            chooseFromMenu(QStringLiteral("文件"), QStringLiteral("打开"));
            QCOMPARE(answers.unanswered(), 0);
            QCOMPARE(answers.requests().size(), 3);
            QCOMPARE(answers.requests().at(1).kind, Prompt::Kind::SaveFile);
            QCOMPARE(answers.requests().at(2).kind, Prompt::Kind::OpenFile);
        }
        QVERIFY(QFileInfo::exists(saved));
        QTRY_COMPARE(m_w->rows()->count(), 0);
        QCOMPARE(window().windowTitle(), QStringLiteral("other.pvkx[*] - Veltrane"));
        QVERIFY(!window().isWindowModified());

        // The saved project holds the text; opening it asks nothing.
        {
            Prompt::Answers answers({saved});
            chooseFromMenu(QStringLiteral("文件"), QStringLiteral("打开"));
            QCOMPARE(answers.requests().size(), 1);
        }
        QTRY_COMPARE(m_w->rows()->count(), 1);
        QCOMPARE(window().windowTitle(), QStringLiteral("text.pvkx[*] - Veltrane"));
        clickRow(0);
        QVERIFY(!window().isWindowModified());
        {
            Prompt::Answers none({});
            QTest::mouseClick(closeButton, Qt::LeftButton);
            QCOMPARE(none.requests().size(), 0);
        }
        QTRY_VERIFY(!window().isVisible());
    }

    // Selecting the objects of a saved project, one by one and all
    // together, fills the panels in without changing the project: it
    // closes without a question.
    void lookingAtObjectsChangesNothing()
    {
        buildCanvas(QStringLiteral("plate.dxf"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window().isWindowModified());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("looked-at.pvkx"));
        {
            Prompt::Answers answers({path});
            QTest::mouseClick(window().shortcutToolbar()->button(ShortcutToolbar::Save), Qt::LeftButton);
            QCOMPARE(answers.unanswered(), 0);
        }
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!window().isWindowModified());
        for (int row = 0; row < m_w->rows()->count(); ++row) {
            clickRow(row);
            QVERIFY2(!window().isWindowModified(), qPrintable(QStringLiteral("row %1").arg(row)));
        }
        clickRow(0);
        for (int row = 1; row < m_w->rows()->count(); ++row)
            clickRow(row, Qt::ControlModifier);
        QVERIFY(!window().isWindowModified());
        // A click on empty canvas drops the selection.
        QTest::mouseClick(window().canvasView()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!window().isWindowModified());
        Prompt::Answers none({});
        QTest::mouseClick(window().titleBar()->findChild<QPushButton *>(QStringLiteral("CloseBtn")), Qt::LeftButton);
        QCOMPARE(none.requests().size(), 0);
        QTRY_VERIFY(!window().isVisible());
    }

private:
    // The Array dialog, as the operator fills it in: the counts and
    // distances typed field by field, the cell clicked in the preview and
    // its offset typed, then Save.
    void driveArrayDialog(QWidget *dialog, QGraphicsItem *item, int columns, int rows, double columnDistance,
                          double rowDistance, QPair<int, int> cell, QPointF offset)
    {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const auto typeInto = [dialog](const char *name, const QString &text, Qt::Key confirm) {
            auto *field = dialog->findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY2(field, name);
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, confirm);
        };
        typeInto("spinBox_ArrayCol", QString::number(columns), Qt::Key_Tab);
        typeInto("spinBox_ArrayRow", QString::number(rows), Qt::Key_Tab);
        typeInto("CenterColLineEdit", QString::number(columnDistance), Qt::Key_Tab);
        typeInto("CenterRowLineEdit", QString::number(rowDistance), Qt::Key_Tab);
        if (QTest::currentTestFailed())
            return;
        // The preview follows at the pause after the typing.
        const ArrayPreviewGrid *grid = w().facade()->getArrayGrid(item);
        QVERIFY(grid);
        QTRY_VERIFY(grid->columns() == columns && grid->rows() == rows);
        auto *area = dialog->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        auto *view = area ? qobject_cast<QGraphicsView *>(area->widget()) : nullptr;
        QVERIFY(view);
        // Wait for the distances to reach the preview too.
        QTRY_COMPARE(grid->cellPos(1, 0).x() - grid->cellPos(0, 0).x(), columnDistance * 50);
        const QPoint at = view->mapFromScene(grid->cellRect(cell.first, cell.second).center());
        QVERIFY2(view->viewport()->rect().contains(at), "the cell is out of the preview's view");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(grid->selectedCells(), (QList<QPair<int, int>>{cell}));
        typeInto("offsetXLineEdit", QString::number(offset.x()), Qt::Key_Return);
        typeInto("offsetYLineEdit", QString::number(offset.y()), Qt::Key_Return);
        grab(dialog, QStringLiteral("array-road-dialog"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
    }

    // F2 as the operator presses it; the job the controller received.
    ControllerSimulator::DecodedJob markedByF2()
    {
        simulator().clearRecords();
        if (!press(Qt::Key_F2) || !TestWait::until([] { return simulator().commandLines().contains("$SM"); }, 10000))
            return {};
        w().tip()->hide();
        return ControllerSimulator::decodeJob(lastFileOf(2), true);
    }

    // Each copy of the one arrayed object marked where the bar showed the
    // object (`first`, the first cell), moved by the column and row
    // distances and, for the cell `moved`, by its offset; every copy with
    // the panel's speed, frequency and one power.
    void copiesAsShown(const ControllerSimulator::DecodedJob &job, const Shown &first, int columns, int rows,
                       double columnDistance, double rowDistance, QPair<int, int> moved, QPointF offset)
    {
        QVERIFY(job.ok);
        const QList<JobObject> objects = objectsOf(job);
        QCOMPARE(objects.size(), 1);
        const int work = w().facade()->getSceneSize();
        QCOMPARE(objects.first().speeds, QList<quint64>{speedWord(speed, work)});
        QCOMPARE(objects.first().periods, QList<quint64>{periodWord(frequency)});
        // Where each copy is shown, in the bar's millimetres.
        QList<Shown> cells;
        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < rows; ++row) {
                Shown s = first;
                s.x += column * columnDistance;
                s.y += row * rowDistance;
                if (QPair<int, int>(column, row) == moved) {
                    s.x += offset.x();
                    s.y += offset.y();
                }
                cells << s;
            }
        }
        const double field = w().facade()->galvoFieldWidth();
        const auto cellOf = [&](const QPointF &galvo) {
            const QPointF at = galvo * field / 65535.0 - QPointF(work / 2.0, work / 2.0);
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const Shown &s = cells.at(i);
                if (qAbs(at.x() - s.x) < columnDistance / 2 && qAbs(at.y() - s.y) < rowDistance / 2)
                    return int(i);
            }
            return -1;
        };
        const QMap<int, JobObject> copies = extentsByRegion(job, cellOf);
        QCOMPARE(copies.size(), cells.size());
        int moves = 0;
        for (auto copy = copies.cbegin(); copy != copies.cend(); ++copy) {
            const QString wrong = misplaced(*copy, cells.at(copy.key()),
                                            QStringLiteral("copy %1,%2").arg(copy.key() / rows).arg(copy.key() % rows));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            QCOMPARE(copy->powers, objects.first().powers);
            // Every copy whole: the same strokes as the first.
            QCOMPARE(copy->moves, copies.first().moves);
            moves += copy->moves;
        }
        QCOMPARE(moves, objects.first().moves);
        QCOMPARE(objects.first().powers.size(), 1);
    }

    // The last job the controller received holds every object where the
    // bar showed it, with the panel's power, speed and frequency.
    void markedAsShown(const QList<Shown> &bar)
    {
        const ControllerSimulator::DecodedJob job = ControllerSimulator::decodeJob(lastFileOf(2), true);
        QVERIFY(job.ok);
        QVERIFY(job.header.value(QStringLiteral("time")).isDouble());
        QVERIFY(job.header.value(QStringLiteral("time")).toDouble() > 0);
        const QList<JobObject> objects = objectsOf(job);
        QCOMPARE(objects.size(), bar.size());

        const int work = w().facade()->getSceneSize();
        for (qsizetype i = 0; i < objects.size(); ++i) {
            const JobObject &o = objects.at(i);
            const QString wrong = misplaced(o, bar.at(i), QStringLiteral("object %1").arg(i));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            // The panel's values, as the words carry them.
            QCOMPARE(o.speeds, QList<quint64>{speedWord(speed, work)});
            QCOMPARE(o.periods, QList<quint64>{periodWord(frequency)});
            // One power for every object, as the panel set it for all.
            QCOMPARE(o.powers.size(), 1);
            QCOMPARE(o.powers, objects.first().powers);
        }
    }

    // Empty when the marked extent `o` lies where the bar shows `s`, at its
    // size; else both, named `name`.
    QString misplaced(const JobObject &o, const Shown &s, const QString &name)
    {
        const double field = w().facade()->galvoFieldWidth();
        const int work = w().facade()->getSceneSize();
        const auto mm = [field](double galvo) { return galvo * field / 65535.0; };
        const QString where = QStringLiteral("%1: job %2,%3 %4x%5, bar %6,%7 %8x%9")
                                  .arg(name)
                                  .arg(mm((o.minX + o.maxX) / 2) - work / 2.0)
                                  .arg(mm((o.minY + o.maxY) / 2) - work / 2.0)
                                  .arg(mm(o.maxX - o.minX))
                                  .arg(mm(o.maxY - o.minY))
                                  .arg(s.x)
                                  .arg(s.y)
                                  .arg(s.width)
                                  .arg(s.height);
        if (qAbs(mm((o.minX + o.maxX) / 2) - work / 2.0 - s.x) >= 0.05
            || qAbs(mm((o.minY + o.maxY) / 2) - work / 2.0 - s.y) >= 0.05)
            return where;
        // Never wider or taller than shown; a hatch ends up to one line
        // distance (0.1 mm) short of the far side of its outline, since
        // its first line lies on the near side.
        const auto sizeFits = [](double marked, double shown) {
            return marked - shown < 0.05 && shown - marked < 0.15;
        };
        if (!sizeFits(mm(o.maxX - o.minX), s.width) || !sizeFits(mm(o.maxY - o.minY), s.height))
            return where;
        // Edge by edge: both where the bar shows them, or, for a hatch,
        // the near one there and the far one short by less than a line
        // distance (the hatch rule puts the first line on the outline's
        // near edge and steps on while inside it). A shift of the whole
        // object is no hatch. A code's hatch lies half a line distance
        // inside every edge, so that lines burnt as wide as the distance
        // end on the modules' edges.
        const bool code = s.code;
        const auto edgesFit = [code](double low, double high, double shownLow, double shownHigh) {
            const double inLow = low - shownLow;
            const double inHigh = shownHigh - high;
            const auto exact = [](double d) { return qAbs(d) < 0.005; };
            if (code)
                return exact(inLow - 0.05) && exact(inHigh - 0.05);
            const auto hatchShort = [](double d) { return d > -0.005 && d < 0.1 + 0.005; };
            return (exact(inLow) && hatchShort(inHigh)) || (exact(inHigh) && hatchShort(inLow));
        };
        const bool edges =
            edgesFit(mm(o.minX) - work / 2.0, mm(o.maxX) - work / 2.0, s.x - s.width / 2, s.x + s.width / 2)
            && edgesFit(mm(o.minY) - work / 2.0, mm(o.maxY) - work / 2.0, s.y - s.height / 2, s.y + s.height / 2);
        return edges ? QString() : where;
    }

    RoadWindow &w() { return *m_w; }
};

VELTRANE_TEST(TestOperatorRoad)
#include "tst_OperatorRoad.moc"

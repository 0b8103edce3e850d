/*
 * Drives the exported 3D window through its public methods, menu actions and dialogs, and judges
 * it by what comes out: pixels on screen, signals, message boxes and files. A test that needs a
 * model opens it through showModel or open3DFile and waits for readyView before it touches the
 * view, because drawing starts only once the event loop has run. Extractions answer later through
 * signals, so the tests poll for them with a long time-out. The frame flag and the stop flag are
 * shared by the whole process and outlive a window, which is why they are reset before each test.
 */
#include "algo/AlgoStop.h"
#include "camera/ViewCamera.h"
#include "dialogs/ModelColorPalette.h"
#include "dialogs/ModelRTSTranformationDialog.h"
#include "dialogs/SlicingSettingsDialog.h"
#include "dialogs/SnapShotSettingDialog.h"
#include "loader/ModelFileLoader.h"
#include "preview/PreviewDirectionSelector.h"
#include "view/ModelDisplayer.h"
#include "window/Domain.h"
#include "window/DomainImpl.h"
#include "window/ExtractionRequest.h"
#include "window/ModelPrompt.h"

#include <QAction>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QThread>

#include "TestRegistry.h"

#include <cmath>
#include <memory>

// Reaches the window's components, as the window's own code does.
class DomainInspector
{
public:
    // The reference lives only as long as the window. A test that destroys the window has to take
    // what it needs first, such as a weak pointer to the algorithm manager.
    static Domain::Impl &parts(Domain &window) { return *window.d; }
};

namespace {
// MODEL_DATA_DIR is pasted to the file name at compile time, so the build has to define it as a
// quoted string literal; QStringLiteral takes nothing else.
const QString RedCube = QStringLiteral(MODEL_DATA_DIR "/cube.obj");
const QString GreyCube = QStringLiteral(MODEL_DATA_DIR "/cube_binary.stl");
const QString RedStep = QStringLiteral(MODEL_DATA_DIR "/step.obj");
const QString NotAModel = QStringLiteral(MODEL_DATA_DIR "/not_a_model.obj");

// Layers as the window hands them to the host, with the thread they came on.
struct ContoursLog
{
    // Adds up over all deliveries, while stride, layers and gaps hold the numbers of the last one
    // only. A test checks count first, since the other fields also have values when nothing was
    // delivered.
    int count = 0;
    bool onGuiThread = true;
    // Starts at a value the tests do not expect, so that a delivered stride of 0 can be told from
    // no delivery at all.
    float stride = -1.0f;
    qsizetype layers = 0;
    // Spacings lie between neighbouring layers, so the tests expect one fewer than layers: 5
    // layers give 4 gaps.
    qsizetype gaps = 0;

    void listen(Domain &window)
    {
        // The window is sender and context at once, so the connection ends with it. The lambda
        // writes through this, so the log must stay where it is while the window can still emit.
        QObject::connect(&window, &Domain::sendAllContours, &window,
                         [this](const QList<QList<QList<QPointF>>> &all, float s, const QList<float> &spaces) {
                             ++count;
                             onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                             stride = s;
                             layers = all.size();
                             gaps = spaces.size();
                         });
    }
};

// Message boxes the window showed, answered at once.
struct BoxLog
{
    // Declared before answers, so it is built first and destroyed last: the handler below has a
    // list to write to for as long as it is installed.
    QStringList boxes;
    ModelPrompt::Answers answers {[this](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // An entry reads "icon|title|text"; a warning titled 错误 begins with "2|错误|". A dialog that
        // is not a message box gives -1 and an empty text. Title and text go in with one arg call,
        // so a percent sign and digit inside the title are not taken for a place marker.
        boxes << QStringLiteral("%1|%2|%3").arg(box ? int(box->icon()) : -1).arg(dialog->windowTitle(),
                                                                                  box ? box->text() : QString());
        return int(QMessageBox::Ok);
    }};
};

bool redDominated(const QColor &c)
{
    // Red has to be bright and more than twice each other channel. (200, 60, 60) counts, as 200 is
    // above 120; any grey fails, since its channels are equal; an orange such as (255, 165, 0)
    // fails, as 255 is not above 330.
    return c.red() > 120 && c.red() > 2 * c.green() && c.red() > 2 * c.blue();
}

// The crystal frame is drawn in orange.
bool frameLine(const QColor &c)
{
    // The green band separates the frame from the red model and from white: (255, 165, 0) counts,
    // (255, 0, 0) has too little green and (255, 255, 255) too much of it.
    return c.red() > 200 && c.green() > 80 && c.green() < 200 && c.blue() < 80;
}

// Takes a plain function pointer, so a test passes one of the colour predicates above. An empty
// picture gives 0, so a test that expects 0 should know that its picture was really taken.
int countPixels(const QImage &picture, bool (*kind)(const QColor &))
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += kind(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

void keepPicture(const QImage &picture, const QString &name)
{
    // Pictures are kept only when the variable names a folder; otherwise this does nothing. The
    // result of save is not looked at, so a missing folder does not fail a test, and a second
    // picture of the same name replaces the first.
    const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!folder.isEmpty())
        picture.save(folder + "/domain-" + name + ".png");
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before the image is saved into it; it fills bytes
    // directly, so nothing needs copying out afterwards.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray vectorText(const QVector3D &v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()).toUtf8();
}

// The view swaps no frame for a while: it paints only when something
// changed. A view that repaints without pause never settles.
bool settles(QSignalSpy &frames)
{
    // Each round forgets the frames so far and waits 300 ms for another. One silent round means
    // rest, and frames is then empty, so a caller's next wait answers only to a new frame. Up to
    // nine rounds with a frame are put up with, such as the tail of an earlier change; ten give
    // false, after less than about three seconds.
    for (int round = 0; round < 10; ++round) {
        frames.clear();
        if (!frames.wait(300))
            return true;
    }
    return false;
}

// What a host does to the view, one operation a row.
enum class HostCall {
    Front,
    Back,
    Left,
    Right,
    Bottom,
    TurnX,
    TurnY,
    TurnZ,
    Emboss,
    UndoEmboss,
    CrystalSize,
    HideCrystal,
    Rotate,
    Translate,
    Scale,
    Snapshot
};
} // namespace

// Lets QFETCH and addColumn carry the enum as test data. The macro specialises a Qt template and
// so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HostCall)

// The exported window on a real OpenGL context, driven through its methods
// and menu actions as a host or a user would.
class TestDomain : public QObject
{
    Q_OBJECT

private:
    // Owns the one window a test works on. References and views obtained from it end when
    // showWindow replaces it or cleanup resets it.
    std::unique_ptr<Domain> m_window;

    // A shown window of a fixed size, with nothing loaded yet.
    Domain &showWindow()
    {
        m_window = std::make_unique<Domain>();
        // A fixed size keeps the pixel thresholds of the tests meaningful: they are absolute
        // counts, not shares of the picture.
        m_window->resize(480, 400);
        m_window->show();
        // The result is not judged here; whether the view really draws is checked by readyView,
        // which also covers a window that was exposed late.
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(m_window.get());
        return *m_window;
    }

    // A shown window with the model open; its view once it is drawing, null
    // when it never does.
    ModelDisplayer *showModel(const QString &path)
    {
        showWindow().open3DFile(path);
        return readyView(*m_window);
    }

    // The view of the window once it is drawing; null when it never does.
    static ModelDisplayer *readyView(Domain &window)
    {
        // The central widget is a ModelDisplayer only after a model was opened, so the cast also
        // turns "nothing loaded" into null. Ask again after opening another file rather than
        // keeping the old pointer.
        auto *view = qobject_cast<ModelDisplayer *>(window.centralWidget());
        if (!view || !TestWait::until([view] { return view->isReady(); }))
            return nullptr;
        return view;
    }

    // The window as it is on screen, the view's picture included.
    static QImage grabView(Domain &window)
    {
        QWidget *centre = window.centralWidget();
        // grabFramebuffer renders the scene anew before reading it, so a change made just before
        // shows up without waiting for a paint event. Without a view the widget is grabbed in the
        // ordinary way.
        if (auto *view = qobject_cast<ModelDisplayer *>(centre))
            return view->grabFramebuffer();
        return centre->grab().toImage();
    }

private slots:
    void init()
    {
        // Runs before each test and each data row. A test that hid the frame would otherwise leave
        // the next window starting without it, and a stop asked for by one run would still be set
        // for the next test.
        obbFrameShown = true;
        algoStopRequested.store(false);
    }

    void cleanup()
    {
        // Runs even when a check returned early from the test, so no window and no view of one
        // test is still alive in the next.
        m_window.reset();
    }

    // The host builds its own meta-object code from the header: the
    // signals and slots have to keep their places and types.
    void declarationTheHostCompilesAgainst()
    {
        // Compared as an ordered list, signals first and then slots as declared. Adding, renaming
        // or moving an entry, or changing a parameter type, fails here, because a host built
        // against the old header addresses these methods by their index.
        const QStringList expected {
            "sendAllContours(QList<QList<QList<QPointF>>>,float,QList<float>)",
            "sendAlgoProgress(int)",
            "on_actionOpenFile_triggered()",
            "on_actionSaveAs_triggered()",
            "on_actionRadialGrayScaleConvertion_triggered()",
            "on_actionGlobalGrayScaleConvertion_triggered()",
            "on_actionGrayScaleConvertionCancel_triggered()",
            "on_actionPureColorSetting_triggered()",
            "on_actionCancelPureColor_triggered()",
            "on_actionViewPortMatched_triggered()",
            "on_actionViewPortFilled_triggered()",
            "on_actionPreview_triggered()",
            "on_actionModelScaling_triggered()",
            "on_actionContoursExtraction_triggered()",
            "on_universalProgressBarValueChanged(QString,int)",
            "on_actionShowOBBFrame_triggered()",
        };
        const QMetaObject &meta = Domain::staticMetaObject;
        QCOMPARE(meta.superClass(), &QMainWindow::staticMetaObject);
        QStringList declared;
        // Starting at methodOffset leaves out what QMainWindow and its bases declare, so only the
        // window's own methods are compared.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            declared << QString::fromLatin1(meta.method(i).methodSignature());
        QCOMPARE(declared, expected);

        Domain window;
        // Looked up by name once a window exists; a name that nobody registered gives an invalid
        // type.
        QVERIFY(QMetaType::fromName("QVector<QVector<QVector<QPointF>>>").isValid());
        QCOMPARE(window.windowTitle(), QStringLiteral("Domain"));
        QCOMPARE(window.size(), QSize(800, 600));
    }

    void redCubeSeenOnlyAfterLoad()
    {
        Domain &window = showWindow();
        const QImage before = window.grab().toImage();
        keepPicture(before, "empty");
        // The empty window must hold no red at all, so that the red counted after loading can only
        // come from the model.
        QCOMPARE(countPixels(before, redDominated), 0);

        window.open3DFile(RedCube);
        QVERIFY(readyView(window));
        const QImage after = window.grab().toImage();
        keepPicture(after, "red-cube");
        // Of the 480 by 400 window, 192000 pixels, about one in a hundred has to be red: enough to
        // rule out stray pixels without tying the test to the exact size of the cube. A failure
        // prints the count.
        QVERIFY2(countPixels(after, redDominated) > 2000, QByteArray::number(countPixels(after, redDominated)));
        QCOMPARE(window.windowTitle(), QStringLiteral("cube.obj - 3D Viewer"));
    }

    void crystalFrameFollowsVisibility()
    {
        ModelDisplayer *view = showModel(RedCube);
        QVERIFY(view);
        Domain &window = *m_window;
        // The frame starts along the model's box.
        QCOMPARE(window.getCrystalSize(), QVector3D(2, 2, 2));

        // Hidden, shown and hidden again. The first zero also proves that no pixel of the red cube
        // is mistaken for a frame line, which the count after showing relies on.
        window.setCrystalVisibility(false);
        QCOMPARE(countPixels(grabView(window), frameLine), 0);
        window.setCrystalVisibility(true);
        const QImage framed = grabView(window);
        keepPicture(framed, "crystal-frame");
        QVERIFY2(countPixels(framed, frameLine) > 200, QByteArray::number(countPixels(framed, frameLine)));
        window.setCrystalVisibility(false);
        QCOMPARE(countPixels(grabView(window), frameLine), 0);
        // The host's switch leaves the menu's state alone.
        QVERIFY(obbFrameShown);
    }

    void crystalFrameActionIsSharedByWindows()
    {
        QVERIFY(showModel(RedCube));
        Domain &first = *m_window;
        auto *action = first.findChild<QAction *>("actionShowOBBFrame");
        // The text names what the next trigger will do, not the present state: "hide" while the
        // frame is shown. A trigger inverts the shared flag and then changes the text.
        QCOMPARE(action->text(), QStringLiteral("隐藏水晶框"));
        action->trigger();
        QCOMPARE(action->text(), QStringLiteral("显示水晶框"));
        QVERIFY(!obbFrameShown);
        QCOMPARE(countPixels(grabView(first), frameLine), 0);

        // Built while the flag is false, so its entry has to start with the "show" text without
        // being triggered first. Its trigger then sets the flag back to true for both windows.
        Domain second;
        auto *secondAction = second.findChild<QAction *>("actionShowOBBFrame");
        QCOMPARE(secondAction->text(), QStringLiteral("显示水晶框"));
        secondAction->trigger();
        QVERIFY(obbFrameShown);
        QCOMPARE(secondAction->text(), QStringLiteral("隐藏水晶框"));

        // A host hiding the frame does not change the flag; the next trigger
        // inverts the flag, so the frame stays hidden.
        first.setCrystalVisibility(false);
        QVERIFY(obbFrameShown);
        action->trigger();
        QVERIFY(!obbFrameShown);
        QCOMPARE(action->text(), QStringLiteral("显示水晶框"));
        QCOMPARE(countPixels(grabView(first), frameLine), 0);
    }

    void bottomViewDiffersFromTop()
    {
        QVERIFY(showModel(RedStep));
        Domain &window = *m_window;
        // With the frame hidden the pictures differ, or agree, because of the model alone.
        window.setCrystalVisibility(false);
        window.setTop();
        const QImage top = grabView(window);
        window.setBottom();
        const QImage bottom = grabView(window);
        keepPicture(top, "top");
        keepPicture(bottom, "bottom");
        QVERIFY(top != bottom);
        window.setTop();
        // The same picture to the pixel: the top view is set outright and keeps nothing of the
        // view it was called from.
        QCOMPARE(grabView(window), top);
    }

    void modelSizeNeedsAModel()
    {
        Domain &window = showWindow();
        // Without a model both sizes are the zero vector, which a host can use to tell that
        // nothing is loaded.
        QCOMPARE(window.getModelSize(2.0f), QVector3D(0, 0, 0));
        QCOMPARE(window.getCrystalSize(), QVector3D(0, 0, 0));
        window.open3DFile(GreyCube);
        ModelDisplayer *view = readyView(window);
        QVERIFY(view);
        QCOMPARE(window.getModelSize(2.0f), view->getModelSize(2.0f, 2.0f, 2.0f));
        // The argument is a factor on all three axes: the cube measures 2 a side, so a factor of 2
        // gives 4.
        QCOMPARE(window.getModelSize(2.0f), QVector3D(4, 4, 4));
        keepPicture(window.grab().toImage(), "grey-cube");
    }

    void transformDialogDrivesTheView()
    {
        ModelDisplayer *view = showModel(GreyCube);
        QVERIFY(view);
        Domain &window = *m_window;
        auto *dialog = view->findChild<ModelRTSTranformationDialog *>();
        QVERIFY(dialog);
        auto *sizeX = dialog->findChild<QLineEdit *>("x_size_le");
        // Polled rather than compared at once, since the field may be filled only after the view
        // reports ready. The text has three decimals, so "2.000" and not "2".
        QTRY_COMPARE(sizeX->text(), QStringLiteral("2.000"));
        window.findChild<QAction *>("actionModelScaling")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        keepPicture(dialog->grab().toImage(), "transform-dialog");

        window.uniformScale(2.0f);
        QCOMPARE(sizeX->text(), QStringLiteral("4.000"));
        // A unit step along X comes out 2 long. map also adds any translation, so this measure
        // holds only here, before the model is moved.
        QCOMPARE(view->modelMatrix().map(QVector3D(1, 0, 0)).length(), 2.0f);

        const QMatrix4x4 scaled = view->modelMatrix();
        window.translateXYZ(-999999.0f, 0.0f, 0.0f);
        keepPicture(dialog->grab().toImage(), "transform-dialog-far");
        window.translateXYZ(3.0f, 0.0f, 0.0f);
        // The field shows 3 although the model was sent to -999999 just before, so a translation
        // sets the position and does not add to the last one.
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("x_translate_dsb")->value(), 3.0);
        QVERIFY(view->modelMatrix() != scaled);
        window.rotateXYZ(-90.0f, 0.0f, 400.0f);
        // Angles out of range stop at the ends of 0 … 360 and do not wrap: -90 becomes 0 rather
        // than 270, and 400 becomes 360 rather than 40.
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("x_rotate_dsb")->value(), 0.0);
        QCOMPARE(dialog->findChild<QDoubleSpinBox *>("z_rotate_dsb")->value(), 360.0);
    }

    // Each operation a host calls reaches the screen as a new frame, and
    // between changes the view rests: an idle page costs nothing.
    void viewPaintsOnlyWhatChanges_data()
    {
        QTest::addColumn<HostCall>("call");
        QTest::newRow("front view") << HostCall::Front;
        QTest::newRow("back view") << HostCall::Back;
        QTest::newRow("left view") << HostCall::Left;
        QTest::newRow("right view") << HostCall::Right;
        QTest::newRow("bottom view") << HostCall::Bottom;
        QTest::newRow("quarter turn about X") << HostCall::TurnX;
        QTest::newRow("quarter turn about Y") << HostCall::TurnY;
        QTest::newRow("quarter turn about Z") << HostCall::TurnZ;
        QTest::newRow("emboss") << HostCall::Emboss;
        QTest::newRow("undo emboss") << HostCall::UndoEmboss;
        QTest::newRow("crystal size") << HostCall::CrystalSize;
        QTest::newRow("crystal hidden") << HostCall::HideCrystal;
        QTest::newRow("rotation") << HostCall::Rotate;
        QTest::newRow("translation") << HostCall::Translate;
        QTest::newRow("scale") << HostCall::Scale;
        QTest::newRow("snapshot") << HostCall::Snapshot;
    }
    void viewPaintsOnlyWhatChanges()
    {
        QFETCH(HostCall, call);
        QTemporaryDir folder;
        ModelDisplayer *view = showModel(RedStep);
        QVERIFY(view);
        Domain &window = *m_window;
        QSignalSpy frames(view, &QOpenGLWidget::frameSwapped);
        // The spy hears only frames swapped after it was made. One has to be seen before rest is
        // measured, or a view that has not begun to paint would pass for a settled one.
        QVERIFY(frames.count() > 0 || frames.wait());
        QVERIFY2(settles(frames), "the view repaints while nothing changes");

        switch (call) {
        case HostCall::Front: window.setFront(); break;
        case HostCall::Back: window.setBack(); break;
        case HostCall::Left: window.setLeft(); break;
        case HostCall::Right: window.setRight(); break;
        case HostCall::Bottom: window.setBottom(); break;
        case HostCall::TurnX: window.positiveXRotation(); break;
        case HostCall::TurnY: window.negativeYRotation(); break;
        case HostCall::TurnZ: window.positiveZRotation(); break;
        case HostCall::Emboss: window.emboss(); break;
        case HostCall::UndoEmboss:
            // There must be an emboss to undo. Its own frames are waited out first, so that the
            // wait after the switch can be answered only by the undo.
            window.emboss();
            QVERIFY(frames.wait());
            QVERIFY(settles(frames));
            window.undoEmboss();
            break;
        case HostCall::CrystalSize: window.setCrystalSize(5.0f, 6.0f, 7.0f); break;
        case HostCall::HideCrystal: window.setCrystalVisibility(false); break;
        case HostCall::Rotate: window.rotateXYZ(30.0f, 0.0f, 0.0f); break;
        case HostCall::Translate: window.translateXYZ(0.5f, 0.0f, 0.0f); break;
        case HostCall::Scale: window.uniformScale(1.5f); break;
        case HostCall::Snapshot: window.snapShot(folder.filePath(QStringLiteral("shot.png")), 64, 48); break;
        }
        // settles left the spy empty, so only a frame that arrives from now on counts, not one
        // from loading the model.
        QVERIFY2(frames.wait(), "the change never reached the screen");
        QVERIFY2(settles(frames), "the view repaints after the change");
    }

    // A file the loader refuses is said so with its reason, and the model
    // shown before stays: in the view, and for the next extraction.
    void rejectedFileKeepsTheShownModel_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason"); // part of the box's text
        QTest::newRow("text named .obj") << NotAModel << QStringLiteral("Assimp加载失败: ");
        QTest::newRow("truncated binary STL")
            << QStringLiteral(MODEL_DATA_DIR "/truncated.stl") << QStringLiteral("Assimp加载失败: ");
        QTest::newRow("ASCII STL without a triangle")
            << QStringLiteral(MODEL_DATA_DIR "/empty_solid.stl") << QStringLiteral("文件中没有三角面");
    }
    void rejectedFileKeepsTheShownModel()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        ModelDisplayer *view = showModel(GreyCube);
        QVERIFY(view);
        Domain &window = *m_window;
        const QVector3D size = window.getModelSize(1.0f);

        // Has to exist before the file is opened: the refusal is shown in a message box, and
        // nobody is there to press its button.
        BoxLog log;
        window.open3DFile(path);
        QCOMPARE(log.boxes.size(), 1);
        QVERIFY2(log.boxes.at(0).startsWith(QStringLiteral("%1|错误|").arg(int(QMessageBox::Warning))),
                 qPrintable(log.boxes.at(0)));
        QVERIFY2(log.boxes.at(0).contains(reason), qPrintable(log.boxes.at(0)));
        // The same object, not merely an equal view: a refused file must not replace the
        // components and then put similar ones back.
        QCOMPARE(window.centralWidget(), view);
        QCOMPARE(window.windowTitle(), QStringLiteral("cube_binary.stl - 3D Viewer"));
        QCOMPARE(window.getModelSize(1.0f), size);
        // Still wired: the transform reaches the same view.
        const QMatrix4x4 before = view->modelMatrix();
        window.translateXYZ(5.0f, 0.0f, 0.0f);
        QVERIFY(view->modelMatrix() != before);
        // The extraction reads the model shown, not the refused file.
        ContoursLog contours;
        contours.listen(window);
        window.engrave(engraveParams());
        // engrave returns before the layers exist. The macro keeps the event loop running, through
        // which they arrive, and gives up after 60 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(contours.count, 1, 60000);
        QVERIFY2(contours.layers > 1, "the kept model gave no layers");

        // An empty path is no request at all.
        window.open3DFile(QString());
        QCOMPARE(log.boxes.size(), 1);
        QVERIFY(!window.open3DFileWithoutRendering(QString()));
    }

    void secondFileGetsFreshCameraAndSelector()
    {
        QVERIFY(showModel(RedCube));
        Domain &window = *m_window;
        auto &parts = DomainInspector::parts(window);
        // Weak pointers watch the old camera and selector without keeping them alive. If they have
        // expired after the second file, the window let go of them and no connection or old view
        // still holds on to them.
        const std::weak_ptr<ViewCamera> firstCamera = parts.camera;
        const std::weak_ptr<PreviewDirectionSelector> firstSelector = parts.previewSelector;
        window.negativeXRotation();

        window.open3DFile(GreyCube);
        QVERIFY(readyView(window));
        QVERIFY(firstCamera.expired());
        QVERIFY(firstSelector.expired());
        // Fetched after the second file was opened, since parts.camera now points to another
        // object.
        ViewCamera &camera = *parts.camera;
        window.positiveYRotation();
        window.negativeZRotation();
        QTest::mouseClick(parts.previewSelector->findChild<QPushButton *>("recover_origin"), Qt::LeftButton);
        // Two turns were made on the new camera, so arriving back at (0, 0, 500) with Y up shows
        // that the new selector's button drives the new camera. The small tolerances allow for
        // float rounding in the turns.
        QVERIFY2((camera.position() - QVector3D(0, 0, 500)).length() < 1e-2f, vectorText(camera.position()));
        QVERIFY2((camera.upVector() - QVector3D(0, 1, 0)).length() < 1e-4f, vectorText(camera.upVector()));
    }

    void currentFileLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // The limit is 30 characters with the extension: 26 letters and ".stl" just fit. With one
        // more, the first 15 and the last 12 are kept around "...", which makes 30 again.
        QTest::newRow("30 characters whole") << "abcdefghijklmnopqrstuvwxyz.stl" << "abcdefghijklmnopqrstuvwxyz.stl";
        QTest::newRow("31 characters shortened")
            << "abcdefghijklmnopqrstuvwxyz1.stl" << "abcdefghijklmno...tuvwxyz1.stl";
        QTest::newRow("Chinese name") << QStringLiteral("模型一号.stl") << QStringLiteral("模型一号.stl");
    }

    void currentFileLabel()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QVERIFY(QFile::copy(GreyCube, path));
        Domain &window = showWindow();
        window.open3DFile(path);
        QLabel *label = nullptr;
        // The label is picked out by how its text begins. Only the label is shortened; its tool
        // tip keeps the full path and the window title the full name.
        for (QLabel *candidate : window.statusBar()->findChildren<QLabel *>()) {
            if (candidate->text().startsWith(QStringLiteral("当前文件")))
                label = candidate;
        }
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("当前文件: ") + shown);
        QCOMPARE(label->toolTip(), path);
        QVERIFY(label->isVisible());
        QCOMPARE(window.windowTitle(), name + QStringLiteral(" - 3D Viewer"));
    }

    void engraveDeliversLayersOnTheGuiThread()
    {
        QVERIFY(showModel(GreyCube));
        Domain &window = *m_window;
        ContoursLog contours;
        contours.listen(window);
        QSignalSpy progress(&window, &Domain::sendAlgoProgress);

        window.engrave(engraveParams());
        QTRY_COMPARE_WITH_TIMEOUT(contours.count, 1, 60000);
        QVERIFY(contours.onGuiThread);
        QCOMPARE(contours.stride, 0.0f);
        QVERIFY(contours.layers > 1);
        QCOMPARE(contours.gaps, contours.layers - 1);
        // The last progress value may come after the layers, so it is waited for as well.
        QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toInt() == 100);

        // The run showed its progress; the stop button asks for a stop.
        QLabel *stage = nullptr;
        for (QLabel *label : window.statusBar()->findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("完成"))
                stage = label;
        }
        QVERIFY(stage && stage->isVisible());
        auto *bar = window.statusBar()->findChild<QProgressBar *>();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->value(), 100);
        QPushButton *stop = window.statusBar()->findChild<QPushButton *>();
        QVERIFY(stop->isVisible());
        keepPicture(window.grab().toImage(), "progress");
        // The run is already over, so the click shows only in the flag, which is then put back by
        // hand.
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(algoStopRequested.load());
        algoStopRequested.store(false);

        window.open3DFile(GreyCube);
        // These are the same status bar widgets as before, now emptied and hidden: opening a file
        // leaves no trace of the last run.
        QVERIFY(!bar->isVisible());
        QVERIFY(!stop->isVisible());
        QCOMPARE(bar->value(), 0);
        QVERIFY(!stage->isVisible());
        QVERIFY(stage->text().isEmpty());
    }

    void slicingDialogStartsAnExtraction()
    {
        ModelDisplayer *view = showModel(GreyCube);
        QVERIFY(view);
        Domain &window = *m_window;
        ContoursLog contours;
        contours.listen(window);
        window.findChild<QAction *>("actionContoursExtraction")->trigger();
        auto *dialog = view->findChild<SlicingSettingsDialog *>();
        QVERIFY(dialog && dialog->isVisible());
        // The camera has not been turned since the file was opened, so the proposed slicing normal
        // points along Z.
        QCOMPARE(dialog->getNormZ(), 1.0f);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        keepPicture(dialog->grab().toImage(), "slicing-dialog");
        auto *buttons = dialog->findChild<QDialogButtonBox *>("settingConfirmed");
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(contours.count, 1, 60000);
        QCOMPARE(contours.gaps, contours.layers - 1);
    }

    // The extraction input leaves the layer spacing and the dither behind
    // and takes its slicing frame from the camera.
    void extractionInput_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("same");
        // The number picks the one parameter that extractionInput changes; the flag says whether
        // the two inputs must still come out equal.
        QTest::newRow("layer spacing") << 0 << true;
        QTest::newRow("dither") << 1 << true;
        QTest::newRow("merge coefficient") << 2 << false;
        QTest::newRow("density threshold") << 3 << false;
    }

    void extractionInput()
    {
        QFETCH(int, change);
        QFETCH(bool, same);
        ModelFileLoader loader;
        QVERIFY(loader.loadModel(GreyCube));
        const ViewCamera camera;
        engraveParams base;
        engraveParams other = base;
        switch (change) {
        case 0: other.layerSpacing = 0.5f; break;
        case 1: other.ditherCoefficient = 3.0f; break;
        case 2: other.mergeCoefficient = 0.005f; break;
        default: other.densityThreshold = 25.0f; break;
        }
        // Loader and camera are the same for both inputs, so a difference can come only from the
        // changed parameter.
        const extractionParams a = ExtractionRequest::build(loader, camera, base);
        const extractionParams b = ExtractionRequest::build(loader, camera, other);

        QCOMPARE(a.planeNormal, QVector3D(0, 0, 1));
        QCOMPARE(a.axisU, QVector3D(1, 0, 0));
        QCOMPARE(a.axisV, QVector3D(0, 1, 0));
        QCOMPARE(a.densityThreshold, qint16(19));
        // Six faces of two triangles each.
        QCOMPARE(a.triangles.size(), 12);
        QCOMPARE(a.meshVertices.size(), loader.meshVertices().size());
        // Compared member by member, so a member added to the input later has to be added here
        // too, or a change in it goes unnoticed.
        const bool equal = a.isMesh == b.isMesh && a.hasTexture == b.hasTexture && a.triangles == b.triangles
                           && a.edges == b.edges && a.planeNormal == b.planeNormal && a.axisU == b.axisU
                           && a.axisV == b.axisV && a.uniformScaleFactor == b.uniformScaleFactor
                           && a.mergeCoefficient == b.mergeCoefficient && a.untexturedDensity == b.untexturedDensity
                           && a.untexturedThickenLayers == b.untexturedThickenLayers
                           && a.texturedDensity == b.texturedDensity && a.texturedSparsity == b.texturedSparsity
                           && a.densityThreshold == b.densityThreshold;
        QCOMPARE(equal, same);
    }

    void densityThresholdTruncates_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("threshold");
        QTest::newRow("19.45") << 19.45f << 19;
        // This row tells truncation from the alternatives: -3.7 gives -3, where rounding or
        // flooring would give -4. The rows below need their own handling, because in C++
        // converting a float the integer type cannot hold, or a NaN, is undefined.
        QTest::newRow("negative toward zero") << -3.7f << -3;
        QTest::newRow("beyond 16 bits") << 1e9f << 32767;
        QTest::newRow("below 16 bits") << -1e9f << -32768;
        QTest::newRow("not a number") << float(qQNaN()) << 0;
    }

    void densityThresholdTruncates()
    {
        QFETCH(float, value);
        QFETCH(int, threshold);
        QCOMPARE(int(ExtractionRequest::densityThreshold(value)), threshold);
    }

    void reliefRunsBeforeAnyModel()
    {
        Domain &window = showWindow();
        ContoursLog contours;
        contours.listen(window);
        QSignalSpy progress(&window, &Domain::sendAlgoProgress);
        ReliefReconstructParams params;
        QImage colour(16, 16, QImage::Format_ARGB32);
        // A new QImage starts with undefined pixels, so both pictures are filled before they are
        // encoded. A single depth value of 128 makes the result the same on each run.
        colour.fill(QColor(255, 255, 255, 255));
        QImage depth(16, 16, QImage::Format_Grayscale8);
        depth.fill(128);
        params.colorImage = png(colour);
        params.depthImage = png(depth);
        // A small relief keeps the run short.
        params.reliefWidth = 4.0f;
        params.reliefHeight = 4.0f;
        params.resolution = 4.0f;

        window.engrave(params);
        QTRY_COMPARE_WITH_TIMEOUT(contours.count, 1, 60000);
        QVERIFY(contours.onGuiThread);
        QCOMPARE(contours.stride, 0.0f);
        QCOMPARE(contours.gaps, contours.layers - 1);
        QTRY_VERIFY2(!progress.isEmpty() && progress.last().at(0).toInt() == 100,
                     progress.isEmpty() ? "none" : QByteArray::number(progress.last().at(0).toInt()));
        QVERIFY(window.statusBar()->findChild<QProgressBar *>()->isVisible());
        // No view yet: the methods that need one do nothing.
        QCOMPARE(window.getModelSize(1.0f), QVector3D());
        window.setTop();
        window.emboss();
    }

    // Replacing the components or closing the window during a run stops it;
    // the old run keeps its manager alive and delivers nothing.
    void replacingDuringARunDeliversNothingOfIt_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("second file") << false;
        QTest::newRow("window closed") << true;
    }

    void replacingDuringARunDeliversNothingOfIt()
    {
        QFETCH(bool, closeWindow);
        QVERIFY(showModel(GreyCube));
        Domain &window = *m_window;
        ContoursLog contours;
        contours.listen(window);
        QSignalSpy progress(&window, &Domain::sendAlgoProgress);
        // Taken before the run starts, because the window and its parts may be gone afterwards.
        // The run holds the manager too, so the pointer expires only once that run has ended.
        const std::weak_ptr<ModelAlgoManager> manager = DomainInspector::parts(window).algoManager;

        window.engrave(engraveParams());
        if (closeWindow) {
            m_window.reset();
        } else {
            window.open3DFile(GreyCube);
            QVERIFY(readyView(window));
        }
        // Either the stop was asked for, or the run was quick enough to have ended and released
        // its manager already.
        QVERIFY(algoStopRequested.load() || manager.expired());
        QTRY_VERIFY_WITH_TIMEOUT(manager.expired(), 60000);
        // Gives deliveries still in the queue their chance to arrive; without it, a count of 0
        // could merely mean "not yet".
        QCoreApplication::processEvents();
        QCOMPARE(contours.count, 0);
        QCOMPARE(progress.count(), 0);
        // The window reference is dead in this case, so nothing below may be reached.
        if (closeWindow)
            return;

        // The new components work as the old ones did.
        window.engrave(engraveParams());
        // The stop asked of the old run must not cut this one short.
        QTRY_COMPARE_WITH_TIMEOUT(contours.count, 1, 60000);
    }

    void menuActionsReachTheirComponents()
    {
        Domain &window = showWindow();
        // Looked up anew on each call, once before and once after a model is open. The two menus
        // are represented by their menu actions, which carry the enabled state.
        const auto modelEntries = [&window] {
            QList<QAction *> entries;
            for (const char *name : {"actionPreview", "actionSaveAs", "actionModelScaling", "actionContoursExtraction",
                                     "actionViewPortMatched", "actionViewPortFilled"})
                entries << window.findChild<QAction *>(name);
            for (const char *name : {"colorSettingMenu", "grayScaleSettingMenu"})
                entries << window.findChild<QMenu *>(name)->menuAction();
            return entries;
        };
        for (QAction *entry : modelEntries())
            QVERIFY2(!entry->isEnabled(), qPrintable(entry->text()));

        // The open action asks for a file in the home folder; a cancelled
        // choice opens nothing.
        QList<ModelPrompt::FileRequest> requests;
        // The handler reads this by reference when it is asked, so changing it between the two
        // triggers turns a cancelled choice into a chosen file.
        QString answer;
        ModelPrompt::Answers answers({}, [&](const ModelPrompt::FileRequest &request) {
            requests << request;
            return answer;
        });
        QAction *open = window.findChild<QAction *>("actionOpenFile");
        open->trigger();
        QVERIFY(!window.centralWidget() || !qobject_cast<ModelDisplayer *>(window.centralWidget()));
        answer = RedCube;
        open->trigger();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).caption, QStringLiteral("打开3D模型文件"));
        QCOMPARE(requests.at(0).folder, QDir::homePath());
        QVERIFY(requests.at(0).filter.startsWith(QStringLiteral("3D模型文件 (*.stl *.STL *.glb")));
        ModelDisplayer *view = readyView(window);
        QVERIFY(view);
        for (QAction *entry : modelEntries())
            QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
        QVERIFY(window.findChild<QMenu *>("colorSettingMenu")->isEnabled());
        QVERIFY(!window.findChild<QAction *>("actionReliefGeneration")->isEnabled());

        window.findChild<QAction *>("actionPureColorSetting")->trigger();
        auto *palette = view->findChild<ModelColorPalette *>();
        QVERIFY(palette && palette->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        keepPicture(palette->grab().toImage(), "palette");
        // Sent in the palette's name, which tests the way from its signal to the view without
        // depending on how a colour is picked.
        emit palette->colorConfirmed(QVector3D(0, 1, 0));
        QVERIFY(view->pureColorMode());
        window.findChild<QAction *>("actionCancelPureColor")->trigger();
        QVERIFY(!view->pureColorMode());

        window.findChild<QAction *>("actionRadialGrayScaleConvertion")->trigger();
        QVERIFY(view->grayValueMode());
        // The menu's grey scale and the host's emboss are one mode of the view: undoEmboss ends
        // what the menu action began.
        window.undoEmboss();
        QVERIFY(!view->grayValueMode());
        window.emboss();
        QVERIFY(view->grayValueMode());

        window.findChild<QAction *>("actionPreview")->trigger();
        QVERIFY(DomainInspector::parts(window).previewSelector->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(DomainInspector::parts(window).previewSelector.get()));
        keepPicture(DomainInspector::parts(window).previewSelector->grab().toImage(), "selector");
        // popup returns at once, whereas exec would wait in the menu until somebody closed it.
        window.findChild<QMenu *>("menu_2")->popup(window.mapToGlobal(QPoint(90, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(window.findChild<QMenu *>("menu_2")));
        keepPicture(window.findChild<QMenu *>("menu_2")->grab().toImage(), "settings-menu");
        window.findChild<QMenu *>("menu_2")->hide();
        DomainInspector::parts(window).previewSelector->hide();
    }

    void snapshotsWriteImages()
    {
        QTemporaryDir folder;
        const QString previous = QDir::currentPath();
        // The snapshot dialog is given a name but no folder, and its picture lands in the current
        // one. Moving into the temporary folder keeps the source or build folder clean and makes
        // the listing at the end complete.
        QVERIFY(QDir::setCurrent(folder.path()));
        ModelDisplayer *view = showModel(RedCube);
        QVERIFY(view);
        Domain &window = *m_window;

        window.snapShot(folder.filePath("host.png"), 64, 48);
        window.snapShot(folder.filePath("negative.png"), -1, 48);
        auto *dialog = view->findChild<SnapShotSettingDialog *>();
        dialog->findChild<QLineEdit *>("resWidthLe")->setText(QStringLiteral("32"));
        dialog->findChild<QLineEdit *>("resHeightLe")->setText(QStringLiteral("16"));
        window.findChild<QAction *>("actionSaveAs")->trigger();
        QVERIFY(dialog->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        keepPicture(dialog->grab().toImage(), "snapshot-dialog");
        dialog->accept();
        // An emptied name or size writes nothing rather than ".PNG" or an
        // empty picture, and says why.
        BoxLog log;
        dialog->show();
        dialog->findChild<QLineEdit *>("fileNameLe")->clear();
        dialog->accept();
        dialog->findChild<QLineEdit *>("fileNameLe")->setText(QStringLiteral("unsized"));
        dialog->findChild<QLineEdit *>("resWidthLe")->clear();
        dialog->accept();
        QVERIFY(dialog->isVisible());
        // A picture that cannot be written is named, not left unsaid.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("blocked.PNG")));
        dialog->findChild<QLineEdit *>("fileNameLe")->setText(QStringLiteral("blocked"));
        dialog->accept();
        QDir::setCurrent(previous);
        // One box for each refusal, in the order they were caused: the missing name, the missing
        // width, the blocked file.
        QCOMPARE(log.boxes.size(), 3);
        QVERIFY2(log.boxes.at(2).contains(QStringLiteral("blocked.PNG")), qPrintable(log.boxes.at(2)));
        QVERIFY2(log.boxes.at(0).contains(QStringLiteral("文件名")), qPrintable(log.boxes.at(0)));
        QVERIFY2(log.boxes.at(1).contains(QStringLiteral("分辨率 宽：未填写数值（允许范围 1 … 16384 px）")),
                 qPrintable(log.boxes.at(1)));

        QCOMPARE(QImage(folder.filePath("host.png")).size(), QSize(64, 48));
        QVERIFY(!QFile::exists(folder.filePath("negative.png")));
        QCOMPARE(QImage(folder.filePath("temp.PNG")).size(), QSize(32, 16));
        // The full list shows that the negative width and the refused dialogs left no file behind,
        // not even a hidden one. The folder "blocked.PNG" does not appear, since only files are
        // listed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList {"host.png", "temp.PNG"}));
    }
};

VELTRANE_TEST(TestDomain)
#include "tst_Domain.moc"

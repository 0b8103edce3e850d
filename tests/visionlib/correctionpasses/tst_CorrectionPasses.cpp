/*
 * Drives a real VisualCorrection window through its correction passes: marks seen by the camera,
 * points clicked on the viewer, points typed or imported, coefficients typed by hand, and
 * parameter files. Each test presses the buttons by object name, then compares the message texts,
 * the signals sent and the window's stored points and coefficients. init builds a new environment
 * and resets the global scales before each test, and cleanup drops it again; a test sets up
 * camera, mirror and locale before it creates the window. Refusals matter as much as successes: a
 * refused pass must send nothing and leave the earlier model as it was.
 */
#include "correction/CorrectionGrid.h"
#include "correction/CorrectionParamsFile.h"

#include <QDir>
#include <QLocale>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "ConfigSettings.h"
#include "DiskFaults.h"
#include "OperatorKeys.h"
#include "PassFixtures.h"
#include "TestRegistry.h"

#include <QSettings>
#include <cerrno>

// Lets QVariant carry the coefficient lists, so that value<std::vector<double>>() can take them
// out of the recorded signal arguments.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {
// Shared by the passes that need a camera scale; the tests compare the whole text, so any change
// of wording in the window must be made here too.
const QString ScaleMessage = QStringLiteral("幅面矫正参数无效，请先进行幅面矫正！");

// Makes a recognisable list of nine coefficients, the number the model holds per axis. Steps of
// 0.5 are exact in binary, so the lists can be compared for equality after being saved, shown or
// sent: series(1) is 1, 1.5 and so on up to 5.
std::vector<double> series(double start, int count = 9)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(start + i * 0.5);
    return values;
}

QString writeText(const QTemporaryDir &folder, const QString &name, const QString &text)
{
    // The file closes when this function returns, so its content is complete before a test hands
    // the path to the window.
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(text.toUtf8());
    return path;
}

// Grid points in image pixels, shuffled the same way every run.
QList<QPointF> shuffledGrid(int side, double spacing, QPointF centre)
{
    QList<QPointF> points;
    const double first = -(side - 1) / 2.0;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            points << centre + QPointF((first + c) * spacing, (first + r) * spacing);
    // Swaps only, so no point is lost or doubled, and the modulo keeps the partner inside the
    // list. Of nine points, 0 changes places with 3 while 1 meets itself, since (7 + 3) % 9 is 1.
    for (int i = 0; i < points.size(); ++i)
        points.swapItemsAt(i, (i * 7 + 3) % points.size());
    return points;
}
} // namespace

// The window is a local variable of each test and m_env a member, so the window is destroyed
// before cleanup takes its environment away. The tests read and preset window members such as b_x1
// and m_importedPoints directly, which ties them to those names.
class TestCorrectionPasses : public QObject
{
    Q_OBJECT

    std::unique_ptr<CorrectionWindowEnvironment> m_env;

    static ImageViewer *viewer(QWidget *window) { return child<ImageViewer>(window, "imageView"); }
    static void chooseGrid(QWidget *window, int side)
    {
        // The entries of the combo box are taken to be 3x3, 5x5, 7x7 and 9x9 in that order, so
        // side 7 selects index 2.
        child<QComboBox>(window, "comboBox_pointCount")->setCurrentIndex((side - 3) / 2);
    }
    // The camera plays the sheet; the window keeps the frame it received.
    // The camera must exist before the window, which finds it once.
    void captureFrame(VisualCorrection &window)
    {
        // Waits up to 20 seconds for the first frame, then stops the thread and waits for its end,
        // so that no later frame can replace the one about to be measured.
        window.restartCamera();
        QTRY_VERIFY_WITH_TIMEOUT(!window.currentFrame().empty(), FrameTimeout);
        m_env->thread->requestStop();
        m_env->thread->wait();
    }
    static void showStill(VisualCorrection &window)
    {
        // The window has to be on screen before the picture is fitted, because pick turns image
        // positions into view positions and its double clicks land where that mapping puts them.
        // Page 1 of the stack is selected first, so that the viewer is laid out for use.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QStackedWidget>(&window, "stackedWidget")->setCurrentIndex(1);
        viewer(&window)->setImage(filledImage(640, 480));
        viewer(&window)->fitToView();
    }

private slots:
    void init()
    {
        // The scales are set after VisionValues::reset, so the reset cannot undo them. At
        // MarkScale, 4 / 30 mm per pixel, 150 pixels are 20 mm.
        m_env = std::make_unique<CorrectionWindowEnvironment>();
        VisionValues::reset();
        Redcorrect_scale = MarkScale;
        Redcorrect_scaleY = MarkScale;
    }
    void cleanup() { m_env.reset(); }

    // The camera pass needs exactly n² circles; a zero scale stops it first.
    void cameraPass_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("extraDots");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<QString>("message");
        QTest::newRow("nine") << 3 << 0 << MarkScale << QStringLiteral("9点视觉测量成功");
        // A mark too many is refused with the same text as a mark too few: the count has to match
        // exactly, and no choice is made among ten.
        QTest::newRow("ten on 3x3") << 3 << 1 << MarkScale << QStringLiteral("识别不足九个点");
        QTest::newRow("zero y scale") << 3 << 0 << 0.0 << ScaleMessage;
        QTest::newRow("twenty-five") << 5 << 0 << MarkScale << QStringLiteral("25点视觉测量成功");
        QTest::newRow("twenty-four on 5x5") << 5 << -1 << MarkScale << QStringLiteral("识别不足25个圆");
    }
    void cameraPass()
    {
        QFETCH(int, side);
        QFETCH(int, extraDots);
        QFETCH(double, scaleY);
        QFETCH(QString, message);
        // The wider grid needs a smaller step to fit the 800 x 600 sheet. At 110 pixels five rows
        // run from y = 80 to 520, and discs of radius 40 stay whole; at 150 the outer rows would
        // be centred on the sheet's edges.
        std::vector<Dot> dots = gridDots(side, side == 3 ? 150.0f : 110.0f);
        // The extra disc lies clear of the 3x3 grid, which ends at (550, 450), and wholly inside
        // the sheet, so it is detected as a mark of its own.
        if (extraDots > 0)
            dots.push_back({{740, 540}, MarkRadius});
        // The last dot is the bottom-right corner, which leaves 24 marks.
        if (extraDots < 0)
            dots.pop_back();
        MessageLog messages;
        // The second correction asks before it sends; without this answer the 5x5 row would stop
        // at the question.
        messages.confirmQuestions = true;
        m_env->fileCamera({sheetOf(dots)});
        VisualCorrection window;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        QSignalSpy announced(&window, &VisualCorrection::calCorrectionParam);
        if (side != 3) {
            // The second correction builds on a first one.
            typeNinePoints(&window, 0.2);
            click(&window, "pushButton_Add");
            QCOMPARE(messages.texts.last(), QStringLiteral("九点校验成功"));
            // The preparing correction has sent its own signals. They are cleared so that the
            // counts below belong to the camera pass alone.
            sent.clear();
            announced.clear();
            chooseGrid(&window, side);
        }
        captureFrame(window);
        // The row's scale is set only now, so that a zero cannot disturb the frame capture or the
        // first correction above.
        Redcorrect_scaleY = scaleY;
        // Nine marks 20 mm apart measure a 40 mm field; a fit of another
        // field's grid would not invert and is refused.
        if (side == 3)
            setEdit(&window, QStringLiteral("lineEdit_FieldOfView"), QStringLiteral("40"));
        click(&window, "VisionMesureBtn");
        QCOMPARE(messages.texts.last(), message);
        // The success texts in this table end with these two characters and the refusals do not,
        // so the message alone decides what else is expected.
        const bool success = message.endsWith(QStringLiteral("成功"));
        QCOMPARE(sent.count(), success ? 1 : 0);
        QCOMPARE(announced.count(), success ? 1 : 0);
        if (!success)
            return;
        // The 3x3 pass fills the first list of points, the larger grids fill the second.
        const auto &measured = side == 3 ? window.first_actualPoints : window.second_actualPoints;
        QCOMPARE(int(measured.size()), side * side);
        // Point 0 is the top-left mark, one grid step of pixels up and left.
        const double step = (side == 3 ? 150.0 : 110.0) * MarkScale * (side - 1) / 2.0;
        QVERIFY(std::abs(measured[0].x + step) < 0.3 && std::abs(measured[0].y + step) < 0.3);
        if (side == 3) {
            QCOMPARE(window.b_x1.size(), size_t(9));
            QCOMPARE(sent.at(0).at(0).value<std::vector<double>>(), window.b_x1);
        } else {
            // After a second correction its model is also the one in force, so both pairs of lists
            // hold the same values.
            QCOMPARE(window.b_x1, window.b_x2);
            QCOMPARE(window.b_y1, window.b_y2);
            std::vector<double> expectedY = window.b_y2;
            // The controller gets the y list with two terms exchanged while the window keeps its
            // own order. Comparing the sent list with b_y2 directly would therefore fail.
            CorrectionParamsFile::exchangeYTerms(expectedY);
            QCOMPARE(sent.at(0).at(0).value<std::vector<double>>(), window.b_x2);
            QCOMPARE(sent.at(0).at(1).value<std::vector<double>>(), expectedY);
        }
    }

    void cameraPassWithoutFrameSaysNothing()
    {
        // No camera is prepared and no frame handed over, so the button returns before detection,
        // with neither a message nor a model.
        MessageLog messages;
        VisualCorrection window;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        click(&window, "VisionMesureBtn");
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(sent.count(), 0);
        QVERIFY(window.b_x1.empty());
    }

    // Nine points clicked in any order: sorted, converted with the scales
    // and left in the edits with 6 decimals; the fit reads them back.
    void clickedFirstCorrection()
    {
        MessageLog messages;
        VisualCorrection window;
        showStill(window);
        Redcorrect_scaleY = -MarkScale; // the absolute value counts
        // 150 pixels are 20 mm: the grid of a 40 mm field.
        setEdit(&window, QStringLiteral("lineEdit_FieldOfView"), QStringLiteral("40"));
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        // A double click lands on a whole view pixel, so the recorded points differ slightly from
        // the ideal grid. The expected values below are built from what was recorded.
        const QList<QPointF> picked = pick(viewer(&window), shuffledGrid(3, 150, QPointF(320, 240)));
        QCOMPARE(picked.size(), 9);
        click(&window, "pushButton_Check");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("九点校验成功")});
        QCOMPARE(sent.count(), 1);

        // Puts the clicks into the row order of the fields, so that index k - 1 belongs to field k
        // and index 4 is the middle point.
        const QList<QPointF> sorted = NinePointsCorrection::sortGrid3x3(picked);
        // The fields show each point to six decimals, and the fit used what
        // they show.
        const auto sixDecimals = [](double mm) { return std::round(mm * 1e6) / 1e6; };
        for (int k = 1; k <= 9; ++k) {
            // The fields hold distances from the middle mark, not positions in the picture, so
            // field 5 is zero on both axes.
            const QPointF p = sorted.at(k - 1) - sorted.at(4);
            QCOMPARE(editText(&window, QStringLiteral("lineEdit_X%1").arg(k)).toDouble(),
                     sixDecimals(float(p.x() * MarkScale)));
            // The global y scale is negative here, yet the expectation uses the positive one: the
            // rows keep the direction they have in the image.
            QCOMPARE(editText(&window, QStringLiteral("lineEdit_Y%1").arg(k)).toDouble(),
                     sixDecimals(float(p.y() * MarkScale)));
        }
        // The fit takes its numbers from the text of the fields, so its points equal the rounded
        // values and not the unrounded clicks.
        QCOMPARE(window.first_actualPoints[0].x, editText(&window, QStringLiteral("lineEdit_X1")).toFloat());
        // The window counted nine; one more click is refused by the viewer
        // and a 5x5 grid makes the button do nothing here.
        chooseGrid(&window, 5);
        // The number of messages stays at one, because with 5x5 chosen the button neither corrects
        // nor complains.
        click(&window, "pushButton_Check");
        QCOMPARE(messages.texts.size(), 1);
    }

    // Every pass that turns camera pixels into millimetres stops on a zero
    // camera scale, before anything is fitted or sent.
    void zeroScaleStopsPixelPasses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("firstModel");
        QTest::newRow("clicked first") << QStringLiteral("pushButton_Check") << 3 << false;
        // A second pass without a first model is refused with a different message, so these rows
        // provide one to let the scale check be reached.
        QTest::newRow("clicked second 3x3") << QStringLiteral("RepeatCorrectBtn") << 3 << true;
        QTest::newRow("clicked second 5x5") << QStringLiteral("RepeatCorrectBtn") << 5 << true;
        QTest::newRow("work area") << QStringLiteral("WorkAreaCorBtn") << 3 << false;
    }
    void zeroScaleStopsPixelPasses()
    {
        QFETCH(QString, button);
        QFETCH(int, side);
        QFETCH(bool, firstModel);
        MessageLog messages;
        m_env->fileCamera({sheetOf({})});
        VisualCorrection window;
        // Gives the window a blank 800 x 600 frame directly, without starting the camera.
        window.updateFrame(sheetOf({}));
        showStill(window);
        if (firstModel) {
            // Any nine values will do: the pass must stop before it calculates with them.
            window.b_x1 = series(1);
            window.b_y1 = series(2);
        }
        chooseGrid(&window, side);
        // The spacing shrinks with the grid so that all the clicks stay inside the 640 x 480
        // picture: 133 pixels for three in a row, 80 for five.
        QCOMPARE(pick(viewer(&window), shuffledGrid(side, 400.0 / side, QPointF(320, 240))).size(), side * side);
        typeNinePoints(&window);
        // Converted clicks would be written over the typed text. Finding this text unchanged
        // afterwards shows that the pass stopped before the conversion.
        const QString before = editText(&window, QStringLiteral("lineEdit_X1"));
        // Only the x scale is cleared, and only after the points were picked, so that the button
        // press is what meets the zero. One unusable axis is enough to stop the pass.
        Redcorrect_scale = 0.0;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        QSignalSpy roi(&window, &VisualCorrection::sendROI);
        click(&window, qPrintable(button));
        // The whole list is compared, so a second message after the refusal would fail as well.
        QCOMPARE(messages.texts, QStringList{ScaleMessage});
        QCOMPARE(sent.count(), 0);
        QCOMPARE(roi.count(), 0);
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_X1")), before);
        QCOMPARE(window.b_x2.empty(), true);
    }

    // With the axes exchanged and X mirrored, (x, y) enters the fit as
    // (y, -x).
    void typedPointsFollowTheMirror()
    {
        MessageLog messages;
        // Set before the window is created, so that the window has these directions from its
        // start.
        m_env->mirror->setMirrorParams(true, true, false);
        VisualCorrection window;
        typeNinePoints(&window, 0.3);
        click(&window, "pushButton_Add");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("九点校验成功")});
        // The middle point is subtracted before the axes are turned, in single precision, so that
        // exact equality holds.
        const float cx = editText(&window, QStringLiteral("lineEdit_X5")).toFloat();
        const float cy = editText(&window, QStringLiteral("lineEdit_Y5")).toFloat();
        for (int k = 1; k <= 9; ++k) {
            const float x = editText(&window, QStringLiteral("lineEdit_X%1").arg(k)).toFloat() - cx;
            const float y = editText(&window, QStringLiteral("lineEdit_Y%1").arg(k)).toFloat() - cy;
            // For k = 1 the fields hold (-46.7, -49.3) and the middle is (4.5, -0.5). The
            // difference is (-51.2, -48.8), which enters the fit as (-48.8, 51.2).
            QCOMPARE(window.first_actualPoints[size_t(k - 1)], cv::Point2f(y, -x));
        }
    }

    void typedPointErrors_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("-2000 … 2000 mm");
        QTest::newRow("minus only") << QStringLiteral("lineEdit_X3") << QStringLiteral("-") << 3
                                    << QStringLiteral("点3的X坐标：“-”不是数字（允许范围 %1）").arg(range);
        QTest::newRow("not finite") << QStringLiteral("lineEdit_Y5") << QStringLiteral("inf") << 3
                                    << QStringLiteral("点5的Y坐标：“inf”不是数字（允许范围 %1）").arg(range);
        QTest::newRow("empty field") << QStringLiteral("lineEdit_FieldOfView") << QString() << 3
                                     << QStringLiteral("校正范围：未填写数值（允许范围 > 0 … 2000 mm）");
        // The lower end is open: zero itself is refused, because a field without size has no grid.
        QTest::newRow("zero field") << QStringLiteral("lineEdit_FieldOfView") << QStringLiteral("0") << 3
                                    << QStringLiteral("校正范围：“0”不在允许范围 > 0 … 2000 mm 内");
        // The typed value is fine here. The grid choice alone is at fault, since the page has
        // fields for nine points only.
        QTest::newRow("5x5 grid") << QStringLiteral("lineEdit_X1") << QStringLiteral("1") << 5
                                  << QStringLiteral("点数请先选择为3x3");
        // An empty field is named, not called a wrong number.
        QTest::newRow("empty X") << QStringLiteral("lineEdit_X4") << QString() << 3
                                 << QStringLiteral("点4的X坐标：未填写数值（允许范围 %1）").arg(range);
        // Spaces alone count as an empty field, not as a wrong number.
        QTest::newRow("blank Y") << QStringLiteral("lineEdit_Y2") << QStringLiteral("  ") << 3
                                 << QStringLiteral("点2的Y坐标：未填写数值（允许范围 %1）").arg(range);
    }
    void typedPointErrors()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(int, side);
        QFETCH(QString, message);
        MessageLog messages;
        VisualCorrection window;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        // All fields are filled correctly first and then one is spoiled, so exactly one message
        // can be expected.
        typeNinePoints(&window);
        setEdit(&window, edit, text);
        chooseGrid(&window, side);
        click(&window, "pushButton_Add");
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(sent.count(), 0);
        QVERIFY(window.b_x1.empty());
    }

    // A measured point typed with keys reaches the first correction exactly
    // as typed (in the operator's language, at both ends of the range), or
    // is refused naming the point and the range with nothing sent. The
    // nine points lie on the grid of a 100 mm field, shifted as a ruler
    // from a corner would give them.
    void typedPointsReachTheCorrection_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("shift"); // added to every X
        QTest::addColumn<double>("value"); // what the point holds; unused when refused
        QTest::addColumn<QString>("refusal");
        const QString range = QStringLiteral("-2000 … 2000 mm");
        // The digits here are full-width characters, as a Chinese input method can produce them;
        // they have to read as 53.25.
        QTest::newRow("Chinese") << "lineEdit_X3"
                                 << "zh_CN" << QStringLiteral("５３.２５") << 0.0 << 53.25 << QString();
        QTest::newRow("French") << "lineEdit_Y7"
                                << "fr_FR"
                                << "51,5" << 0.0 << 51.5 << QString();
        // Ten decimals are the most a coordinate may have. The last one is lost in single
        // precision, which the expected point below allows for.
        QTest::newRow("French ten decimals") << "lineEdit_X6"
                                             << "fr_FR"
                                             << "50,0000000001" << 0.0 << 50.0000000001 << QString();
        // The shift moves the whole grid by -1950, so X1 is due at -50 - 1950 = -2000. The limit
        // is then a regular grid point and the fit still succeeds.
        QTest::newRow("low end") << "lineEdit_X1"
                                 << "zh_CN"
                                 << "-2000" << -1950.0 << -2000.0 << QString();
        // The same at the other end: X9 is due at 50 + 1950 = 2000, which still belongs to the
        // range.
        QTest::newRow("high end") << "lineEdit_X9"
                                  << "fr_FR"
                                  << "2000" << 1950.0 << 2000.0 << QString();
        // One ten-thousandth past the limit is refused, and the message repeats the text as typed,
        // with its comma.
        QTest::newRow("below") << "lineEdit_X1"
                               << "fr_FR"
                               << "-2000,0001" << -1950.0 << 0.0
                               << QStringLiteral("点1的X坐标：“-2000,0001”不在允许范围 -2000 … 2000 mm 内");
        QTest::newRow("beyond") << "lineEdit_X9"
                                << "zh_CN"
                                << "2000.5" << 1950.0 << 0.0
                                << QStringLiteral("点9的X坐标：“2000.5”不在允许范围 %1 内").arg(range);
        // The value lies well inside the range. The number of decimals alone is the reason, so the
        // input is refused rather than rounded silently.
        QTest::newRow("eleven decimals")
            << "lineEdit_X3"
            << "zh_CN"
            << "50.00000000001" << 0.0 << 0.0
            << QStringLiteral("点3的X坐标：“50.00000000001”最多只能有 10 位小数（允许范围 %1）").arg(range);
        QTest::newRow("empty") << "lineEdit_Y4"
                               << "zh_CN"
                               << "" << 0.0 << 0.0
                               << QStringLiteral("点4的Y坐标：未填写数值（允许范围 %1）").arg(range);
        QTest::newRow("not a number") << "lineEdit_Y4"
                                      << "fr_FR"
                                      << "abc" << 0.0 << 0.0
                                      << QStringLiteral("点4的Y坐标：“abc”不是数字（允许范围 %1）").arg(range);
    }
    void typedPointsReachTheCorrection()
    {
        QFETCH(QString, edit);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, shift);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        // A default-constructed QLocale is the current default, so it has to be taken before
        // setDefault. The guard puts it back even when a failed check leaves the function early;
        // otherwise later tests would read numbers in the wrong language.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        MessageLog messages;
        VisualCorrection window;
        QTest::mouseClick(child<QRadioButton>(&window, "manualMeasureRBtn"), Qt::LeftButton);
        QList<QPointF> grid;
        int k = 1;
        for (int r = -1; r <= 1; ++r)
            for (int c = -1; c <= 1; ++c, ++k) {
                // The values are whole numbers, so QString::number writes no decimal point and
                // they read alike in either language.
                grid << QPointF(c * 50 + shift, r * 50);
                setEdit(&window, QStringLiteral("lineEdit_X%1").arg(k), QString::number(grid.last().x()));
                setEdit(&window, QStringLiteral("lineEdit_Y%1").arg(k), QString::number(grid.last().y()));
            }
        auto *field = child<QLineEdit>(&window, qPrintable(edit));
        retypeAsOperator(field, typed);
        // Confirms that the field took each key, so that a refusal below comes from the button's
        // check and not from characters dropped while typing.
        QCOMPARE(field->text(), typed);
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        QTest::mouseClick(child<QPushButton>(&window, "pushButton_Add"), Qt::LeftButton);
        if (!refusal.isEmpty()) {
            QCOMPARE(messages.texts, QStringList{refusal});
            QCOMPARE(sent.count(), 0);
            QVERIFY(window.b_x1.empty());
            // The points are checked as well as the coefficients: a refused entry must not leave
            // half a correction behind.
            QVERIFY(window.first_actualPoints.empty());
            return;
        }
        QCOMPARE(messages.texts, QStringList{QStringLiteral("九点校验成功")});
        QCOMPARE(sent.count(), 1);
        // The point as typed, single precision, about the middle point.
        const int point = edit.mid(10).toInt();
        // "lineEdit_" has nine characters, so index 9 is the axis letter and the rest is the point
        // number: lineEdit_X3 changes the x of grid[2]. The cast to float repeats the precision
        // the window keeps.
        if (edit.at(9) == QLatin1Char('X'))
            grid[point - 1].setX(double(float(value)));
        else
            grid[point - 1].setY(double(float(value)));
        // Centring removes the shift again. In the low-end row the middle point is at -1950, so
        // point 1 enters the fit at -50 like in an unshifted grid.
        const GalvoCorrectionModel::Points measured = CorrectionGrid::centred(grid);
        QCOMPARE(window.first_actualPoints, measured);
    }

    // A coefficient row typed with keys on the manual page leaves exactly as
    // typed with the other rows as shown, or is refused naming row and
    // range with nothing sent.
    void coefficientRowsTyped_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value"); // unused when refused
        QTest::addColumn<QString>("refusal");
        // Row 2 of either list is a scale with the range 0 … 10. Row 4 is an ordinary term and may
        // lie between -65535 and 65535.
        const QString scale = QStringLiteral("系数 b_X 第2行：");
        const QString term = QStringLiteral("系数 b_Y 第4行：");
        QTest::newRow("Chinese scale") << "lineEdit_X2_2"
                                       << "zh_CN" << QStringLiteral("１.２５") << 1.25 << QString();
        QTest::newRow("French scale") << "lineEdit_X2_2"
                                      << "fr_FR"
                                      << "1,25" << 1.25 << QString();
        // Both ends of the scale's range are included, so 0 must go out like any other value.
        QTest::newRow("scale low end") << "lineEdit_X2_2"
                                       << "zh_CN"
                                       << "0" << 0.0 << QString();
        QTest::newRow("scale high end") << "lineEdit_X2_2"
                                        << "fr_FR"
                                        << "10" << 10.0 << QString();
        QTest::newRow("scale below") << "lineEdit_X2_2"
                                     << "fr_FR"
                                     << "-0,5" << 0.0 << scale + QStringLiteral("“-0,5”不在允许范围 0 … 10 内");
        // The value exceeds the limit by 1e-13, which a double still tells apart from 10. The
        // check must therefore use the unrounded value.
        QTest::newRow("scale beyond") << "lineEdit_X2_2"
                                      << "zh_CN"
                                      << "10.0000000000001" << 0.0
                                      << scale + QStringLiteral("“10.0000000000001”不在允许范围 0 … 10 内");
        // The page shows 17 decimals, so this is the smallest step it can display. It must arrive
        // as -1e-17 and not be rounded to zero.
        QTest::newRow("term seventeen decimals") << "lineEdit_Y4_2"
                                                 << "fr_FR"
                                                 << "-0,00000000000000001" << -1e-17 << QString();
        QTest::newRow("term low end") << "lineEdit_Y4_2"
                                      << "zh_CN"
                                      << "-65535" << -65535.0 << QString();
        QTest::newRow("term high end") << "lineEdit_Y4_2"
                                       << "fr_FR"
                                       << "65535" << 65535.0 << QString();
        QTest::newRow("term beyond") << "lineEdit_Y4_2"
                                     << "fr_FR"
                                     << "65535,5" << 0.0
                                     << term + QStringLiteral("“65535,5”不在允许范围 -65535 … 65535 内");
        // A general number parser would accept the exponent form; these fields refuse it and call
        // it no number.
        QTest::newRow("term with an exponent")
            << "lineEdit_Y4_2"
            << "zh_CN"
            << "-2.5e-3" << 0.0 << term + QStringLiteral("“-2.5e-3”不是数字（允许范围 -65535 … 65535）");
        QTest::newRow("empty") << "lineEdit_Y4_2"
                               << "zh_CN"
                               << "" << 0.0 << term + QStringLiteral("未填写数值（允许范围 -65535 … 65535）");
        QTest::newRow("not a number") << "lineEdit_Y4_2"
                                      << "zh_CN"
                                      << "nan" << 0.0
                                      << term + QStringLiteral("“nan”不是数字（允许范围 -65535 … 65535）");
    }
    void coefficientRowsTyped()
    {
        QFETCH(QString, edit);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        MessageLog messages;
        VisualCorrection window;
        // The lists are chosen so that the untouched rows are valid. The y list starts -1, -0.5,
        // 0, and after the exchange its row 2 holds 0, which the scale accepts; unexchanged, the
        // -0.5 there would be refused and hide the row under test.
        window.b_x2 = series(0.5);
        window.b_y2 = series(-1);
        QTest::mouseClick(child<QPushButton>(&window, "xTestBtn"), Qt::LeftButton);
        // Fills the rows from b_x2 and b_y2, so the lists must be set before this click.
        QTest::mouseClick(child<QPushButton>(&window, "showParamBtn"), Qt::LeftButton);
        // As the controller receives them: the y list exchanged.
        std::vector<double> shownX = window.b_x2;
        std::vector<double> shownY = window.b_y2;
        CorrectionParamsFile::exchangeYTerms(shownY);
        auto *field = child<QLineEdit>(&window, qPrintable(edit));
        retypeAsOperator(field, typed);
        // The text must stand in the field as typed, so that the check behind the button is what
        // judges it.
        QCOMPARE(field->text(), typed);
        QSignalSpy params(&window, &VisualCorrection::sendParams);
        QTest::mouseClick(child<QPushButton>(&window, "pushButton_Add_2"), Qt::LeftButton);
        if (!refusal.isEmpty()) {
            QCOMPARE(messages.texts, QStringList{refusal});
            QCOMPARE(params.count(), 0);
            return;
        }
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(params.count(), 1);
        // In lineEdit_X2_2 the character at index 9 is the axis and the one at index 10 the row,
        // while the ending marks the coefficient page. Row 2 is element 1 of the list.
        const int row = edit.mid(10, 1).toInt();
        (edit.at(9) == QLatin1Char('X') ? shownX : shownY)[size_t(row - 1)] = value;
        // Comparing the full lists also proves that the eight untouched rows came through the
        // page's text without losing a digit.
        QCOMPARE(params.at(0).at(0).value<std::vector<double>>(), shownX);
        QCOMPARE(params.at(0).at(1).value<std::vector<double>>(), shownY);
        QCOMPARE(window.b_y2, series(-1)); // the window's model is untouched
    }

    // A stored parameter file keeps its format: a value outside what the
    // controller takes loads, is named with the file when it would be
    // sent, and nothing leaves; the file is not rewritten.
    void storedCoefficientOutsideItsRangeIsNamed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("params.txt"));
        GalvoCorrectionModel stored;
        stored.b_x1 = series(1);
        stored.b_y1 = series(2);
        stored.b_x2 = series(3);
        stored.b_y2 = series(4);
        // Only the very first term is out of range, so the message has to name row 1 of b_X and
        // give this value.
        stored.b_x2[0] = 70000.5;
        QVERIFY(stored.saveCorrectionParams(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Keeps the file byte for byte, to show later that loading did not write to it.
        const QByteArray bytes = file.readAll();
        file.close();

        PromptLog messages([&](const VisionPrompt::FileRequest &) { return path; });
        VisualCorrection window;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        click(&window, "pushButton_OpenParams");
        // One message carries everything: that nothing was sent, which row is wrong, its value,
        // the range and the file.
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("参数文件中的校正参数超出范围，未发送任何参数。\n"
                                            "系数 b_X 第1行：当前的值 70000.5 不在允许范围 -65535 … 65535 内\n文件: %1")
                                 .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(sent.count(), 0);
        // The values are refused for sending, not for loading, so the window still holds the model
        // from the file.
        QCOMPARE(window.b_x2, stored.b_x2);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);

        // Shown on the coefficient page as it is, it is named again there.
        click(&window, "showParamBtn");
        // The spy is created after the page was filled, so it counts only what the send button
        // does.
        QSignalSpy params(&window, &VisualCorrection::sendParams);
        click(&window, "pushButton_Add_2");
        // The same row is named, this time without the file, because the value now comes from the
        // page.
        QCOMPARE(messages.texts.last(),
                 QStringLiteral("系数 b_X 第1行：当前的值 70000.5 不在允许范围 -65535 … 65535 内"));
        QCOMPARE(params.count(), 0);
    }

    // The verification pass: where its points come from and what it needs.
    void verificationSources_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("imported");
        QTest::addColumn<bool>("firstModel");
        QTest::addColumn<QString>("message");
        // Enough points are imported, yet the pass stops: the missing first model is reported
        // whatever the points are.
        QTest::newRow("no first model") << QStringLiteral("manualMeasureRBtn") << 5 << 25 << false
                                        << QStringLiteral("还未进行九点校正");
        // With visual detection chosen, the 25 imported points do not count, so the pass reports
        // too few marks although the table is full.
        QTest::newRow("visual detection 5x5") << QStringLiteral("visDetectRBtn") << 5 << 25 << true
                                              << QStringLiteral("标记点不足25个点");
        // One point short of 49. The pass must not work with an incomplete grid.
        QTest::newRow("48 imported at 7x7") << QStringLiteral("manualMeasureRBtn") << 7 << 48 << true
                                            << QStringLiteral("标记点不足49个点");
        QTest::newRow("25 imported") << QStringLiteral("manualMeasureRBtn") << 5 << 25 << true
                                     << QStringLiteral("多点校验成功");
        // The 3x3 pass reads its nine points from the fields, so nothing is imported here.
        QTest::newRow("typed 3x3") << QStringLiteral("manualMeasureRBtn") << 3 << 0 << true
                                   << QStringLiteral("二次九点校验成功");
    }
    void verificationSources()
    {
        QFETCH(QString, mode);
        QFETCH(int, side);
        QFETCH(int, imported);
        QFETCH(bool, firstModel);
        QFETCH(QString, message);
        MessageLog messages;
        // A successful second correction asks for confirmation first. The answer is yes, so the
        // last message is the result.
        messages.confirmQuestions = true;
        VisualCorrection window;
        if (firstModel) {
            typeNinePoints(&window, 0.1);
            click(&window, "pushButton_Add");
        }
        child<QRadioButton>(&window, qPrintable(mode))->click();
        chooseGrid(&window, side);
        // Typed again with another offset, so the 3x3 row verifies different points from those
        // that made the first model.
        typeNinePoints(&window, 0.15);
        const CorrectionGrid::Points grid = CorrectionGrid::theoreticalGrid(100, side);
        // No row imports more points than its grid has, so the index stays valid. Each point is
        // stretched by 1.01 and 0.99 and moved by (7, -2); the move has to disappear when the
        // points are centred.
        for (int i = 0; i < imported; ++i)
            window.m_importedPoints << QPointF(grid[size_t(i)].x * 1.01 + 7, grid[size_t(i)].y * 0.99 - 2);
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        click(&window, "RepeatCorrectBtn");
        QCOMPARE(messages.texts.last(), message);
        const bool success = message.endsWith(QStringLiteral("成功"));
        QCOMPARE(sent.count(), success ? 1 : 0);
        if (success) {
            // The verified model replaces the first one, so the next correction will build on it.
            QCOMPARE(window.b_x1, window.b_x2);
            QCOMPARE(int(window.second_actualPoints.size()), std::max(side * side, 9));
            if (side == 5) // imported points are centred on their middle one, in file order
                QCOMPARE(window.second_actualPoints[12], cv::Point2f(0, 0));
        } else {
            QVERIFY(window.b_x2.empty());
        }
    }

    // A nine-point file fills the edits only whole; anything else is
    // refused with the file and the line, and the edits keep what they held.
    void nineImports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // %1: the file
        // Point i is (1.5 i, -i), so a whole import puts 3 into the second X field.
        QString lines;
        for (int i = 1; i <= 9; ++i)
            lines += QStringLiteral("%1 %2 %3\n").arg(i).arg(i * 1.5).arg(-i);
        QTest::newRow("header and nine") << QStringLiteral("序号 X Y\n") + lines << QStringLiteral("导入九点数据文件成功");
        // The first line is taken as a heading whatever it holds, so nine lines without one leave
        // eight points.
        QTest::newRow("no header") << lines
                                   << QStringLiteral("导入失败！文件中有效点数为 8，需要正好9个点。\n文件: %1");
        QTest::newRow("index 5 again after the nine") << QStringLiteral("No X Y\n") + lines
                + QStringLiteral("5 99 99\n") << QStringLiteral("导入失败！第11行的序号5重复。\n文件: %1");
        QTest::newRow("index 12") << QStringLiteral("No X Y\n12 1 1\n") + lines
                                  << QStringLiteral("导入失败！第2行的序号超出范围（1-9）：12 1 1\n文件: %1");
        QTest::newRow("a line of words") << QStringLiteral("No X Y\n1 1.5 -1\nmeasured today\n") + lines
                                         << QStringLiteral("导入失败！第3行无法读作坐标：measured today\n文件: %1");
        QTest::newRow("empty file") << QString() << QStringLiteral("导入失败！文件为空。\n文件: %1");
    }
    void nineImports()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = writeText(folder, QStringLiteral("nine.txt"), text);
        QStringList captions;
        PromptLog messages([&](const VisionPrompt::FileRequest &request) {
            captions << request.caption;
            return path;
        });
        VisualCorrection window;
        // A text that no import could produce; if it is still there afterwards, the refused file
        // did not touch the fields.
        setEdit(&window, QStringLiteral("lineEdit_X2"), QStringLiteral("kept"));
        click(&window, "ImportNinePointsBtn");
        QCOMPARE(captions, QStringList{QStringLiteral("选择九点坐标文件")});
        const bool success = message == QStringLiteral("导入九点数据文件成功");
        // Only the failure texts carry a place for the file path, so only they are filled in.
        QCOMPARE(messages.texts, QStringList{success ? message : message.arg(QDir::toNativeSeparators(path))});
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_X2")),
                 success ? QStringLiteral("3") : QStringLiteral("kept"));
    }

    // A good table stays until another whole one replaces it.
    void multiImports_data()
    {
        QTest::addColumn<QString>("text"); // null: the dialog is cancelled
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kept"); // points held afterwards
        // This table uses the "P1 = 1, -0.5" form under a heading. Both forms, this one and plain
        // columns, must be readable.
        QString seven = QStringLiteral("Pos. X Y\n");
        for (int i = 1; i <= 7; ++i)
            seven += QStringLiteral("P%1 = %2, %3\n").arg(i).arg(i).arg(-i * 0.5);
        QTest::newRow("7 points") << seven
                                  << QStringLiteral("导入失败！文件中有效点数为 7，需要 25、49 或 81 个点。\n文件: %1")
                                  << 25;
        QString bad;
        for (int i = 1; i <= 25; ++i)
            bad += i == 13 ? QStringLiteral("P13 = 1.5, abc\n") : QStringLiteral("%1 %2 %3 0\n").arg(i).arg(i).arg(i);
        QTest::newRow("a bad line among 25")
            << bad << QStringLiteral("导入失败！第13行无法读作坐标：P13 = 1.5, abc\n文件: %1") << 25;
        QTest::newRow("empty file") << QString(QLatin1String("")) << QStringLiteral("导入失败！文件为空。\n文件: %1")
                                    << 25;
        QTest::newRow("cancelled") << QString() << QString() << 25;
        QString fortyNine;
        for (int i = 1; i <= 49; ++i)
            fortyNine += QStringLiteral("%1 %2 %3\n").arg(i).arg(i).arg(i);
        QTest::newRow("49 points") << fortyNine << QStringLiteral("导入多点数据文件成功") << 49;
    }
    void multiImports()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, kept);
        QTemporaryDir folder;
        QString good;
        for (int i = 1; i <= 25; ++i)
            good += QStringLiteral("P%1 = %2, %3\n").arg(i).arg(i).arg(-i * 0.5);
        // The prompt captures this variable by reference, so assigning to it later changes the
        // file that the next request returns.
        QString answer = writeText(folder, QStringLiteral("twentyfive.txt"), good);
        PromptLog messages([&](const VisionPrompt::FileRequest &) { return answer; });
        VisualCorrection window;
        click(&window, "ImportMulPointsBtn");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("导入多点数据文件成功")});
        // Starting from a full table is what makes the later check meaningful: a failed second
        // import must leave these 25 points.
        QCOMPARE(window.m_importedPoints.size(), 25);

        messages.texts.clear();
        // A null text means the operator cancels: no file is written and the request is answered
        // with an empty path, after which no message may appear.
        answer = text.isNull() ? QString() : writeText(folder, QStringLiteral("next.txt"), text);
        click(&window, "ImportMulPointsBtn");
        QCOMPARE(messages.texts,
                 message.isEmpty()
                     ? QStringList()
                     : QStringList{message.contains(QLatin1String("%1")) ? message.arg(QDir::toNativeSeparators(answer))
                                                                         : message});
        QCOMPARE(window.m_importedPoints.size(), kept);
        // The last point tells the tables apart: (25, -12.5) is from the first file, (49, 49) from
        // its replacement.
        QCOMPARE(window.m_importedPoints.last(), kept == 25 ? QPointF(25, -12.5) : QPointF(kept, kept));
    }

    // The nine marks typed with their rows in the wrong order: the fit
    // cannot be inverted, and nothing is sent or kept.
    void firstCorrectionThatDoesNotConverge()
    {
        QTemporaryDir folder;
        // The first three marks have y near +50 and the last three near -50, whereas the
        // theoretical grid begins at -50. Each value alone is valid, so typing checks cannot catch
        // the mistake; only the fit can.
        const QString path = writeText(folder, QStringLiteral("mirrored.txt"),
                                       QStringLiteral("No X Y\n1 -49.9 49.95\n2 0.2 49.9\n3 50.3 49.85\n"
                                                      "4 -49.6 -0.2\n5 0.5 -0.25\n6 50.6 -0.3\n"
                                                      "7 -49.3 -50.35\n8 0.8 -50.4\n9 50.9 -50.45\n"));
        PromptLog messages([&](const VisionPrompt::FileRequest &) { return path; });
        VisualCorrection window;
        child<QRadioButton>(&window, "manualMeasureRBtn")->click();
        // Presets an older model, so that its survival can be checked after the failed fit.
        window.b_x1 = series(1);
        window.b_y1 = series(2);
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        QSignalSpy announced(&window, &VisualCorrection::calCorrectionParam);
        click(&window, "ImportNinePointsBtn");
        click(&window, "pushButton_Add");
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(messages.texts.first(), QStringLiteral("导入九点数据文件成功"));
        // Only the beginning and the end are compared, because the deviation in between is a
        // calculated number.
        QVERIFY2(messages.texts.last().startsWith(QStringLiteral("九点校正失败：点1的逆向求解未收敛（偏差约 ")),
                 qPrintable(messages.texts.last()));
        QVERIFY(messages.texts.last().endsWith(QStringLiteral("请检查测量点的顺序和方向是否与理论点一致。")));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(window.b_x1, series(1));
        QCOMPARE(window.b_y1, series(2));
        // The points of the failed attempt are dropped as well, so they cannot pass for the points
        // behind the model in force.
        QVERIFY(window.first_actualPoints.empty());
    }

    // A second correction builds on the correction in force; the operator
    // is told so before anything is sent, and told when the points are the
    // ones that made that correction.
    void secondCorrectionAsksBeforeSending_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("sameData");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("3x3, new marks, confirmed") << 3 << false << true;
        // The fields are left as they were for the first correction, so the window has to
        // recognise its own points.
        QTest::newRow("3x3, the first correction's points") << 3 << true << true;
        QTest::newRow("3x3, declined") << 3 << false << false;
        // For the larger grid the table must first be used once; the second run then meets the
        // same points.
        QTest::newRow("5x5 table twice") << 5 << true << true;
        QTest::newRow("5x5 table twice, declined") << 5 << true << false;
    }
    void secondCorrectionAsksBeforeSending()
    {
        QFETCH(int, side);
        QFETCH(bool, sameData);
        QFETCH(bool, confirmed);
        const QString builds =
            QStringLiteral("多点校正的结果建立在当前生效的校正之上，测量点应来自用当前校正打出的标记。\n"
                           "确定发送新的校正参数吗？");
        const QString same =
            QStringLiteral("这组测量点与得出当前校正的测量点相同：再用它校正，会把同样的偏差再补偿一次。\n");
        MessageLog messages;
        messages.confirmQuestions = true;
        VisualCorrection window;
        child<QRadioButton>(&window, "manualMeasureRBtn")->click();
        typeNinePoints(&window, 0.1);
        click(&window, "pushButton_Add");
        chooseGrid(&window, side);
        const CorrectionGrid::Points grid = CorrectionGrid::theoreticalGrid(100, side);
        // The table is stretched differently in x and y and moved slightly, so that the correction
        // calculated from it really changes the coefficients.
        for (const cv::Point2f &p : grid)
            window.m_importedPoints << QPointF(p.x * 1.05 + 0.3, p.y * 0.97 - 0.2);
        // Another offset stands for newly measured marks, and the question must then come without
        // the warning about equal points.
        if (side == 3 && !sameData)
            typeNinePoints(&window, 0.15);
        if (side == 5) {
            // The first run of the table makes the correction in force.
            click(&window, "RepeatCorrectBtn");
            QCOMPARE(messages.texts.last(), QStringLiteral("多点校验成功"));
        }
        // The state just before the question: a declined correction must leave exactly this, a
        // confirmed one must change it.
        const std::vector<double> inForce = window.b_x1;
        const std::vector<double> secondBefore = window.b_x2;
        const CorrectionGrid::Points pointsBefore = window.second_actualPoints;
        messages.texts.clear();
        // The preparing steps above needed a yes; from here on the row's own answer counts.
        messages.confirmQuestions = confirmed;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        click(&window, "RepeatCorrectBtn");
        // The question is the first message. With repeated points the warning stands in front of
        // it in the same text, not in a dialog of its own.
        QCOMPARE(messages.texts.first(), sameData ? same + builds : builds);
        QCOMPARE(sent.count(), confirmed ? 1 : 0);
        if (confirmed) {
            // The question and the result, nothing else.
            QCOMPARE(messages.texts.size(), 2);
            // Built on the correction in force, the same table gives other values.
            QCOMPARE(window.b_x1, window.b_x2);
            // Equal points do not give equal coefficients, because the second fit starts from the
            // model in force. That is why a repeated table compensates the same error twice.
            QVERIFY(window.b_x2 != inForce);
        } else {
            QCOMPARE(messages.texts.size(), 1);
            QCOMPARE(window.b_x1, inForce);
            QCOMPARE(window.b_x2, secondBefore);
            // The points are kept back too. Were the declined ones stored, a later comparison with
            // the points in force would go wrong.
            QCOMPARE(window.second_actualPoints, pointsBefore);
        }
    }

    // The coefficient page shows the second model as the controller gets
    // it and sends typed lists only when every row reads as a number.
    void coefficientPage()
    {
        MessageLog messages;
        VisualCorrection window;
        click(&window, "showParamBtn");
        // Without a second model there is nothing to show, so the button answers with a message.
        QCOMPARE(messages.texts, QStringList{QStringLiteral("还未进行多次校正")});

        window.b_x2 = series(1);
        window.b_y2 = series(20);
        click(&window, "showParamBtn");
        // b_y2 is 20, 20.5, 21 and so on. The page shows it exchanged, so row 2 holds element 2,
        // which is 21, and row 3 holds element 1, which is 20.5. The x list is shown in its own
        // order.
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_Y2_2")), QString::number(window.b_y2[2], 'f', 17));
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_Y3_2")), QString::number(window.b_y2[1], 'f', 17));
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_X9_2")), QString::number(window.b_x2[8], 'f', 17));

        QSignalSpy params(&window, &VisualCorrection::sendParams);
        // The shown y list's scale row (term 2 of the window's list) is
        // outside what the controller's scale takes: named, nothing sent.
        setEdit(&window, QStringLiteral("lineEdit_Y4_2"), QStringLiteral("-0.0025"));
        click(&window, "pushButton_Add_2");
        QCOMPARE(params.count(), 0);
        // The typed -0.0025 in row 4 is valid. Row 2 is refused for the 21 loaded from the model,
        // which the text marks as the current value and not as typed input.
        QCOMPARE(messages.texts.last(), QStringLiteral("系数 b_Y 第2行：当前的值 21 不在允许范围 0 … 10 内"));
        setEdit(&window, QStringLiteral("lineEdit_Y2_2"), QStringLiteral("1.25"));
        click(&window, "pushButton_Add_2");
        QCOMPARE(params.count(), 1);
        const auto sentY = params.at(0).at(1).value<std::vector<double>>();
        QCOMPARE(sentY.size(), size_t(9));
        // Row n of the page is element n - 1 of the sent list. The page already shows the
        // controller's order, so sending must not exchange the terms again.
        QCOMPARE(sentY[1], 1.25);
        QCOMPARE(sentY[3], -0.0025);
        QCOMPARE(params.at(0).at(0).value<std::vector<double>>(), window.b_x2);
        QCOMPARE(window.b_y2, series(20)); // the window's model is untouched
        // Still the two earlier messages: a successful send from this page is silent.
        QCOMPARE(messages.texts.size(), 2);
    }

    // A loaded file is announced only after its second model was sent.
    void openParameterFile_data()
    {
        QTest::addColumn<bool>("withSecond");
        QTest::newRow("first and second") << true;
        QTest::newRow("first only") << false;
    }
    void openParameterFile()
    {
        QFETCH(bool, withSecond);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("params.txt"));
        GalvoCorrectionModel stored;
        stored.b_x1 = series(1);
        stored.b_y1 = series(2);
        if (withSecond) {
            stored.b_x2 = series(3);
            stored.b_y2 = series(4);
        }
        QVERIFY(stored.saveCorrectionParams(path));

        // Signals and messages are written to one list, so their order can be compared and not
        // just their number.
        QStringList order;
        VisionPrompt::Answers answers(
            [&](QDialog *dialog) {
                order << dialog->findChild<QLabel *>(QStringLiteral("tipLabel"))->text();
                return int(QDialog::Rejected);
            },
            [&](const VisionPrompt::FileRequest &) { return path; });
        VisualCorrection window;
        // Sender and receiver live in the same thread, so the lambda runs during the emit and the
        // list shows the true order.
        connect(&window, &VisualCorrection::sendDirectionCoefficient, &window, [&] { order << "sent"; });
        connect(&window, &VisualCorrection::calCorrectionParam, &window, [&] { order << "announced"; });
        click(&window, "pushButton_OpenParams");
        if (withSecond)
            QCOMPARE(order, (QStringList{"sent", "announced", QStringLiteral("参数加载并发送成功！\n文件: ") + path}));
        else
            QCOMPARE(order, QStringList{QStringLiteral("多次校正参数无效")});
        // The first model is taken over even from a file without a second one, although nothing is
        // sent then.
        QCOMPARE(window.b_x1, series(1));
    }

    // A file refused by the loader is named with its reason; the model in
    // the window stays and nothing is sent.
    void openDamagedParameterFile_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QString>("reason");
        // Eight lines under the first heading and one under the second give the counts 8/1 in the
        // message.
        QByteArray eight = "[b_x1]\n";
        for (int i = 0; i < 8; ++i)
            eight += QByteArray::number(i) + '\n';
        QTest::newRow("eight values") << eight + "[b_y1]\n1\n"
                                      << QStringLiteral("初次校正参数应各有9个，文件中为 8/1。");
        QTest::newRow("a word among the values")
            << QByteArray("# x\n[b_x1]\n1\nseven\n") << QStringLiteral("第4行无法读取：seven");
        QTest::newRow("written with another key")
            << QByteArray("\x13\x45\x7f\x01garbage\n") << QStringLiteral("初次校正参数应各有9个，文件中为 0/0。");
    }
    void openDamagedParameterFile()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("damaged.txt"));
        {
            // The block closes the file before the window opens it; otherwise buffered bytes could
            // be missing.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The loader expects scrambled content, so the damaged text is scrambled as well. It
            // then fails over the text itself and not over its encoding.
            file.write(CorrectionParamsFile::scramble(plain));
        }
        PromptLog messages([&](const VisionPrompt::FileRequest &) { return path; });
        VisualCorrection window;
        // A full model is in place beforehand, because the refused file must not clear or replace
        // any of it.
        window.b_x1 = series(1);
        window.b_y1 = series(2);
        window.b_x2 = series(3);
        window.b_y2 = series(4);
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        click(&window, "pushButton_OpenParams");
        QCOMPARE(
            messages.texts,
            QStringList{QStringLiteral("参数加载失败！\n%1\n文件: %2").arg(reason, QDir::toNativeSeparators(path))});
        QCOMPARE(sent.count(), 0);
        QCOMPARE(window.b_x1, series(1));
        QCOMPARE(window.b_x2, series(3));
    }

    void testMarks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("rectangle 3x3") << QStringLiteral("MarkNineTestRectangleBtn") << 3
                                       << QStringLiteral("rectangle 100 1");
        QTest::newRow("grid 5x5") << QStringLiteral("MarkNineTestRectangleBtn") << 5 << QStringLiteral("grid 100 1");
        // The second number is the grid code, not the side: 5x5 sends 1 and 9x9 sends 3. The 100
        // is the field the window starts with, as the test never sets it.
        QTest::newRow("grid 9x9") << QStringLiteral("MarkNineTestRectangleBtn") << 9 << QStringLiteral("grid 100 3");
        QTest::newRow("test rectangle 3x3") << QStringLiteral("MarkTestRectBtn") << 3
                                            << QStringLiteral("rectangle 100 1");
        // This button marks only for 3x3. An empty expectation means that no signal may come and
        // the message must ask for 3x3.
        QTest::newRow("test rectangle 7x7") << QStringLiteral("MarkTestRectBtn") << 7 << QString();
        QTest::newRow("test rectangle 5x5") << QStringLiteral("MarkTestRectBtn") << 5 << QString();
    }
    // A button that marks nothing says why.
    void testMarks()
    {
        QFETCH(QString, button);
        QFETCH(int, side);
        QFETCH(QString, emitted);
        MessageLog messages;
        VisualCorrection window;
        QStringList seen;
        connect(&window, &VisualCorrection::TestRectangle, &window,
                [&](int size, bool symbol) { seen << QStringLiteral("rectangle %1 %2").arg(size).arg(symbol); });
        connect(&window, &VisualCorrection::TestGrid, &window,
                [&](int size, int num) { seen << QStringLiteral("grid %1 %2").arg(size).arg(num); });
        chooseGrid(&window, side);
        click(&window, qPrintable(button));
        // Both signals write to the same list, so a button that sends the wrong one, or both, is
        // noticed.
        QCOMPARE(seen, emitted.isEmpty() ? QStringList() : QStringList{emitted});
        QCOMPARE(messages.texts, emitted.isEmpty() ? QStringList{QStringLiteral("点数请先选择为3x3")} : QStringList());
    }

    // The circle pattern: the correction cleared first, then ring-filled
    // circles at 10/11 of the grid.
    void circlePatterns_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<int>("rings");
        // 4 mm are 200 units and the rings are 3 units apart, so 66 rings fit, the outermost at
        // 198.
        QTest::newRow("7x7, 4 mm") << 7 << QStringLiteral("4.0") << 66;
        QTest::newRow("3x3, 4 mm") << 3 << QStringLiteral("4.0") << 66;
        // Smaller than one ring: refused, and nothing (not even the clearing
        // of the correction) is sent.
        QTest::newRow("3x3, too small") << 3 << QStringLiteral("0.05") << 0;
    }
    void circlePatterns()
    {
        QFETCH(int, side);
        QFETCH(QString, radius);
        QFETCH(int, rings);
        MessageLog messages;
        VisualCorrection window;
        QStringList order;
        QPainterPath path;
        // Clearing must come before the path: marks drawn with the old correction still active
        // would measure the wrong state.
        connect(&window, &VisualCorrection::sendClearParams, &window, [&] { order << "clear"; });
        connect(&window, &VisualCorrection::StandardRectangle, &window, [&](const QPainterPath &sent) {
            order << "path";
            path = sent;
        });
        chooseGrid(&window, side);
        setEdit(&window, QStringLiteral("lineEdit_circleRadius"), radius);
        click(&window, "GenerateCirclesArrayBtn");
        // The refusal comes before the clearing signal, so a bad size does not cost the operator
        // the correction in force.
        if (rings == 0) {
            QCOMPARE(messages.texts,
                     QStringList{QStringLiteral("圆标记尺寸：“%1”不在允许范围 0.06 … 100 mm 内").arg(radius)});
            QCOMPARE(order, QStringList());
            return;
        }
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(order, (QStringList{"clear", "path"}));
        int subPaths = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            subPaths += path.elementAt(i).isMoveTo() ? 1 : 0;
        // Each ring is one sub-path, so 7x7 gives 49 * 66 = 3234 and 3x3 gives 594.
        QCOMPARE(subPaths, side * side * rings);
        // Outer centres at ±45.4545 mm = ±2272.7 units, rings out to 198.
        const QRectF bounds = path.boundingRect();
        // The outer centre is 50 mm * 10 / 11 = 45.4545 mm, or 2272.727 units at 50 per mm. With
        // the outermost ring the edge is at -2470.727.
        QVERIFY(std::abs(bounds.left() - (-2272.727 - 198)) < 0.01);
        QVERIFY(std::abs(bounds.bottom() - (2272.727 + 198)) < 0.01);

        order.clear();
        click(&window, "CorAfterCirclesBtn");
        // The marks made after a correction must not clear it, so only the path is sent. They use
        // the full grid: 50 mm are 2500 units, and the edge lies at -2698.
        QCOMPARE(order, QStringList{"path"});
        QVERIFY(std::abs(path.boundingRect().left() - (-2500 - 198)) < 0.01);
    }

    // Nine clicked circle centres give the work-area square about the
    // middle one; past the frame edge the square is stored whole while the
    // scale comes from the part inside the frame.
    void workArea_data()
    {
        QTest::addColumn<int>("shuffle");
        QTest::newRow("in order") << 0;
        QTest::newRow("reversed") << 1;
        QTest::newRow("shuffled") << 2;
    }
    void workArea()
    {
        QFETCH(int, shuffle);
        MessageLog messages;
        m_env->fileCamera({sheetOf({})});
        VisualCorrection window;
        window.updateFrame(sheetOf({})); // 800 x 600
        SceneSize = 110;
        // Must follow init, which sets MarkScale. Half the square is 110 pixels, which the stored
        // corner below depends on.
        Redcorrect_scale = 0.5; // 110 mm are 220 pixels
        QList<QPointF> points;
        for (int r = -1; r <= 1; ++r)
            for (int c = -1; c <= 1; ++c)
                points << QPointF(760 + c * 20, 240 + r * 20);
        // The order of the clicks must not matter. The middle is found by sorting, so the reversed
        // and shuffled lists have to give the same square.
        if (shuffle == 1)
            std::reverse(points.begin(), points.end());
        if (shuffle == 2)
            points = shuffledGrid(3, 20, QPointF(760, 240));
        QSignalSpy roi(&window, &VisualCorrection::sendROI);
        // Called directly with image positions, which avoids the rounding of clicks on the viewer
        // and allows exact comparisons.
        window.CaptureWorkArea(points);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("工作区域校正成功")});
        QCOMPARE(roi.count(), 1);
        const QStringList stored =
            m_env->settings->value(VisionSettings::correctionGroup, QStringLiteral("m_roiRect")).toString().split(',');
        QCOMPARE(stored.size(), 4);
        // The middle circle is at (760, 240), so the corner is at 760 - 110 = 650 and 240 - 110 =
        // 130.
        QCOMPARE(stored.at(0), QStringLiteral("650"));
        QCOMPARE(stored.at(1), QStringLiteral("130"));
        const int width = stored.at(2).toInt();
        // Depending on whether the edge pixels are both counted, the width is 220 or 221. It
        // reaches past the frame's 800 pixels and is stored uncut.
        QVERIFY(width >= 220 && width <= 221);
        // Only 800 - 650 = 150 pixels of the width lie inside the frame, and they are divided by
        // the 110 mm of the scene.
        QCOMPARE(RedMesure_Scale, 150.0 / 110.0);
        QVERIFY(m_env->thread->correctedStream);

        // With one point removed, eight are left and the pass refuses them.
        window.CaptureWorkArea(points.mid(1));
        QCOMPARE(messages.texts.last(), QStringLiteral("手动点击不足九个点"));
    }

    // A work area the vision file could not take is not passed on and not
    // called a success; the file keeps the area it had.
    void workAreaOnAFullDisk()
    {
        MessageLog messages;
        m_env->fileCamera({sheetOf({})});
        VisualCorrection window;
        window.updateFrame(sheetOf({}));
        SceneSize = 110;
        Redcorrect_scale = 0.5;
        // Stores an earlier area that is easy to recognise, so that the file can be checked for it
        // after the failed write.
        m_env->storeCorrection(QStringLiteral("1,0,0;0,1,0;0,0,1"), QStringLiteral("1,2,3,4"));
        QSignalSpy failed(m_env->settings.get(), &ConfigSettings::writeFailed);
        QSignalSpy roi(&window, &VisualCorrection::sendROI);
        {
            // The fault lasts only for this block, so the checks afterwards work on a healthy disk
            // again.
            DiskFaults::WriterFault full(ENOSPC, QStringLiteral("VisionSeting.ini"));
            window.CaptureWorkArea(shuffledGrid(3, 20, QPointF(760, 240)));
        }
        QCOMPARE(messages.texts, QStringList{QStringLiteral("工作区域校正失败，请重新矫正")});
        // Sending the square although it was not stored would leave receiver and file with
        // different areas.
        QCOMPARE(roi.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().endsWith(QStringLiteral("磁盘空间已满")));
        // Reads the file through a new QSettings, because the settings object of the environment
        // may hold values that never reached the disk. The INI format splits a value at its
        // commas, so the list is joined again for the comparison.
        QSettings onDisk(VisionSettings::visionSettingsPath(), QSettings::IniFormat);
        QCOMPARE(onDisk.value(QStringLiteral("VisionCorrection/m_roiRect")).toStringList().join(','),
                 QStringLiteral("1,2,3,4"));
    }

    void gridsAndEdits()
    {
        MessageLog messages;
        VisualCorrection window;
        setEdit(&window, QStringLiteral("lineEdit_FieldOfView"), QStringLiteral("101"));
        const auto nine = window.makeNinePoints();
        QCOMPARE(nine.size(), size_t(9));
        // The halves survive: 101 / 2 gives 50.5 and not 50.
        QCOMPARE(nine[0].y, -50.5f);
        QCOMPARE(nine[4].y, 0.0f);
        QCOMPARE(nine[8].y, 50.5f);
        setEdit(&window, QStringLiteral("lineEdit_FieldOfView"), QStringLiteral("100"));
        // Takes the grid code, not the side: code 1 is 5x5 with steps of 25 mm.
        const auto grid = window.makeGridPoints(1);
        QCOMPARE(grid.size(), size_t(25));
        QCOMPARE(grid[1], cv::Point2f(-25, -50));
        // Code 4 names no grid, which gives an empty list without a message.
        QVERIFY(window.makeGridPoints(4).empty());
        QVERIFY(messages.texts.isEmpty());

        // Fields show at most six decimals without trailing zeros, so 4.00000049 is shown as 4.
        window.showPointsInEdits({{1.5, -2}, {3, 4.00000049}});
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_X1")), QStringLiteral("1.5"));
        QCOMPARE(editText(&window, QStringLiteral("lineEdit_Y2")), QStringLiteral("4"));
        typeNinePoints(&window);
        QCOMPARE(window.readPointsFromEdits().size(), size_t(9));
        setEdit(&window, QStringLiteral("lineEdit_X3"), QStringLiteral("abc"));
        // One unreadable field empties the whole list, so a caller cannot continue with eight
        // points. An empty list is thus the sign of failure, and the message has already been
        // shown.
        QVERIFY(window.readPointsFromEdits().empty());
        QCOMPARE(messages.texts, QStringList{QStringLiteral("点3的X坐标：“abc”不是数字（允许范围 -2000 … 2000 mm）")});

        setEdit(&window, QStringLiteral("lineEdit_FieldOfView"), QString());
        QVERIFY(window.makeNinePoints().empty());
        QCOMPARE(messages.texts.last(), QStringLiteral("校正范围：未填写数值（允许范围 > 0 … 2000 mm）"));
    }
};

VELTRANE_TEST(TestCorrectionPasses)
#include "tst_CorrectionPasses.moc"

/*
 * Drives a Relief3D page through its widgets and checks what the operator would see: field texts,
 * slider positions, message boxes, the drawn view and the project files on disk. Page tests put
 * laser source codes into the shared ReliefEnvironment, build a page, act on it by object name and
 * compare the result, while Prompt::Answers objects supply replies and record what was asked. The
 * pulse table, the tool registry and the temporary folder outlive a single test, so tests restore
 * the table or pick their own file names. Boxes raised by the 3D view are answered centrally and
 * make the cleanup after a test fail.
 */
#include "ReliefFixture.h"

#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "facade/Quarvel.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/Relief3DForm.h"
#include "window/ModelPrompt.h"
#include "window/Domain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QWheelEvent>

#include "BrokenFiles.h"
#include "TestRegistry.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The default sources for newPage. The combo box then lists MOPA and 蓝光, and the order of the
// codes does not change that list, as the rows of laserSourcesDecideTheControls_data show with {2,
// 0}.
const QList<int> kMopaAndBlue = {0, 2};

// Does nothing unless VELTRANE_GRAB_DIR is set. The folder has to exist already, because
// QImage::save creates no directories, and a failed save is not reported.
void keepPicture(const QImage &picture, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!folder.isEmpty())
        picture.save(folder + QStringLiteral("/relief3d-") + name + QStringLiteral(".png"));
}

// The model as the embossed view draws it: shades of grey up to white (the
// nearest) on black.
struct ViewPixels
{
    // Counts samples, not pixels: viewPixels looks at every second column of every second row, so
    // one sample stands for about four pixels.
    int black = 0;
    int grey = 0;
};

// The region is in the picture's own coordinates and has to lie inside it. A 200 x 200 region
// yields 100 x 100 = 10000 samples.
ViewPixels viewPixels(const QImage &picture, const QRect &region)
{
    ViewPixels out;
    // QRect::bottom() is top + height - 1, the last row that belongs to the region, hence the
    // inclusive comparison.
    for (int y = region.top(); y <= region.bottom(); y += 2) {
        for (int x = region.left(); x <= region.right(); x += 2) {
            const QColor c = picture.pixelColor(x, y);
            // Neighbouring channels may differ by up to 11 and still count as grey: (50, 45, 52)
            // passes with differences 5 and 7, while (200, 120, 50) fails at once.
            const bool grey = qAbs(c.red() - c.green()) < 12 && qAbs(c.green() - c.blue()) < 12;
            // Red stands for the brightness once the sample is known to be grey. Values 10 to 39
            // go into neither count, so a dark background is not mistaken for the model or for the
            // black behind it.
            out.black += grey && c.red() < 10 ? 1 : 0;
            out.grey += grey && c.red() >= 40 ? 1 : 0;
        }
    }
    return out;
}

// The reddish ramp of ReliefFiles::writeImage.
int rampPixels(const QImage &picture, const QRect &region)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); y += 2) {
        for (int x = region.left(); x <= region.right(); x += 2) {
            const QColor c = picture.pixelColor(x, y);
            // Needs strong red with little blue and moderate green: (200, 120, 50) counts, while
            // white fails on its blue and black on its red.
            count += c.red() > 150 && c.blue() < 90 && c.green() < 180 ? 1 : 0;
        }
    }
    return count;
}

// Turns the wheel over the middle of the viewport. The delta is in eighths of a degree, so 120 is
// one notch of an ordinary mouse, and a negative value turns the other way.
void wheel(QWidget *viewport, int delta)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Delivered synchronously, so the zoom has been applied when the helper returns and the event
    // may live on the stack.
    QApplication::sendEvent(viewport, &event);
}

// A file that cannot be opened and an empty file both give an empty array, so callers that care
// check the size or the content afterwards.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds the process's file-size limit so every write past `bytes` fails,
// and puts it back when it goes (the signal such a write raises is ignored
// meanwhile).
class FileSizeLimit
{
public:
    // Affects the whole process, not one file, so the object should live only around the write
    // that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Ignored before the limit drops, because the default action of SIGXFSZ ends the process.
        // With the signal ignored, the write returns an error that the code under test can report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Starts from the previous values so that the hard limit stays untouched. Only then may an
        // unprivileged process raise the soft limit again in the destructor.
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the steps in reverse: the limit goes back up first, so there is no moment when the
    // low limit is in force with the default signal action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous {};
    void (*m_handler)(int) = nullptr;
};

} // namespace

// The relief page on a real display with its embedded 3D view, the
// facade, settings and pulse table it finds by name, and fixture models,
// images and projects written into a temporary folder.
class TestRelief3D : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test class, deleted with it. Files of earlier tests stay in place,
    // so a test that checks for existence or absence needs a name of its own or removes the file
    // first.
    QTemporaryDir m_dir;
    // The page of the running test. It is replaced by newPage and destroyed in cleanup, so
    // references to it must not outlive the test.
    std::unique_ptr<Relief3D> m_page;
    // Boxes of the 3D view are answered at once (a test never waits on one).
    QStringList m_viewBoxes;
    // Installed in initTestCase and kept for the whole run. It is declared after m_viewBoxes and
    // therefore destroyed before the list its callback appends to.
    std::unique_ptr<ModelPrompt::Answers> m_viewAnswers;

    // Builds the page a test works on and returns a reference to it. A second call in the same
    // test destroys the page before it, which leaves earlier references dangling.
    Relief3D &newPage(const QList<int> &codes = kMopaAndBlue)
    {
        // The codes are put in place before the page is built, so that both its constructor and
        // updateSource see them.
        ReliefEnvironment::instance().useSources(codes);
        // The new page is fully constructed before the assignment destroys the old one, so two
        // pages exist for a moment.
        m_page = std::make_unique<Relief3D>();
        m_page->updateSource();
        return *m_page;
    }

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Sides are in millimetres along X, Y and Z. With the default name each call overwrites the
    // same box.stl, which is fine as long as a test needs one model at a time.
    QString box(double x, double y, double z, const QString &name = QStringLiteral("box.stl")) const
    {
        return ReliefFiles::writeBox(file(name), x, y, z);
    }

    // A project file of the given type (1 a model, 0 an image) and source.
    QString writeProject(const QString &name, int type, const QString &source, const QJsonObject &parameters) const
    {
        // The three top-level keys are written in each case, even when the parameters are empty. A
        // test that needs a project without its source key writes the JSON itself, as
        // missingSourceAsks does.
        const QJsonObject root{{"reliefType", type}, {"reliefFilePath", source}, {"parameters", parameters}};
        return ReliefFiles::writeText(file(name), QJsonDocument(root).toJson());
    }

    // Found by type, without an object name, so the page is expected to hold one operation bar
    // and, for the next helper, one Domain.
    static Quick3DOperationBar *bar(Relief3D &page) { return page.findChild<Quick3DOperationBar *>(); }
    static Domain *view(Relief3D &page) { return page.findChild<Domain *>(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ReliefEnvironment::instance();
        // Each dialog of the 3D view is closed with Ok and its title noted. Nothing waits for
        // input, and cleanup later turns the note into a failure.
        m_viewAnswers = std::make_unique<ModelPrompt::Answers>([this](QDialog *dialog) {
            m_viewBoxes << dialog->windowTitle();
            return int(QMessageBox::Ok);
        });
    }

    void cleanup()
    {
        // The page goes first, so that a box raised while it is being torn down is also in the
        // list checked next.
        m_page.reset();
        QVERIFY2(m_viewBoxes.isEmpty(), qPrintable(m_viewBoxes.join(", ")));
    }

    void formStartsAsDesigned()
    {
        Relief3D &page = newPage();
        ReliefControls c(page);
        QCOMPARE(page.windowTitle(), QStringLiteral("3D浮雕"));
        QVERIFY(page.windowModality() == Qt::ApplicationModal);
        QCOMPARE(c.slider("ModelSize_Slider_2")->minimum(), -100);
        // The form alone sets the maximum to 100, as retranslationResetsTheTexts checks; the page
        // narrows it to 99. Position 99 stands for the factor 100, the largest scale allowed.
        QCOMPARE(c.slider("ModelSize_Slider_2")->maximum(), 99);
        QCOMPARE(c.text("lineEdit_ModelSize"), QStringLiteral("1.00"));
        QCOMPARE(c.items("comboBox_layeringCount"), (QStringList{"256", "128", "64", "32"}));
        QCOMPARE(c.items("comboBox_fill"), QStringList{"单向填充"});
        // Index 1 is what a page without a source shows; opening a model switches the stack to
        // index 0.
        QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 1);
        for (const char *name : {"previewBtn_2", "markBtn_2", "stopBtn_2", "focusBtn_2", "upwardBtn_2", "downwardBtn_2"})
            QVERIFY2(page.findChild<QPushButton *>(QLatin1String(name))->isEnabled(), name);
    }

    // Retranslating the form puts the fields' starting texts back.
    void retranslationResetsTheTexts()
    {
        // The form is set up on a plain widget, without a Relief3D, so the values checked here are
        // the form's own and not those the page sets on top.
        QWidget host;
        Relief3DForm form;
        form.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("Relief3D"));
        form.lineEdit_power_2->setText(QStringLiteral("77"));
        form.lineEdit_ModelSize->setText(QStringLiteral("3"));
        form.label_55->clear();
        form.retranslateUi(&host);
        QCOMPARE(form.lineEdit_power_2->text(), QStringLiteral("60"));
        QCOMPARE(form.lineEdit_ModelSize->text(), QStringLiteral("1.00"));
        QCOMPARE(form.label_55->text(), QStringLiteral("频率(kHz)"));
        QCOMPARE(form.ModelSize_Slider_2->maximum(), 100);
        QCOMPARE(form.pulse_Slider_2->maximum(), 1023);
    }

    // From 0 upwards a position p stands for the factor p + 1, below 0 for (100 + p) / 100. So 1
    // gives 2.00 and -50 gives 0.50. Position -100 would give 0, so the scale is held at 0.01 and
    // the slider settles on -99.
    void scaleSliderShowsItsFactor_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("settles");
        QTest::newRow("0") << 0 << "1.00" << 0;
        QTest::newRow("1") << 1 << "2.00" << 1;
        QTest::newRow("-50") << -50 << "0.50" << -50;
        QTest::newRow("-100") << -100 << "0.01" << -99;
    }
    void scaleSliderShowsItsFactor()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, settles);
        ReliefControls c(newPage());
        QSlider *slider = c.slider("ModelSize_Slider_2");
        // A slider emits valueChanged only when its value differs from the current one. Moving it
        // elsewhere first makes the second call a real change, also for position 0, where a new
        // page already stands.
        slider->setValue(position == 0 ? 5 : 0);
        slider->setValue(position);
        QCOMPARE(c.text("lineEdit_ModelSize"), text);
        QCOMPARE(slider->value(), settles);
    }

    // A scale outside 0.01 … 100 is refused with the range, never moved to
    // the nearest end: the scale in force and the slider stay.
    void typedScaleMovesTheSlider_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // Above 1 the slider has only whole steps: 1.5 - 1 = 0.5 rounds up to position 1, while
        // the field keeps the exact 1.50.
        QTest::newRow("1.5") << "1.5" << "1.50" << 1 << "";
        QTest::newRow("0.01") << "0.01" << "0.01" << -99 << "";
        QTest::newRow("0 refused") << "0" << "1.00" << 0 << "模型缩放倍数：“0”不在允许范围 0.01 … 100 内";
        // Refused for its third decimal and not for being below 0.01, so the message differs from
        // that of the neighbouring rows.
        QTest::newRow("0.005 refused") << "0.005" << "1.00" << 0 << "模型缩放倍数：“0.005”最多只能有 2 位小数（允许范围 0.01 … 100）";
        QTest::newRow("250 refused") << "250" << "1.00" << 0 << "模型缩放倍数：“250”不在允许范围 0.01 … 100 内";
    }
    void typedScaleMovesTheSlider()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, slider);
        QFETCH(QString, refusal);
        ReliefControls c(newPage());
        // Has to exist before the typing, since the refusal box comes up during it. Its request
        // list also shows that an accepted value raises no box.
        Prompt::Answers boxes({QMessageBox::Ok});
        c.type("lineEdit_ModelSize", typed);
        QCOMPARE(boxes.requests().size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty())
            QCOMPARE(boxes.requests().first().text, refusal);
        QCOMPARE(c.text("lineEdit_ModelSize"), shown);
        QCOMPARE(c.slider("ModelSize_Slider_2")->value(), slider);
    }

    void laserSourcesDecideTheControls_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("texts");
        // The steps taken one after another on the page. Numbers from 0 are combo box indexes, and
        // the visibility columns describe the state after the last step.
        QTest::addColumn<QList<int>>("choices"); // -1: the blue-light check alone
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("pulse");
        QTest::newRow("blue light chosen") << kMopaAndBlue << QStringList{"MOPA", "蓝光"} << QList<int>{1} << false
                                           << false;
        // Goes to the blue light and back, to show that choosing MOPA again brings back the
        // frequency and pulse controls the blue light hides.
        QTest::newRow("MOPA chosen again") << QList<int>{2, 0} << QStringList{"MOPA", "蓝光"} << QList<int>{1, 0}
                                           << true << true;
        QTest::newRow("blue light only") << QList<int>{0} << QStringList{"蓝光"} << QList<int>{-1} << false << false;
        // Without a source the list falls back to both fibre and blue light, and the blue-light
        // check hides both groups of controls.
        QTest::newRow("no source") << QList<int>{} << QStringList{"光纤", "蓝光"} << QList<int>{-1} << false << false;
        // SingleBlueLight is called here too, but with only a fibre source it leaves the frequency
        // controls in place.
        QTest::newRow("fibre only") << QList<int>{1} << QStringList{"光纤"} << QList<int>{-1} << true << false;
    }
    void laserSourcesDecideTheControls()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, choices);
        QFETCH(bool, frequency);
        QFETCH(bool, pulse);
        Relief3D &page = newPage(codes);
        ReliefControls c(page);
        QCOMPARE(c.items("comboBox_LayserSource"), texts);
        for (int choice : choices) {
            if (choice < 0)
                page.SingleBlueLight();
            else
                c.combo("comboBox_LayserSource")->setCurrentIndex(choice);
        }
        // The page is never shown in this test, so isVisible would be false throughout. isHidden
        // reports only whether a widget itself was hidden explicitly.
        for (const char *name : {"label_55", "frequency_Slider_2", "lineEdit_frequency_2"})
            QCOMPARE(page.findChild<QWidget *>(QLatin1String(name))->isHidden(), !frequency);
        for (const char *name : {"label_11", "pulse_Slider_2", "lineEdit_pulse_2"})
            QCOMPARE(page.findChild<QWidget *>(QLatin1String(name))->isHidden(), !pulse);
    }

    // The operator deletes the pulse table's rows: the width slider then
    // offers every width the table's ten bits hold, no wider, and the field
    // refuses 1024 ns.
    void emptiedPulseTableOffersTenBitWidths()
    {
        PluseFrequencyMap *table = ReliefEnvironment::instance().pulseTable;
        // Copied before anything is deleted, because the guard below rebuilds the table from this
        // list.
        const QList<PulseFreqRow> kept = table->rows();
        // The table is the whole program's: its rows come back from the
        // controller's values afterwards.
        const auto restore = qScopeGuard([table, kept] {
            // $MP00 holds the number of rows and $MP01 onwards the packed rows; row number 3, for
            // instance, goes to $MP03. The guard runs on a failed check as well, since QCOMPARE
            // returns from the function.
            CommonApi::GlobaDevParam.insert(QStringLiteral("$MP00"), QString::number(kept.size()));
            for (const PulseFreqRow &row : kept)
                CommonApi::GlobaDevParam.insert(QStringLiteral("$MP%1").arg(row.number, 2, 10, QLatin1Char('0')),
                                                QString::number(row.packed()));
            // Comes last, after the count and all rows are in the parameter map it reads back.
            table->reloadFromDevice();
        });
        ReliefControls c(newPage());
        QSlider *pulse = c.slider("pulse_Slider_2");
        // The widest row of the untouched table. Checking it first proves that the later change to
        // 1023 comes from emptying the table.
        QCOMPARE(pulse->maximum(), 250);
        auto *rows = table->findChild<QTableView *>(QStringLiteral("tableView"));
        auto *remove = table->findChild<QPushButton *>(QStringLiteral("deleteBtn"));
        // Bounded by the count taken at the start, so a delete that has no effect ends in a failed
        // check below instead of an endless loop.
        for (int left = int(kept.size()); left > 0; --left) {
            // Row 0 is selected again each time, because the remaining rows move up after a
            // deletion.
            rows->selectRow(0);
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        QVERIFY(table->rows().isEmpty());
        QCOMPARE(pulse->minimum(), 1);
        // Ten bits hold at most 2^10 - 1 = 1023.
        QCOMPARE(pulse->maximum(), PulseFreqRow::MaxPulseWidth);
        pulse->setFocus();
        // End takes a slider to its maximum the way an operator would, so the field text comes
        // from the slider's own signals.
        QTest::keyClick(pulse, Qt::Key_End);
        QCOMPARE(c.text("lineEdit_pulse_2"), QStringLiteral("1023"));
        {
            Prompt::Answers boxes({QMessageBox::Ok});
            c.type("lineEdit_pulse_2", QStringLiteral("1024"));
            QCOMPARE(boxes.requests().size(), 1);
        }
        QCOMPARE(c.text("lineEdit_pulse_2"), QStringLiteral("1023"));
    }

    void pulseSliderSnapsToTableRows_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("frequency");
        // 210 lies 10 away from row 200 and 40 away from row 250, so the nearer row wins. Its
        // frequency, 40, is taken over with it.
        QTest::newRow("210 to 200") << 210 << 200 << "40";
        // 225 is 25 away from both rows, and the tie goes to the wider one.
        QTest::newRow("225 ties to 250") << 225 << 250 << "60";
        QTest::newRow("on a row") << 250 << 250 << "60";
    }
    void pulseSliderSnapsToTableRows()
    {
        QFETCH(int, moved);
        QFETCH(int, row);
        QFETCH(QString, frequency);
        ReliefControls c(newPage());
        QSlider *pulse = c.slider("pulse_Slider_2");
        QCOMPARE(pulse->minimum(), 200);
        QCOMPARE(pulse->maximum(), 250);
        // Starts from a different position so that the move under test counts as a change and the
        // snapping runs.
        pulse->setValue(moved == 200 ? 250 : 200);
        pulse->setValue(moved);
        QCOMPARE(c.text("lineEdit_pulse_2"), QString::number(row));
        QCOMPARE(pulse->value(), row);
        QCOMPARE(c.text("lineEdit_frequency_2"), frequency);
    }

    // The slider is held to the pulse width's limit: moved past it, it goes
    // back. A typed frequency within the slider's range stays as typed, also
    // beyond the pulse width's limit (the run refuses it with the range);
    // beyond the slider's range the field refuses it and keeps its value.
    void frequencyHeldToThePulseLimit_data()
    {
        QTest::addColumn<int>("pulse");
        QTest::addColumn<QString>("typed"); // empty: the slider goes to its end
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("slider");
        // End asks for 2000, the slider's own maximum, and the row for pulse 200 pulls it back to
        // its limit of 500.
        QTest::newRow("slider past row 200 goes back to 500") << 200 << QString() << "500" << 500;
        QTest::newRow("slider at pulse 1 up to 2000") << 1 << QString() << "2000" << 2000;
        // No table row has the width 230, so no pulse limit applies and the slider reaches its own
        // end.
        QTest::newRow("slider without a row") << 230 << QString() << "2000" << 2000;
        QTest::newRow("typed above row 200 stays") << 200 << QStringLiteral("800") << "800" << 800;
        QTest::newRow("typed under row 200's limit") << 200 << QStringLiteral("450") << "450" << 450;
        // Refused: the field and slider keep what the page held (empty, -1).
        QTest::newRow("typed above 2000 at pulse 1 refused") << 1 << QStringLiteral("3000") << QString() << -1;
        QTest::newRow("typed without a row") << 230 << QStringLiteral("900") << "900" << 900;
    }
    void frequencyHeldToThePulseLimit()
    {
        QFETCH(int, pulse);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, slider);
        ReliefControls c(newPage());
        QSlider *width = c.slider("pulse_Slider_2");
        {
            // With signals blocked the page does not snap the width to a table row, which lets 1
            // and 230 stand although the table has neither. The wider range is needed too, or the
            // slider would clamp them to 200 … 250.
            const QSignalBlocker blocker(width);
            width->setRange(0, 10000);
            width->setValue(pulse);
        }
        QSlider *frequency = c.slider("frequency_Slider_2");
        // Read after the width is set, so that a refused entry is compared with the state just
        // before the typing.
        const QString heldText = c.text("lineEdit_frequency_2");
        const int heldSlider = frequency->value();
        // A slider column of -1 marks the refused row; its shown column is then unused and the
        // held values are expected.
        const bool refused = slider < 0;
        if (typed.isEmpty()) {
            frequency->setFocus();
            QTest::keyClick(frequency, Qt::Key_End);
        } else {
            Prompt::Answers boxes({QMessageBox::Ok});
            c.type("lineEdit_frequency_2", typed);
            QCOMPARE(boxes.requests().size(), refused ? 1 : 0);
        }
        QCOMPARE(c.text("lineEdit_frequency_2"), refused ? heldText : shown);
        QCOMPARE(frequency->value(), refused ? heldSlider : slider);
    }

    void wheelZoomsTheImageView()
    {
        Relief3D &page = newPage();
        ReliefControls c(page);
        // Smaller than the view, so it is shown at 1 with bounds 0.1 and 5.
        c.open(ReliefFiles::writeImage(file("small.png"), 0.4, 0.2));
        auto *graphics = page.findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
        QCOMPARE(graphics->property("initialScale").toDouble() >= 1.0, true);
        wheel(graphics->viewport(), 120);
        // One notch multiplies the scale by 1.15, starting from 1.
        QCOMPARE(graphics->transform().m11(), 1.15);
        // At 1.15 a step the bound of 5 is passed within a dozen notches, so thirty show that the
        // scale stops exactly there.
        for (int i = 0; i < 30; ++i)
            wheel(graphics->viewport(), 120);
        QCOMPARE(graphics->transform().m11(), 5.0);
        // From 5 down to 0.1 is a factor of 50, about 28 steps of 1.15. Sixty leave a wide margin
        // for reaching the lower bound.
        for (int i = 0; i < 60; ++i)
            wheel(graphics->viewport(), -120);
        QCOMPARE(graphics->transform().m11(), 0.1);
    }

    void doubleClickNearTheTopToggles_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("top") << 20 << true;
        QTest::newRow("last line of the band") << 50 << true;
        QTest::newRow("below") << 51 << false;
    }
    void doubleClickNearTheTopToggles()
    {
        QFETCH(int, y);
        QFETCH(bool, toggles);
        Relief3D &page = newPage();
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The window manager may open the window maximized, so the test compares with the state
        // found and not with a fixed one.
        const bool before = page.isMaximized();
        // The event goes straight to the page, whichever child lies at that point, so only the
        // height decides whether it toggles.
        QTest::mouseDClick(&page, Qt::LeftButton, {}, QPoint(4, y));
        QCOMPARE(page.isMaximized(), toggles ? !before : before);
        page.hide();
    }

    void screenScaling()
    {
        Relief3D &page = newPage();
        // Stands for a check box with a look of its own: its customStyle property should keep the
        // scaling from replacing its style sheet.
        auto *custom = new QCheckBox(&page);
        custom->setProperty("customStyle", true);
        custom->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
        auto *button = page.findChild<QPushButton *>(QStringLiteral("openReliefFileBtn_2"));
        IResizable &resizable = page;
        resizable.applyScale(1.25);
        const QString style = page.findChild<QCheckBox *>(QStringLiteral("checkBox_textureImage_2"))->styleSheet();
        QVERIFY2(style.contains(QLatin1String("width: 50px; height: 25px;")), qPrintable(style));
        QCOMPARE(custom->styleSheet(), QStringLiteral("QCheckBox { color: red; }"));
        // The recorded minimum is 41 x 28: 41 * 1.25 = 51.25 is cut to 51 and 28 * 1.25 gives 35.
        // The later call with 1.0 has to return to 41 x 28, which would fail if it multiplied the
        // already scaled 51 x 35.
        QCOMPARE(button->minimumSize(), QSize(51, 35));
        // Sizes come from the first recorded ones, not from the last scaling.
        resizable.applyScale(1.0);
        QCOMPARE(button->minimumSize(), QSize(41, 28));
    }

    // The fit is 40 / longest side, held within 0.01 … 100. For 200 mm this is 0.20, so the 200 x
    // 100 face becomes 40 x 20 and the slider goes to -80.
    void modelFitsFortyMillimetres_data()
    {
        QTest::addColumn<QVector3D>("size");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("note");
        QTest::newRow("200 x 100 x 50") << QVector3D(200, 100, 50) << "0.20" << -80 << "40" << "20"
                                        << "模型最长边 200.00 mm，已按比例 0.20 缩放到 40.00 mm；如需原尺寸，请把模型比例改为 1";
        // 40 / 30 is shown as 1.33, but the sizes use the unrounded factor: 30 gives 40 and 20
        // gives 26.67, where 1.33 itself would give 39.9 and 26.6. The slider rounds 0.33 to 0.
        QTest::newRow("30 mm") << QVector3D(30, 20, 10) << "1.33" << 0 << "40" << "26.67"
                               << "模型最长边 30.00 mm，已按比例 1.33 缩放到 40.00 mm；如需原尺寸，请把模型比例改为 1";
        // 40 mm would need the factor 400. The cap at 100 leaves the longest side at 10 mm, and
        // the note names that size.
        QTest::newRow("tiny") << QVector3D(0.1f, 0.05f, 0.02f) << "100.00" << 99 << "10" << "5"
                              << "模型最长边 0.10 mm，已按比例 100.00 缩放到 10.00 mm；如需原尺寸，请把模型比例改为 1";
        // 40 mm would need 0.0004. The floor of 0.01 leaves 1000 mm, far more than the target.
        QTest::newRow("huge") << QVector3D(100000, 50000, 10) << "0.01" << -99 << "1000" << "500"
                              << "模型最长边 100000.00 mm，已按比例 0.01 缩放到 1000.00 mm；如需原尺寸，请把模型比例改为 1";
    }
    void modelFitsFortyMillimetres()
    {
        QFETCH(QVector3D, size);
        QFETCH(QString, scale);
        QFETCH(int, slider);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, note);
        Relief3D &page = newPage();
        ReliefControls c(page);
        const QList<Prompt::Request> asked = c.open(box(size.x(), size.y(), size.z()));
        // The single request is the file dialog itself, so opening the model raised no message
        // box.
        QCOMPARE(asked.size(), 1);
        QVERIFY(page.isSourceLoaded());
        QVERIFY(page.sourceIsModel());
        QCOMPARE(c.text("lineEdit_ModelSize"), scale);
        QCOMPARE(c.slider("ModelSize_Slider_2")->value(), slider);
        // Direction 3 is the view a newly opened model starts in; width runs along X and height
        // along Y there.
        QCOMPARE(bar(page)->getCurrentDirection(), 3);
        QCOMPARE(c.text("lineEdit_width"), width);
        QCOMPARE(c.text("lineEdit_height"), height);
        QCOMPARE(page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        // The fit is no secret: the page says what it did and how to undo it.
        auto *fitNote = page.findChild<QLabel *>(QStringLiteral("label_fitNote"));
        QVERIFY(fitNote);
        QVERIFY(!fitNote->isHidden());
        QCOMPARE(fitNote->text(), note);
    }

    // A width the scale's range cannot give the side (0.5 … 5000 mm for the
    // 50 mm Z side) or no number is refused; the model keeps its scale.
    void typedWidthScalesTheModel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("refused");
        // The width field acts on the side seen in the left view: 30 / 50 = 0.60, and the 100 mm Y
        // side becomes 60.
        QTest::newRow("30 across the Z side") << "30" << "0.60" << "60" << false;
        // 0.02 / 50 = 0.0004 lies below the smallest scale, so the fitted 0.20 and the height 100
        // * 0.20 = 20 stay.
        QTest::newRow("0.02 refused") << "0.02" << "0.20" << "20" << true;
        QTest::newRow("letter refused") << "a" << "0.20" << "20" << true;
    }
    void typedWidthScalesTheModel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, scale);
        QFETCH(QString, height);
        QFETCH(bool, refused);
        Relief3D &page = newPage();
        ReliefControls c(page);
        c.open(box(200, 100, 50));
        // The left view: width along Z, height along Y.
        page.findChild<QPushButton *>(QStringLiteral("View3DLeftBtn"))->click();
        QCOMPARE(bar(page)->getCurrentDirection(), 2);
        Prompt::Answers boxes({QMessageBox::Ok});
        c.enter("lineEdit_width", typed);
        QCOMPARE(boxes.requests().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(boxes.requests().first().text.contains(QStringLiteral("0.5 … 5000 mm")),
                     qPrintable(boxes.requests().first().text));
        QCOMPARE(c.text("lineEdit_ModelSize"), scale);
        QCOMPARE(c.text("lineEdit_height"), height);
        // Runs for the accepted row only and confirms that the view agrees with the fields: 50 *
        // 0.6 = 30 along Z.
        if (scale == QLatin1String("0.60"))
            QCOMPARE(view(page)->getModelSize(0.6f).z(), 30.0f);
    }

    void marginsWidenTheCrystalFrame()
    {
        Relief3D &page = newPage();
        ReliefControls c(page);
        c.open(box(200, 100, 50));
        page.findChild<QPushButton *>(QStringLiteral("View3DFontBtn"))->click();
        QCOMPARE(bar(page)->getCurrentDirection(), 1);
        c.type("lineEdit_TopBottomMargins", QStringLiteral("5"));
        c.type("lineEdit_LeftRightMargins", QStringLiteral("3"));
        // The fitted model is 40 x 20 x 10. In the front view the left/right margin goes on X, 40
        // + 3 = 43, and the top/bottom margin on Z, 10 + 5 = 15; Y stays 20. Each margin is added
        // once in total, not once per side.
        QCOMPARE(view(page)->getCrystalSize(), QVector3D(43, 20, 15));
        // An empty or negative margin is refused; the frame stays as it was.
        for (const QString &typed : {QString(), QStringLiteral("-2")}) {
            // Created anew for each value, so the count of one belongs to that refusal alone.
            Prompt::Answers boxes({QMessageBox::Ok});
            c.type("lineEdit_LeftRightMargins", typed);
            QCOMPARE(boxes.requests().size(), 1);
            QCOMPARE(c.text("lineEdit_LeftRightMargins"), QStringLiteral("3"));
            QCOMPARE(view(page)->getCrystalSize(), QVector3D(43, 20, 15));
        }
    }

    void imageWidthKeepsTheRatio()
    {
        Relief3D &page = newPage();
        ReliefControls c(page);
        c.open(ReliefFiles::writeImage(file("ramp.png"), 80, 40));
        QVERIFY(page.isSourceLoaded());
        QVERIFY(!page.sourceIsModel());
        QVERIFY(page.reliefImageItem());
        QCOMPARE(c.text("lineEdit_width"), QStringLiteral("80"));
        QCOMPARE(c.text("lineEdit_height"), QStringLiteral("40"));
        QCOMPARE(c.text("lineEdit_ModelSize"), QStringLiteral("1.00"));
        // 40 of 80 mm is a scale of 0.50, which gives the height 20 and slider position -50.
        c.enter("lineEdit_width", QStringLiteral("40"));
        QCOMPARE(c.text("lineEdit_height"), QStringLiteral("20"));
        QCOMPARE(c.text("lineEdit_ModelSize"), QStringLiteral("0.50"));
        QCOMPARE(c.slider("ModelSize_Slider_2")->value(), -50);
        // The item keeps its size until it is marked.
        QCOMPARE(ReliefEnvironment::instance().quarvel->getItemPropety(page.reliefImageItem()).width, 80.0);
    }

    // The suffix is matched without regard to case, and a name with an unsupported suffix or
    // undecodable content is refused with the suffix in the message.
    void sourceSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("JPG") << "photo.JPG" << true << "";
        QTest::newRow("Stl") << "part.Stl" << true << "";
        QTest::newRow("undecodable dxf") << "x.dxf" << false << "不支持的文件格式：dxf";
        QTest::newRow("txt") << "notes.txt" << false << "不支持的文件格式：txt";
    }
    void sourceSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        QFETCH(QString, refusal);
        const QString path = file(name);
        // The content follows the suffix. The last branch writes a drawing whose entity section is
        // empty, used for both refused names.
        if (name.endsWith(QLatin1String("JPG")))
            ReliefFiles::writeImage(path, 2, 1, "JPG");
        else if (name.endsWith(QLatin1String("Stl")))
            ReliefFiles::writeBox(path, 10, 10, 10);
        else
            ReliefFiles::writeText(path, "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
        Relief3D &page = newPage();
        const QList<Prompt::Request> asked = ReliefControls(page).open(path);
        QCOMPARE(page.isSourceLoaded(), loaded);
        QCOMPARE(page.reliefImageItem() != nullptr, name.endsWith(QLatin1String("JPG")));
        // The file dialog is one request; a refusal adds the message box as the second.
        QCOMPARE(asked.size(), loaded ? 1 : 2);
        if (!loaded) {
            QCOMPARE(asked.at(1).title, QStringLiteral("提示"));
            QCOMPARE(asked.at(1).text, refusal);
        }
        // The folder and the kind are remembered for the next dialog.
        const QList<Prompt::Request> next = ReliefControls(page).open(QString());
        // The empty answer cancels this dialog, so it is opened only to read its starting folder.
        // The folder is remembered even when the file before was refused.
        QCOMPARE(next.at(0).text, m_dir.path());
        QCOMPARE(next.at(0).filter.startsWith(QStringLiteral("3D模型文件")), name.endsWith(QLatin1String("Stl")));
    }

    // A picture that cannot be read whole is refused naming the file and
    // the reason; the page keeps the picture it had, its item and sizes.
    void unreadablePictureKeepsThePreviousSource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // A small real picture whose header claims 60000 x 60000. The refusal quotes the file's
        // byte count, so the expected text is built from this array.
        const QByteArray lying = BrokenFiles::declaringSize(BrokenFiles::plainPng(QSize(40, 30)), QSize(60000, 60000));
        // Used with only three fifths of its bytes, so the header can still be read but the
        // picture data ends early.
        const QByteArray noisy = BrokenFiles::noisyPng(QSize(64, 64));
        QTest::newRow("garbage") << "garbage.png" << BrokenFiles::garbage(2000) << "不是可以读取的图片文件";
        QTest::newRow("empty") << "empty.bmp" << QByteArray("") << "文件为空";
        QTest::newRow("cut short") << "cut.png" << noisy.left(noisy.size() * 3 / 5) << "图片文件不完整或已损坏";
        QTest::newRow("header of 60000 x 60000")
            << "huge.png" << lying
            << QStringLiteral("图片声明的尺寸 60000 × 60000 像素远大于文件（%1 字节）所能容纳的数据，文件已损坏")
                   .arg(lying.size());
    }
    void unreadablePictureKeepsThePreviousSource()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Relief3D &page = newPage();
        ReliefControls c(page);
        const QString good = ReliefFiles::writeImage(file("ramp.png"), 80, 40);
        c.open(good);
        // Kept to compare the pointer later: the same item has to survive the refused file, not an
        // equal new one.
        QGraphicsItem *item = page.reliefImageItem();
        QVERIFY(item);
        const QString bad = ReliefFiles::writeText(file(name), bytes);
        // The second argument answers the refusal box that follows the file dialog.
        const QList<Prompt::Request> asked = c.open(bad, {QVariant::fromValue(QMessageBox::Ok)});
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).title, QStringLiteral("提示"));
        QCOMPARE(asked.at(1).text, QStringLiteral("无法打开图片 %1：%2").arg(name, reason));
        QVERIFY(page.isSourceLoaded() && !page.sourceIsModel());
        QCOMPARE(page.reliefImageItem(), item);
        QCOMPARE(c.text("lineEdit_ReliefFile_2"), good);
        QCOMPARE(c.text("lineEdit_width"), QStringLiteral("80"));
        QCOMPARE(c.text("lineEdit_height"), QStringLiteral("40"));
    }

    void modelIsSeenInTheView()
    {
        Relief3D &page = newPage();
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ReliefControls c(page);
        c.open(box(200, 100, 50));
        QWidget *domain = view(page);
        // The view's area is mapped into page coordinates, because the picture below is grabbed
        // from the whole page.
        const QRect region(domain->mapTo(&page, QPoint(0, 0)), domain->size());
        QVERIFY(region.width() > 200 && region.height() > 200);
        QImage shot;
        // Stores its last picture in shot, so that the picture is still at hand for saving and
        // counting after a timeout.
        const auto drawn = [&] {
            shot = page.grab().toImage();
            const ViewPixels pixels = viewPixels(shot, region);
            // Asks for both black background and grey model. An empty view would give only the
            // one, and the thresholds count samples, each standing for about four pixels.
            return pixels.black > 1000 && pixels.grey > 500;
        };
        // Drawing may finish some time after the window is exposed, so the page is grabbed
        // repeatedly for up to ten seconds. The result is checked only after the picture is kept,
        // so a failing run leaves it as well.
        const bool seen = TestWait::until(drawn, 10000);
        keepPicture(shot, QStringLiteral("model"));
        const ViewPixels pixels = viewPixels(shot, region);
        QVERIFY2(seen, qPrintable(QStringLiteral("black %1, grey %2").arg(pixels.black).arg(pixels.grey)));
        page.hide();
    }

    void imageIsSeenInTheView()
    {
        Relief3D &page = newPage();
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ReliefControls c(page);
        c.open(ReliefFiles::writeImage(file("seen.png"), 80, 40));
        auto *graphics = page.findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
        const QRect region(graphics->mapTo(&page, QPoint(0, 0)), graphics->size());
        QImage shot;
        // The macro evaluates its expression again on each try, so shot ends up holding the
        // picture that passed. On a timeout it returns from the test before the picture is kept.
        QTRY_VERIFY_WITH_TIMEOUT(rampPixels(shot = page.grab().toImage(), region) > 5000, 10000);
        keepPicture(shot, QStringLiteral("image"));
        page.hide();
    }

    // The drawing tool bar's relief action finds the page by its name.
    void drawToolBarOpensThePage()
    {
        ReliefEnvironment::instance().useSources({1});
        // Created once and never deleted, because the registry refers to it by name. It is not
        // held in m_page, so cleanup leaves it alone.
        static Relief3D *registered = [] {
            auto *page = new Relief3D;
            ObjectRegistry::registerObject(page, QStringLiteral("Relief3D"));
            return page;
        }();
        ReliefControls c(*registered);
        // updateSource was not called here, so the list shows that the constructor already reads
        // the sources.
        QCOMPARE(c.items("comboBox_LayserSource"), QStringList{"光纤"});
        // Changed after the page was built, so that only opening it through the tool bar can bring
        // the new sources into the list checked below.
        ReliefEnvironment::instance().useSources(kMopaAndBlue);
        DrawToolBar toolBar;
        QAction *relief = nullptr;
        // The action is found by its visible text, so renaming it in the tool bar breaks this
        // test.
        for (QAction *action : toolBar.findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("3D图"))
                relief = action;
        }
        QVERIFY(relief);
        relief->trigger();
        QVERIFY(registered->isVisible());
        QVERIFY(registered->isMaximized());
        QCOMPARE(c.items("comboBox_LayserSource"), (QStringList{"MOPA", "蓝光"}));
        QCOMPARE(c.slider("pulse_Slider_2")->minimum(), 200);
        // The page outlives the test and would otherwise stay on the screen during the following
        // ones.
        registered->hide();
    }

    void modelProjectRoundTrip()
    {
        const QString project = file("model.reliefproj");
        {
            Relief3D &page = newPage();
            ReliefControls c(page);
            c.open(box(200, 100, 50));
            c.type("lineEdit_ModelSize", QStringLiteral("0.5"));
            c.type("lineEdit_TopBottomMargins", QStringLiteral("5"));
            c.type("lineEdit_LeftRightMargins", QStringLiteral("3"));
            c.type("lineEdit_power_2", QStringLiteral("70"));
            c.type("lineEdit_speed_2", QStringLiteral("1500"));
            c.type("lineEdit_DPI", QStringLiteral("600"));
            c.type("lineEdit_frequency_2", QStringLiteral("45"));
            page.findChild<QPushButton *>(QStringLiteral("View3DFontBtn"))->click();
            page.findChild<QPushButton *>(QStringLiteral("View3DMoveBtn"))->click();
            page.findChild<QPushButton *>(QStringLiteral("moveBtn"))->click();
            // One click on the move button shifts the model by 10 along X.
            QCOMPARE(bar(page)->getModelOffset(), (QList<int>{10, 0, 0}));
            // Created only now, so the save dialog is the one request that takes the project path.
            Prompt::Answers answers({project});
            c.click("SaveAsProjBtn");
            QCOMPARE(c.text("lineEdit_RefileProj"), project);
        }
        const QJsonObject saved = QJsonDocument::fromJson(readAll(project)).object();
        QCOMPARE(saved.value("reliefType").toInt(), 1);
        // The file holds the offset, although the page starts at zero after reopening, as checked
        // further down.
        QCOMPARE(saved.value("parameters").toObject().value("modelOffsetX").toInt(), 10);

        // A fresh page, so the values checked below can only come from the file. The block above
        // has ended, so no reference to the replaced page is left.
        Relief3D &page = newPage();
        ReliefControls c(page);
        {
            Prompt::Answers answers({project});
            c.click("openProjBtn");
            QCOMPARE(answers.requests().size(), 1);
        }
        QVERIFY(page.isSourceLoaded());
        QCOMPARE(c.text("lineEdit_ModelSize"), QStringLiteral("0.50"));
        QCOMPARE(c.slider("ModelSize_Slider_2")->value(), -50);
        QCOMPARE(c.text("lineEdit_TopBottomMargins"), QStringLiteral("5"));
        QCOMPARE(c.text("lineEdit_LeftRightMargins"), QStringLiteral("3"));
        QCOMPARE(c.text("lineEdit_power_2"), QStringLiteral("70"));
        QCOMPARE(c.text("lineEdit_speed_2"), QStringLiteral("1500"));
        QCOMPARE(c.text("lineEdit_DPI"), QStringLiteral("600"));
        QCOMPARE(c.text("lineEdit_frequency_2"), QStringLiteral("45"));
        // getViewDirection numbers the views differently from getCurrentDirection: the front view
        // is 2 here but 1 in marginsWidenTheCrystalFrame. The two must not be compared with each
        // other.
        QCOMPARE(bar(page)->getViewDirection(), 2);
        QCOMPARE(bar(page)->getModelOffset(), (QList<int>{0, 0, 0}));
        // Front view at 0.5: width X, height Z; frame widened by the margins.
        QCOMPARE(c.text("lineEdit_width"), QStringLiteral("100"));
        QCOMPARE(c.text("lineEdit_height"), QStringLiteral("25"));
        // At 0.5 the model is 100 x 50 x 25, and the margins give 100 + 3 and 25 + 5.
        QCOMPARE(view(page)->getCrystalSize(), QVector3D(103, 50, 30));
        QCOMPARE(c.text("lineEdit_RefileProj"), project);
    }

    void emptyParametersGiveTheDefaults()
    {
        const QString model = box(200, 100, 50);
        const QString saved = writeProject(QStringLiteral("empty.reliefproj"), 1, model, QJsonObject());
        Relief3D &page = newPage();
        ReliefControls c(page);
        // Set away from the default of 60, so the check below shows that loading resets the field
        // and does not just leave it alone.
        c.type("lineEdit_power_2", QStringLiteral("90"));
        page.loadProject(saved);
        // The scale is 1.00 and not the 0.20 fit a newly opened 200 mm model gets: loading a
        // project applies the project's scale, or its default when the key is absent.
        const QList<QPair<const char *, QString>> expected = {
            {"lineEdit_frequency_2", "30"}, {"lineEdit_power_2", "60"},      {"lineEdit_speed_2", "1000"},
            {"lineEdit_pulse_2", "200"},    {"lineEdit_DPI", "300"},         {"lineEdit_ModelSize", "1.00"},
            {"lineEdit_TopBottomMargins", "0"}, {"lineEdit_LeftRightMargins", "0"}, {"lineEdit_StepNumber", "0"},
            {"lineEdit_LaMination_Times", "1"}, {"lineEdit_StepAngle", "0"},
        };
        for (const auto &[name, text] : expected)
            QVERIFY2(c.text(name) == text, qPrintable(QStringLiteral("%1: %2").arg(name, c.text(name))));
        QCOMPARE(c.combo("comboBox_layeringCount")->currentText(), QStringLiteral("256"));
        QCOMPARE(bar(page)->getViewDirection(), 5);
    }

    // A project opens with the frequency it holds, also beyond its pulse
    // width's limit: the run then refuses it with the range, rather than
    // mark a value other than the one saved.
    void projectFrequencyBeyondThePulseRowIsKept()
    {
        const QString model = box(200, 100, 50);
        // 800 lies above the limit of 500 for pulse 200 but within the slider's 2000, the range in
        // which a typed value is kept as well.
        const QString saved =
            writeProject(QStringLiteral("fast.reliefproj"), 1, model, QJsonObject{{"frequency", 800}, {"pulse", 200}});
        Relief3D &page = newPage();
        ReliefControls c(page);
        page.loadProject(saved);
        QCOMPARE(c.text("lineEdit_pulse_2"), QStringLiteral("200"));
        QCOMPARE(c.text("lineEdit_frequency_2"), QStringLiteral("800"));
    }

    void saveAsAddsTheSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name") << "bare" << "bare.reliefproj";
        // The suffix is recognised in capitals too, so no second one is appended.
        QTest::newRow("capitals") << "CAPS.RELIEFPROJ" << "CAPS.RELIEFPROJ";
    }
    void saveAsAddsTheSuffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        ReliefControls c(newPage());
        Prompt::Answers answers({file(chosen)});
        c.click("SaveAsProjBtn");
        QCOMPARE(answers.requests().at(0).title, QStringLiteral("另存为浮雕工程"));
        QCOMPARE(answers.requests().at(0).filter, QStringLiteral("浮雕工程文件 (*.reliefproj)"));
        QVERIFY(QFile::exists(file(saved)));
        QCOMPARE(c.text("lineEdit_RefileProj"), file(saved));
        // The next dialog starts in the project's folder.
        Prompt::Answers again({QString()});
        // The empty answer cancels the dialog; only its starting folder matters.
        c.click("openProjBtn");
        QCOMPARE(again.requests().at(0).text, m_dir.path());
    }

    void saveWithoutAProjectAsksForOne_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("empty path") << false;
        QTest::newRow("deleted file") << true;
    }
    void saveWithoutAProjectAsksForOne()
    {
        QFETCH(bool, deleted);
        ReliefControls c(newPage());
        // The field names a file that no longer exists, which shows that saving looks at the disk
        // and not just at whether the field is filled.
        if (deleted) {
            const QString gone = ReliefFiles::writeText(file("gone.reliefproj"), "{}");
            c.edit("lineEdit_RefileProj")->setText(gone);
            QFile::remove(gone);
        }
        // Each row has its own target, so the existence check cannot pass on the file left by the
        // other row.
        const QString target = file(deleted ? "again.reliefproj" : "first.reliefproj");
        Prompt::Answers answers({target});
        c.click("saveProjBtn");
        QCOMPARE(answers.requests().size(), 1);
        QVERIFY(answers.requests().at(0).kind == Prompt::Kind::SaveFile);
        QVERIFY(QFile::exists(target));
        // With the file there, the button saves in place.
        Prompt::Answers none({});
        // Saves again to the path now in the field; a request recorded here would mean that the
        // page asked once more.
        c.click("saveProjBtn");
        QCOMPARE(none.requests().size(), 0);
    }

    void failedSaveKeepsThePreviousProject_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("write cut short") << false;
        QTest::newRow("a folder in the way") << true;
    }
    void failedSaveKeepsThePreviousProject()
    {
        QFETCH(bool, folder);
        Relief3D &page = newPage();
        ReliefControls c(page);
        const QString path = file(folder ? "folder.reliefproj" : "kept.reliefproj");
        QByteArray before;
        if (folder) {
            // A directory of that name cannot be opened for writing, which makes the save fail
            // without any limit.
            QVERIFY(QDir().mkpath(path));
        } else {
            page.saveProject(path);
            before = readAll(path);
            // Makes sure that the 64-byte limit below cuts the new save short; a project smaller
            // than the limit would be written whole.
            QVERIFY(before.size() > 256);
        }
        // Changes the content to be saved, so that an overwritten file would differ from the bytes
        // read before.
        c.type("lineEdit_power_2", QStringLiteral("15"));
        c.edit("lineEdit_RefileProj")->setText(path);
        Prompt::Answers answers({});
        {
            // Optional because only the file case needs the limit. The block ends right after the
            // click, so reading back and the test's own output run without it.
            std::optional<FileSizeLimit> limit;
            if (!folder)
                limit.emplace(rlim_t(64));
            c.click("saveProjBtn");
        }
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).title, QStringLiteral("错误"));
        // Only the fixed start is compared, since the reason after it depends on the failure.
        QVERIFY2(answers.requests().at(0).text.startsWith(QStringLiteral("无法保存工程文件：")),
                 qPrintable(answers.requests().at(0).text));
        if (folder)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readAll(path), before);
        // No half-written copy is left beside it.
        const QString name = QFileInfo(path).fileName();
        // The pattern also matches names with something appended to the project's name.
        // QDir::Files leaves out directories, so the folder case expects an empty list.
        QCOMPARE(QDir(m_dir.path()).entryList({name + "*"}, QDir::Files), folder ? QStringList() : QStringList{name});
    }

    void missingSourceAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("power");
        QTest::newRow("no keeps the page") << int(QMessageBox::No) << "90";
        QTest::newRow("yes applies the parameters") << int(QMessageBox::Yes) << "42";
    }
    void missingSourceAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, power);
        // Written by hand because writeProject would put in a reliefFilePath key, and this test
        // needs a project without one.
        const QString project = ReliefFiles::writeText(
            file("nosource.reliefproj"),
            QJsonDocument(QJsonObject {{"reliefType", 1}, {"parameters", QJsonObject {{"power", 42}}}}).toJson());
        Relief3D &page = newPage();
        ReliefControls c(page);
        // Differs from both the default 60 and the saved 42, so the three outcomes can be told
        // apart.
        c.type("lineEdit_power_2", QStringLiteral("90"));
        Prompt::Answers answers({answer});
        page.loadProject(project);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).title, QStringLiteral("提示"));
        QVERIFY(answers.requests().at(0).text.startsWith(QStringLiteral("浮雕文件不存在：\n\n")));
        QCOMPARE(c.text("lineEdit_power_2"), power);
        // Holds for either answer: agreeing applies the parameters but loads no source.
        QVERIFY(!page.isSourceLoaded());
    }

    void imageProjectSizes_data()
    {
        QTest::addColumn<QJsonObject>("parameters");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("item size") << QJsonObject() << "80" << "40";
        QTest::newRow("saved size") << QJsonObject {{"objWidth", 50}, {"objHeight", 25}} << "50" << "25";
        // A saved size counts only when both sides are given; otherwise the item's own 80 x 40 is
        // shown.
        QTest::newRow("width alone is not used") << QJsonObject {{"objWidth", 50}} << "80" << "40";
    }
    void imageProjectSizes()
    {
        QFETCH(QJsonObject, parameters);
        QFETCH(QString, width);
        QFETCH(QString, height);
        // Added to each row, so the layer settings are checked with and without a saved size. The
        // number 64 has to select the entry with that text.
        parameters.insert("laminationSize", 64);
        parameters.insert("laminationTimes", 3);
        const QString image = ReliefFiles::writeImage(file("project.png"), 80, 40);
        const QString saved = writeProject(QStringLiteral("image.reliefproj"), 0, image, parameters);
        Relief3D &page = newPage();
        ReliefControls c(page);
        page.loadProject(saved);
        QVERIFY(page.isSourceLoaded());
        QVERIFY(!page.sourceIsModel());
        // The scale stays at 1.00 even in the row whose saved size is 50 x 25.
        QCOMPARE(c.text("lineEdit_ModelSize"), QStringLiteral("1.00"));
        QCOMPARE(c.text("lineEdit_width"), width);
        QCOMPARE(c.text("lineEdit_height"), height);
        QCOMPARE(c.combo("comboBox_layeringCount")->currentText(), QStringLiteral("64"));
        QCOMPARE(c.text("lineEdit_LaMination_Times"), QStringLiteral("3"));
        // The ratio still comes from the item's own size.
        c.enter("lineEdit_width", QStringLiteral("40"));
        QCOMPARE(c.text("lineEdit_height"), QStringLiteral("20"));
    }

    void unreadableProjects_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("message");
        // Valid JSON, but not an object, and so refused with the same message as text that is no
        // JSON at all.
        QTest::newRow("array") << QByteArray("[1, 2]") << "工程文件格式错误";
        QTest::newRow("not JSON") << QByteArray("reliefproj") << "工程文件格式错误";
        QTest::newRow("missing file") << QByteArray() << "无法打开工程文件：";
    }
    void unreadableProjects()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = file("broken.reliefproj");
        // The rows share one path, so the file of the row before has to go or the missing-file row
        // would find it.
        QFile::remove(path);
        if (!content.isEmpty())
            ReliefFiles::writeText(path, content);
        Relief3D &page = newPage();
        ReliefControls c(page);
        c.type("lineEdit_power_2", QStringLiteral("90"));
        Prompt::Answers answers({});
        page.loadProject(path);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().at(0).title, QStringLiteral("错误"));
        QVERIFY2(answers.requests().at(0).text.startsWith(message), qPrintable(answers.requests().at(0).text));
        // The typed value survives, so a project that cannot be read leaves the page's fields
        // alone and does not reset them to the defaults.
        QCOMPARE(c.text("lineEdit_power_2"), QStringLiteral("90"));
    }
};

// The test class is defined in a source file, so the moc output has to be included below it, where
// the full definition is known.
VELTRANE_TEST(TestRelief3D)
#include "tst_Relief3D.moc"

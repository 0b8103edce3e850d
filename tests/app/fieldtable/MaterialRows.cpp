#include "FieldTable.h"

#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>

#include <algorithm>
#include <cmath>

// The material test page's grid: the values of its rows and columns that
// reach the test job, typed on the page opened from the Tools menu and
// marked with its Start on the simulated controller.
namespace {

// One page for every row; each row puts the grid back first.
QPointer<MaterialMatrixProcessWidget> &materialRowsPage()
{
    static QPointer<MaterialMatrixProcessWidget> page;
    return page;
}

// What the last Start did: whether it handed a run to the marking panel,
// and whether the field still held typed text when it was pressed.
struct MaterialRowsStart
{
    bool ran = false;
    bool typedPending = false;
};
MaterialRowsStart &materialRowsStart()
{
    static MaterialRowsStart start;
    return start;
}

MaterialMatrixProcessWidget *materialRowsOpen(FieldTableWindow &w)
{
    if (!materialRowsPage()) {
        auto *action = w.window().findChild<QAction *>(QStringLiteral("MaterialTestingAction"));
        if (!action)
            return nullptr;
        action->trigger();
        const QList<MaterialMatrixProcessWidget *> pages = w.window().findChildren<MaterialMatrixProcessWidget *>();
        if (pages.isEmpty())
            return nullptr;
        materialRowsPage() = pages.last();
        if (!QTest::qWaitForWindowExposed(materialRowsPage().data()))
            return nullptr;
    }
    return materialRowsPage();
}

template <typename T> T *materialRowsChild(const char *name)
{
    return materialRowsPage() ? materialRowsPage()->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A 2 x 2 grid of 5 mm cells on the field's centre, outlines only, the
// vertical axis on the parameter at vIndex (0 speed, 1 power, 4 frequency)
// and the horizontal one on hIndex, both at the parameter's reset values.
void materialRowsGrid(FieldTableWindow &w, int vIndex, int hIndex)
{
    MaterialMatrixProcessWidget *page = materialRowsOpen(w);
    if (!page)
        return;
    auto *cutting = page->cuttingSettings();
    cutting->findChild<QComboBox *>(QStringLiteral("comboBox_type"))->setCurrentIndex(0);
    auto *v = materialRowsChild<QComboBox>("comboBox_vParameter");
    auto *h = materialRowsChild<QComboBox>("comboBox_hParameter");
    // Through an index neither takes, so that both are set up anew.
    h->setCurrentIndex(3);
    v->setCurrentIndex(vIndex);
    h->setCurrentIndex(hIndex);
    for (const char *count : {"spinBox_vNum", "spinBox_hNum"})
        materialRowsChild<NumberField>(count)->setValue(2);
    for (const char *size : {"doubleSpinBox_vHeight", "doubleSpinBox_hWidth"})
        materialRowsChild<NumberField>(size)->setValue(5);
    for (const char *centre : {"doubleSpinBox_vYCenter", "doubleSpinBox_hXCenter"})
        materialRowsChild<NumberField>(centre)->setValue(0);
    for (const char *check : {"checkBox_EnableText", "checkBox_EnableEdge"})
        materialRowsChild<QCheckBox>(check)->setChecked(false);
}

NumberField *materialRowsField(FieldTableWindow &w, const char *name)
{
    return materialRowsOpen(w) ? materialRowsChild<NumberField>(name) : nullptr;
}

// Start as the operator clicks it.
void materialRowsClickStart(FieldTableWindow &w)
{
    Q_UNUSED(w)
    MaterialMatrixProcessWidget *page = materialRowsPage();
    MaterialRowsStart &start = materialRowsStart();
    start = {};
    if (!page)
        return;
    start.typedPending = false;
    for (NumberField *field : page->findChildren<NumberField *>())
        start.typedPending = start.typedPending || field->isPending();
    simulator().clearRecords();
    QSignalSpy handed(page, &MaterialMatrixProcessWidget::SendMarkSignal);
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("StartBtn")), Qt::LeftButton);
    start.ran = !handed.isEmpty();
}

// The job the controller received for the last Start, decoded; a failed
// job when Start sent nothing (refused) or none arrived.
QString materialRowsJob(FieldTableWindow &w, bool typedAccepted, ControllerSimulator::DecodedJob &job)
{
    const MaterialRowsStart &start = materialRowsStart();
    if (!start.ran) {
        // Only a refused typed text may stop the run; the box said why.
        if (typedAccepted || !start.typedPending)
            return QStringLiteral("Start sent no run");
        w.road.sentLines();
        return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a refused run sent data");
    }
    const bool arrived = QTest::qWaitFor(
        [&w] { return w.road.fileTypes().contains(2) && simulator().commandLines().contains("$SM"); }, 15000);
    if (!arrived || !QTest::qWaitFor([&w] { return !w.road.tip()->isVisible(); }, 15000))
        return QStringLiteral("no job arrived");
    job = ControllerSimulator::decodeJob(lastFileOf(2), true);
    return job.ok ? QString() : QStringLiteral("the job does not decode");
}

// The speed word of a job for a speed in mm/s (scale 1, work area W mm):
// galvo units per 10 us with 20 fraction bits.
quint64 materialRowsSpeedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

// The power bytes of a job's marked moves (a fibre source, the power map
// linear: percent x 2.55).
QList<double> materialRowsPowers(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
    QList<double> powers;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = move.match(line);
        if (m.hasMatch() && !powers.contains(m.captured(1).toDouble()))
            powers << m.captured(1).toDouble();
    }
    return powers;
}

// The grid's height as marked: rows of cells 1.5 mm apart.
QString materialRowsHeight(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, int rows, double cell)
{
    const double want = rows * cell + (rows - 1) * 1.5;
    const double marked = w.extent(job).height();
    return std::abs(marked - want) <= 0.01 ? QString()
                                           : QStringLiteral("grid %1 mm high, want %2").arg(marked).arg(want);
}

// The parameter editor of the grid's cells, open on the page as its
// "edit" button opens it (shown here rather than run modal, so that the
// table can type into it).
NumberField *materialRowsEditorField(FieldTableWindow &w, const char *name)
{
    MaterialMatrixProcessWidget *page = materialRowsOpen(w);
    if (!page)
        return nullptr;
    CuttingSettingsWidget *editor = page->cuttingSettings();
    if (!editor->isVisible()) {
        editor->setEditTarget(CuttingSettingsWidget::MaterialTarget);
        editor->saveToParamMap();
        editor->show();
        if (!QTest::qWaitForWindowExposed(editor))
            return nullptr;
    }
    return editor->findChild<NumberField *>(QLatin1String(name));
}

// The editor's OK as the operator clicks it (it commits what is typed and
// checks what it holds), then the page's Start.
void materialRowsConfirmAndStart(FieldTableWindow &w)
{
    if (MaterialMatrixProcessWidget *page = materialRowsPage()) {
        CuttingSettingsWidget *editor = page->cuttingSettings();
        if (editor->isVisible())
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    }
    materialRowsClickStart(w);
}

using MaterialRowsCheck = std::function<QString(FieldTableWindow &, const ControllerSimulator::DecodedJob &, double)>;

// Start, then the job checked for the value the screen shows.
std::function<QString(FieldTableWindow &, double, bool)> materialRowsHolds(const MaterialRowsCheck &check)
{
    return [check](FieldTableWindow &w, double value, bool typedAccepted) {
        ControllerSimulator::DecodedJob job;
        const QString failed = materialRowsJob(w, typedAccepted, job);
        if (!failed.isEmpty() || !job.ok)
            return failed;
        return check(w, job, value);
    };
}

const FieldTable::Registration materialRows("Material", [](std::vector<FieldRow> &rows) {
    // The top row's frequency; the bottom row stays at 30 kHz.
    FieldRow frequency{QStringLiteral("material test"),
                       QStringLiteral("doubleSpinBox_vMaxValue"),
                       1,
                       2000,
                       true,
                       2,
                       QStringLiteral("kHz")};
    frequency.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 4, 1); };
    frequency.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vMaxValue"); };
    frequency.apply = materialRowsClickStart;
    frequency.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<quint64> periods = periodWords(job);
            return periods.contains(periodWord(value)) && periods.contains(periodWord(30))
                ? QString()
                : QStringLiteral("%1 period words, want %2 and %3")
                      .arg(periods.size())
                      .arg(periodWord(value))
                      .arg(periodWord(30));
        });
    rows.push_back(frequency);

    // The bottom row's speed; the top row stays at 3000 mm/s.
    FieldRow speed{QStringLiteral("material test"), QStringLiteral("doubleSpinBox_vMinValue"), 1, 10000, true, 2,
                   QStringLiteral("毫米/秒")};
    speed.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    speed.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vMinValue"); };
    speed.apply = materialRowsClickStart;
    speed.controllerHolds =
        materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double value) {
            const quint64 word = materialRowsSpeedWord(value, w.facade()->getSceneSize());
            return operandsOf(job, QStringLiteral("SPEED")).contains(word)
                ? QString()
                : QStringLiteral("no speed word %1").arg(word);
        });
    rows.push_back(speed);

    // The right column's power; the left one stays at 10 %.
    FieldRow power{QStringLiteral("material test"),
                   QStringLiteral("doubleSpinBox_hMaxValue"),
                   1,
                   100,
                   true,
                   0,
                   QStringLiteral("%")};
    power.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    power.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_hMaxValue"); };
    power.apply = materialRowsClickStart;
    power.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<double> powers = materialRowsPowers(job);
            const auto marked = [&powers](double percent) {
                return std::any_of(powers.cbegin(), powers.cend(),
                                   [percent](double v) { return std::abs(v - percent * 2.55) <= 1; });
            };
            return marked(value) && marked(10) ? QString()
                                               : QStringLiteral("power bytes %1 and %2, none near %3")
                                                     .arg(powers.value(0))
                                                     .arg(powers.value(1))
                                                     .arg(value * 2.55);
        });
    rows.push_back(power);

    // The number of rows: as many rows of cells are marked.
    FieldRow count{QStringLiteral("material test"), QStringLiteral("spinBox_vNum"), 1, 11, true, 0, {}};
    count.inside = 4;
    count.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    count.open = [](FieldTableWindow &w) { return materialRowsField(w, "spinBox_vNum"); };
    count.apply = materialRowsClickStart;
    count.controllerHolds = materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job,
                                                 double value) { return materialRowsHeight(w, job, int(value), 5); });
    rows.push_back(count);

    // The rows' height.
    FieldRow height{QStringLiteral("material test"), QStringLiteral("doubleSpinBox_vHeight"), 1, 30, true, 2,
                    QStringLiteral("毫米")};
    height.inside = 7.5;
    height.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    height.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vHeight"); };
    height.apply = materialRowsClickStart;
    height.controllerHolds = materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job,
                                                  double value) { return materialRowsHeight(w, job, 2, value); });
    rows.push_back(height);

    // The editor's power, which every cell takes where power is no axis of
    // the grid (rows of speed, columns of frequency). It shows a library's
    // 12.5 % with its fraction, but a job marks whole percent: a fraction
    // is refused naming the step.
    FieldRow editorPower{QStringLiteral("material test editor"),
                         QStringLiteral("doubleSpinBox_power"),
                         0,
                         100,
                         true,
                         2,
                         QStringLiteral("%")};
    editorPower.step = 1;
    editorPower.inside = 40;
    editorPower.alsoRefused = {QStringLiteral("12.5"), QStringLiteral("99.99"), QStringLiteral("0.01")};
    editorPower.reset = [](FieldTableWindow &w) {
        materialRowsGrid(w, 0, 4);
        if (NumberField *power = materialRowsEditorField(w, "doubleSpinBox_power"))
            power->setValue(25);
    };
    editorPower.open = [](FieldTableWindow &w) { return materialRowsEditorField(w, "doubleSpinBox_power"); };
    editorPower.apply = materialRowsConfirmAndStart;
    editorPower.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<double> powers = materialRowsPowers(job);
            const double want = std::trunc(value * 255.0 / 100.0);
            return powers == QList<double>{want}
                ? QString()
                : QStringLiteral("%1 power bytes, first %2; want %3 only").arg(powers.size()).arg(powers.value(0)).arg(
                      want);
        });
    rows.push_back(editorPower);
});

} // namespace

#pragma once

#include "FieldTable.h"

#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>

#include <algorithm>
#include <cmath>

// The material test page's grid as the field table's material groups drive
// it: the values of its rows and columns that reach the test job, typed on
// the page opened from the Tools menu and marked with its Start on the
// simulated controller (MaterialRows.cpp, MaterialRangeRows.cpp).


// One page for every row; each row puts the grid back first.
inline QPointer<MaterialMatrixProcessWidget> &materialRowsPage()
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
inline MaterialRowsStart &materialRowsStart()
{
    static MaterialRowsStart start;
    return start;
}

inline MaterialMatrixProcessWidget *materialRowsOpen(FieldTableWindow &w)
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
inline void materialRowsGrid(FieldTableWindow &w, int vIndex, int hIndex)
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

inline NumberField *materialRowsField(FieldTableWindow &w, const char *name)
{
    return materialRowsOpen(w) ? materialRowsChild<NumberField>(name) : nullptr;
}

// Start as the operator clicks it.
inline void materialRowsClickStart(FieldTableWindow &w)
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
inline QString materialRowsJob(FieldTableWindow &w, bool typedAccepted, ControllerSimulator::DecodedJob &job)
{
    const MaterialRowsStart &start = materialRowsStart();
    if (!start.ran) {
        // Only a refused typed text may stop the run; the box said why.
        if (typedAccepted || !start.typedPending)
            return QStringLiteral("Start sent no run");
        w.road.sentLines();
        return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a refused run sent data");
    }
    const bool arrived = TestWait::until(
        [&w] { return w.road.fileTypes().contains(2) && simulator().commandLines().contains("$SM"); }, 15000);
    if (!arrived || !TestWait::until([&w] { return !w.road.tip()->isVisible(); }, 15000))
        return QStringLiteral("no job arrived");
    job = ControllerSimulator::decodeJob(lastFileOf(2), true);
    return job.ok ? QString() : QStringLiteral("the job does not decode");
}

// The speed word of a job for a speed in mm/s (scale 1, work area W mm):
// galvo units per 10 us with 20 fraction bits.
inline quint64 materialRowsSpeedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

// The power bytes of a job's marked moves (a fibre source, the power map
// linear: percent x 2.55).
inline QList<double> materialRowsPowers(const ControllerSimulator::DecodedJob &job)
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
inline QString materialRowsHeight(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, int rows, double cell)
{
    const double want = rows * cell + (rows - 1) * 1.5;
    const double marked = w.extent(job).height();
    return std::abs(marked - want) <= 0.01 ? QString()
                                           : QStringLiteral("grid %1 mm high, want %2").arg(marked).arg(want);
}

// The parameter editor of the grid's cells (or of its texts or border),
// open on the page as its "edit" buttons open it (shown here rather than
// run modal, so that the table can type into it).
inline NumberField *materialRowsEditorField(FieldTableWindow &w, const char *name,
                                            int target = CuttingSettingsWidget::MaterialTarget)
{
    MaterialMatrixProcessWidget *page = materialRowsOpen(w);
    if (!page)
        return nullptr;
    CuttingSettingsWidget *editor = page->cuttingSettings();
    // Open on another set (the texts', the border's): as if it had been
    // closed and opened with that set's button.
    if (editor->isVisible() && editor->editTargetIndex() != target)
        editor->hide();
    if (!editor->isVisible()) {
        editor->setEditTarget(target);
        editor->saveToParamMap();
        editor->show();
        if (!QTest::qWaitForWindowExposed(editor))
            return nullptr;
    }
    return editor->findChild<NumberField *>(QLatin1String(name));
}

// The editor's OK as the operator clicks it (it commits what is typed and
// checks what it holds), then the page's Start.
inline void materialRowsConfirmAndStart(FieldTableWindow &w)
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
inline std::function<QString(FieldTableWindow &, double, bool)> materialRowsHolds(const MaterialRowsCheck &check)
{
    return [check](FieldTableWindow &w, double value, bool typedAccepted) {
        ControllerSimulator::DecodedJob job;
        const QString failed = materialRowsJob(w, typedAccepted, job);
        if (!failed.isEmpty() || !job.ok)
            return failed;
        return check(w, job, value);
    };
}

#include "FieldTable.h"

#include "GeneralWidget/Prompt.h"
#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursAdvanceWidget.h"
#include "MarkColours/MarkColoursWidget.h"
#include "MarkColours/ModifyColorsParameters.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/ObjPrivatePropertyBarForm.h"

#include <QDir>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

// The colour library's entry dialog ("修改标刻参数"), reached as the
// operator reaches it: a colour image selected, its colour page opened from
// the property bar, the library editor ("高级"), the entry's marking button.
// The entry's values reach the controller as a colour job of that image.
namespace {

struct ColourRoad
{
    QTemporaryDir dir;
    QGraphicsItem *image = nullptr;
    // The editor and entry dialog of the last row, kept past their closing
    // because the table reads the field after the dialog's OK.
    QList<QPointer<QWidget>> kept;
};

ColourRoad &colourRoad()
{
    static ColourRoad road;
    return road;
}

MarkColoursWidget *colourPage()
{
    return qobject_cast<MarkColoursWidget *>(ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")));
}

QPushButton *pageButton(const char *name)
{
    return colourPage()->findChild<QPushButton *>(QLatin1String(name));
}

template <typename T>
T *shownChild(QWidget *parent)
{
    const QList<T *> all = parent->findChildren<T *>();
    for (T *one : all) {
        if (one->isVisible())
            return one;
    }
    return nullptr;
}

// The speed word of a job for a speed in mm/s, as the controller reads it:
// galvo units per 10 us with 20 fraction bits (scale 1, work area W mm).
quint64 colourSpeedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

// One red entry marked by its outline, at the values the rows start from.
void writeColourLibrary()
{
    const QString path = ColourParamList::defaultPath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const ColourParamList list(path);
    MARK_PARAM mark;
    mark.FREQ = 30;
    mark.POWER_MIN = 60;
    mark.SPEED = 1000;
    mark.REPEAT = 1;
    fillParam fill;
    fill.enableOutline = true;
    list.saveMarkParam(0, mark);
    list.saveFillParam(0, fill);
    list.saveColor(0, QColor(220, 0, 0));
    list.saveColorName(0, QStringLiteral("红"));
}

// Opens the colour page on the selected colour image from the property bar
// and waits for its contours.
bool openColourPage(FieldTableWindow &w)
{
    if (!w.pick(colourRoad().image))
        return false;
    QPushButton *configure = w.window().privatePropertyBar()->form().configurationBtn;
    if (!TestWait::until([configure] { return configure->isVisible(); }))
        return false;
    QTest::mouseClick(configure, Qt::LeftButton);
    MarkColoursWidget *page = colourPage();
    return TestWait::until(
        [page] { return page->isVisible() && !page->isExtracting() && !page->progressDialog()->isVisible(); },
        20000);
}

// The first time: a colour image of a red square on white, its contours
// given the library's one entry on the colour page and kept with "确定".
bool colourImageReady(FieldTableWindow &w)
{
    ColourRoad &road = colourRoad();
    if (road.image)
        return true;
    writeColourLibrary();
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(QRect(60, 30, 50, 50), QColor(220, 0, 0));
    const QString path = road.dir.filePath(QStringLiteral("colours.png"));
    if (!picture.save(path, "PNG"))
        return false;
    QSignalSpy added(w.facade(), &Quarvel::itemAdded);
    w.facade()->addCImgToScene(path);
    if (added.count() != 1)
        return false;
    road.image = added.first().first().value<QGraphicsItem *>();
    w.facade()->setSelected(nullptr, false);
    if (!openColourPage(w))
        return false;
    // The page read the library when the window was made; the editor's
    // closing has it read again, then the contours are coloured from it.
    QTest::mouseClick(pageButton("AdvanceBtn"), Qt::LeftButton);
    auto *editor = shownChild<MarkColoursAdvanceWidget>(colourPage());
    if (!editor)
        return false;
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
    QSignalSpy coloured(colourPage(), &MarkColoursWidget::colouringFinished);
    {
        Prompt::Answers yes({QMessageBox::Yes});
        QTest::mouseClick(pageButton("RecoloringBtn"), Qt::LeftButton);
    }
    if (!coloured.count() && !coloured.wait(20000))
        return false;
    QTest::mouseClick(pageButton("btn_ok"), Qt::LeftButton);
    const QList<int> kept = w.facade()->getCIMGParam(road.image);
    return !colourPage()->isVisible() && !kept.isEmpty()
        && std::all_of(kept.cbegin(), kept.cend(), [](int key) { return key == 0; });
}

void resetColour(FieldTableWindow &w)
{
    QVERIFY2(colourImageReady(w), "the colour image could not be set up");
    for (const QPointer<QWidget> &one : std::as_const(colourRoad().kept)) {
        if (one)
            one->deleteLater();
    }
    colourRoad().kept.clear();
}

// The entry dialog on the marking page of the library's first entry.
NumberField *entryField(FieldTableWindow &w, const char *name)
{
    if (!openColourPage(w))
        return nullptr;
    QTest::mouseClick(pageButton("AdvanceBtn"), Qt::LeftButton);
    auto *editor = shownChild<MarkColoursAdvanceWidget>(colourPage());
    if (!editor)
        return nullptr;
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("ModifyMarkBtn")), Qt::LeftButton);
    auto *dialog = shownChild<ModifyColorsParameters>(editor);
    if (!dialog)
        return nullptr;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    colourRoad().kept << editor << dialog;
    return dialog->findChild<NumberField *>(QLatin1String(name));
}

// The dialog's OK (Cancel after a refusal kept it open), the editor's OK,
// then the colour page's "确定", as the operator leaves them; no waiting,
// so that the table still reads the field.
void applyColour(FieldTableWindow &)
{
    QWidget *editor = colourRoad().kept.value(0);
    QWidget *dialog = colourRoad().kept.value(1);
    if (!editor || !dialog)
        return;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    if (dialog->isVisible())
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CancleBtn")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
    QTest::mouseClick(pageButton("btn_ok"), Qt::LeftButton);
}

// The colour job of the image, selected, as F2 sends it; each check reads
// its words.
QString colourJob(FieldTableWindow &w, const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    if (!w.pick(colourRoad().image))
        return QStringLiteral("the colour image could not be selected");
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

// The power operands of the job's marked moves.
QList<double> markedPowers(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
    QList<double> powers;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = move.match(line);
        if (m.hasMatch())
            powers << m.captured(1).toDouble();
    }
    return powers;
}

const FieldTable::Registration colourRows("Colour", [](std::vector<FieldRow> &rows) {
    const QString page = QStringLiteral("colour entry dialog");
    const auto field = [](const char *name) { return [name](FieldTableWindow &w) { return entryField(w, name); }; };

    FieldRow frequency{page, QStringLiteral("lineEdit_frequence"), 1, 2000, true, 2, {}};
    frequency.reset = resetColour;
    frequency.open = field("lineEdit_frequence");
    frequency.apply = applyColour;
    frequency.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return colourJob(w, [value](const ControllerSimulator::DecodedJob &job) {
            const QList<quint64> periods = periodWords(job);
            return periods == QList<quint64>{periodWord(value)}
                ? QString()
                : QStringLiteral("period words %1, want %2").arg(periods.value(0)).arg(periodWord(value));
        });
    };
    rows.push_back(frequency);

    FieldRow power{page, QStringLiteral("lineEdit_power"), 0, 100, true, 0, {}};
    power.reset = resetColour;
    power.open = field("lineEdit_power");
    power.apply = applyColour;
    power.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return colourJob(w, [value](const ControllerSimulator::DecodedJob &job) {
            // A fibre source, the power map linear: percent x 2.55.
            const double want = value * 255.0 / 100.0;
            const QList<double> powers = markedPowers(job);
            if (powers.isEmpty())
                return QStringLiteral("nothing marked");
            for (double one : powers) {
                if (std::abs(one - want) > 1)
                    return QStringLiteral("power word %1, want %2").arg(one).arg(want);
            }
            return QString();
        });
    };
    rows.push_back(power);

    FieldRow speed{page, QStringLiteral("lineEdit_speed"), 0, 10000, false, 2, {}};
    speed.reset = resetColour;
    speed.open = field("lineEdit_speed");
    speed.apply = applyColour;
    speed.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return colourJob(w, [&w, value](const ControllerSimulator::DecodedJob &job) {
            const quint64 word = colourSpeedWord(value, w.facade()->getSceneSize());
            const QList<quint64> words = operandsOf(job, QStringLiteral("SPEED"));
            return words.contains(word) ? QString() : QStringLiteral("speed words %1, want %2").arg(words.value(0)).arg(word);
        });
    };
    rows.push_back(speed);

    FieldRow count{page, QStringLiteral("lineEdit_markTimes"), 1, 1000000, true, 0, {}};
    count.reset = resetColour;
    count.open = field("lineEdit_markTimes");
    count.apply = applyColour;
    count.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return colourJob(w, [value](const ControllerSimulator::DecodedJob &job) {
            return FieldTableWindow::repeatedAsCounted(job, value);
        });
    };
    rows.push_back(count);
});

} // namespace

#include "FieldTable.h"

#include "TopCommonWindows/FillRules.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QToolButton>

#include <cmath>

// The fill dialog's indent, on the table's hatched square (10 mm, lines
// 0.5 mm apart along X): the hatch lies that far inside every side, so the
// marked lines are 10 mm less twice the indent long. An indent that leaves
// no inside is refused at the job, with nothing sent.
namespace fillIndentRows {

NumberField *indentField(FieldTableWindow &w)
{
    if (!w.pick(w.hatched))
        return nullptr;
    QTest::mouseClick(w.window().topPropertyBar()->button(TopPropertyBar::Fill), Qt::LeftButton);
    FillWidget *dialog = w.window().topPropertyBar()->fillWidget();
    if (!TestWait::until([dialog] { return dialog->isVisible(); }))
        return nullptr;
    return dialog->findChild<NumberField *>(QStringLiteral("IndentationLineEdit"));
}

void clickOk(FieldTableWindow &w)
{
    FillWidget *dialog = w.window().topPropertyBar()->fillWidget();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // A refused value keeps the dialog open on the value in force: closed
    // then as the operator does.
    if (dialog->isVisible())
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CancleBtn")), Qt::LeftButton);
}

// The square hatched along X, 0.5 mm apart, without outline or indent.
void resetHatched(FieldTableWindow &w)
{
    fillParam fill = w.facade()->getItemPropety(w.hatched).fill;
    fill.enableFill = true;
    fill.enableOutline = false;
    fill.dist = float(0.5 * FillRules::sceneUnitsPerMm);
    fill.angle = 0;
    fill.indent = 0;
    w.facade()->setFillParam(w.hatched, fill, true, 1);
}

const FieldTable::Registration fillIndentRows("FillIndent", [](std::vector<FieldRow> &rows) {
    FieldRow indent{QStringLiteral("fill dialog"), QStringLiteral("IndentationLineEdit"), 0, FillRules::maximumSpacing,
                    true, 2, QStringLiteral("mm")};
    indent.inside = 1.25;
    indent.reset = resetHatched;
    indent.open = indentField;
    indent.apply = clickOk;
    indent.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double side = 10;
        if (value >= side / 2) {
            w.markAndDecode(false);
            return simulator().receivedFiles().isEmpty() ? QString()
                                                          : QStringLiteral("a hatch with no inside was sent");
        }
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        // The table's hatched square stands centred 20 mm right of the
        // field's centre.
        const QRectF marked = w.extent(job);
        const double wantLeft = 20 - side / 2 + value;
        const double wantRight = 20 + side / 2 - value;
        // The galvo step of a 110 mm field is 0.0017 mm.
        const double tolerance = 0.005;
        if (std::abs(marked.left() - wantLeft) > tolerance || std::abs(marked.right() - wantRight) > tolerance
            || marked.top() < -side / 2 + value - tolerance || marked.bottom() > side / 2 - value + tolerance)
            return QStringLiteral("hatch from %1 to %2 mm (%3 … %4 high) for an indent of %5, want %6 to %7")
                .arg(marked.left())
                .arg(marked.right())
                .arg(marked.top())
                .arg(marked.bottom())
                .arg(value)
                .arg(wantLeft)
                .arg(wantRight);
        return {};
    };
    rows.push_back(indent);
});

} // namespace fillIndentRows

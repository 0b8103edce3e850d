#pragma once

#include "NumberRule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The parameters a material-test axis can vary, and the per-cell values they
// give. Widget-free: the matrix page and the preview window share it.
// Parameters are found by their translated text, never by list position,
// because the list depends on the material's laser source.
namespace MaterialTestParameters {

struct Row
{
    QString name;   // translated list text ("速度", "功率", ...)
    QString suffix; // spin-box suffix; empty for the pass count
    double minimum;
    double maximum;
    double step;
    int decimals;
    double resetMin;
    double resetMax;
};

// Every parameter in list order.
QList<Row> rows();
// The row whose name equals the text exactly; none when no row does.
std::optional<Row> rowNamed(const QString &text);
// The list both axis combos show for a material laser-source type id:
// the four common ones, frequency for fiber, MOPA and UV, pulse width for
// MOPA only.
QStringList namesForSource(int sourceType);

QString speedName();
QString powerName();
QString intervalName();
QString passesName();
QString frequencyName();
QString pulseName();

// What an axis's minimum and maximum take for the parameter of this row:
// the marking panel's rule of the same kind (MarkParamRules), narrowed to
// the row's range, so that a value the field takes is one a job takes. The
// frequency's range is that of the material's laser source (type id) at its
// pulse width. The decimals are the marking rule's: the job takes a power
// in whole percent, and a typed 12.5 % would be marked at 12 %. The unit is
// the row's suffix.
NumberRule axisRule(const Row &row, const QString &caption, int sourceType, int pulseWidth);

// Axis caption: "速度 (毫米/秒)", or the bare name without a suffix.
QString caption(const QString &name, const QString &suffix);

// Where the other axis goes when it shows the index just chosen: the next
// item, the one before when the index is the last, 0 in a list of one.
int distinctIndex(int index, int count);

// Half away from zero, as pulse widths and pass counts are stored.
int roundHalfAway(double value);

// The value at step `step` of `count` from lo to hi: both ends exact.
double axisValue(double lo, double hi, int step, int count);
// The digits after the separator the cells of an axis from lo to hi are
// marked and labelled with, for the parameter its title names: as many as
// its ends are typed with, at least the label's usual ones (three for the
// spacing, none for the others), never more than the job keeps (the
// marking rule's). None for a title naming no parameter.
std::optional<int> axisDecimals(const QString &title, double lo, double hi);
// Step `step` of `count` as its cells are marked: held to the axis's
// digits, halves away from zero, so that it is the value its label reads.
// Unchanged for a title naming no parameter.
double markedAxisValue(const QString &title, double lo, double hi, int step, int count);
// That value as its label is marked onto the test piece: the axis's
// digits, one notation whatever the operator's locale ("," grouping
// thousands); one decimal for a title naming no parameter.
QString axisLabel(const QString &title, double lo, double hi, int step, int count);

// The two axes as the page's fields hold them.
struct Axes
{
    int rows = 1;
    int columns = 1;
    QString vName;
    double vMin = 0;
    double vMax = 0;
    QString hName;
    double hMin = 0;
    double hMax = 0;

    // Value of the named parameter for cell k (row k div columns counted
    // from the bottom, column k mod columns from the left). The vertical
    // axis wins when both names contain it; a parameter on neither axis
    // gives the fallback. Both ends are exact; min > max falls along the axis.
    double cellValue(int cell, const QString &name, double fallback) const;
    // The same as the cell is marked with and its label reads
    // (markedAxisValue); the fallback as it is.
    double markedValue(int cell, const QString &name, double fallback) const;
    // An axis title contains the name.
    bool varies(const QString &name) const { return vName.contains(name) || hName.contains(name); }
};

} // namespace MaterialTestParameters

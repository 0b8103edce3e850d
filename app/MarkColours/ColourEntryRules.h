#pragma once

#include "NumberRule.h"
#include "MarkColours/colourParam.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <optional>

// What each value of a colour library entry may be: the ranges the entry
// dialog's fields refuse beyond, and the same ranges applied to entries
// held in a file (an import, a library already stored) before a job uses
// them. The marking values share the marking panel's rules, so a colour is
// never marked at a value the panel would refuse for an object. Entries
// are checked, never changed: a file keeps its values and its format.
class ColourEntryRules
{
    Q_DECLARE_TR_FUNCTIONS(ColourEntryRules)
public:
    // The caption is the field's own label; empty: the rule's own words.
    static NumberRule frequency(const QString &caption = {});
    static NumberRule power(const QString &caption = {});
    static NumberRule speed(const QString &caption = {});
    static NumberRule pulseWidth(const QString &caption = {});
    static NumberRule markCount(const QString &caption = {});
    // The pause after each object, in whole microseconds.
    static NumberRule delay(const QString &caption = {});
    // Hatch spacing and indent in mm, the angle in whole degrees, as the
    // fill dialog takes them.
    static NumberRule spacing(const QString &caption = {});
    static NumberRule angle(const QString &caption = {});
    static NumberRule indent(const QString &caption = {});

    // The frequency range a job may mark an entry's source at, where it is
    // narrower than the field's (a MOPA pulse width's row of the controller's
    // table): minimum, maximum. None: the field's range holds.
    using FrequencyLimits = std::function<std::optional<std::pair<double, double>>(const MARK_PARAM &)>;

    // One line per value of the entry that its rule refuses, naming the
    // field, the value and the range; empty when every value is taken. The
    // fill's values count only where the entry hatches.
    static QStringList refusals(const colourParam &entry, const FrequencyLimits &limits = {});
};

/*
 * Builds the limits of the wizard's three number fields; speed alone leaves out its lower bound,
 * 0.
 */
#include "wizard/WizardFieldRules.h"

NumberRule WizardFieldRules::exposure()
{
    return NumberRule::closed(tr("曝光"), QString(), -13, -1, 0);
}

NumberRule WizardFieldRules::markPower()
{
    return NumberRule::closed(tr("加工功率"), QStringLiteral("%"), 0, 100, 0);
}

NumberRule WizardFieldRules::markSpeed()
{
    return NumberRule::aboveLow(tr("加工速度"), QStringLiteral("mm/s"), 0, 10000, 0);
}

#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the engraving page knows when mark or preview is pressed.
struct EngraveRunState
{
    bool linkUp = false;      // the controller's link takes jobs
    QString linkRefusal;      // the link's own words when it does not; empty: never connected
    QVariantMap deviceParams; // what the controller reported ("$M201", ...)
    bool modelLoaded = false;
};

// The reasons the engraving page refuses a run before its values are
// read, in the order an operator has to put them right: the link, the
// lift's parameters, a model. The values are their fields' (NumberField).
class EngraveRunChecks
{
public:
    enum Cause { None, NoLink, NoLiftParams, NoModel };

    struct Refusal
    {
        Cause cause = None;
        QString text; // what the operator is told; empty for None
    };

    // A mark needs everything; a preview frames the model's footprint
    // without the lift, so it skips the lift's parameters.
    static Refusal forMark(const EngraveRunState &state);
    static Refusal forPreview(const EngraveRunState &state);

    // The lift codes the controller did not report (absent, empty, not a
    // number or 0), in the order of the Z-axis page.
    static QStringList missingLiftCodes(const QVariantMap &deviceParams);

private:
    static Refusal check(const EngraveRunState &state, bool needsLift);
};

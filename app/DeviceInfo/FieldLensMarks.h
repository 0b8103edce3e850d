#pragma once

#include <QList>
#include <QString>

// How the correction page reads its test-mark fields and corrects a scale
// field from a measured ratio. Light index 0 is the first laser source,
// 1 the second, 2 the guide light.
class FieldLensMarks
{
public:
    // What the facade's dot program is generated from.
    struct Dot
    {
        int light = 0;
        int size = 50;
        int percent = 1;
        int speed = 1000;
        unsigned int dwell = 10000;
        int frequency = 40;
        int pulse = 200;
    };

    // Rectangle and text share the rest of the fields.
    struct Trace
    {
        int light = 0;
        int size = 50;
        int percent = 1;
        int speed = 100;
        int frequency = 40;
        int pulse = 200;
    };

    enum class Rows { None, FrequencyOnly, PulseAndFrequency };

    // The power field as a whole percentage, 1 to 100 (not a number reads 0).
    static int powerPercent(const QString &text);
    // The power table of a light: red (1) for the first source, blue (0)
    // for the second source and the guide light.
    static int powerTable(int light) { return light == 0 ? 1 : 0; }
    // A whole number of at least 1, else the fallback.
    static int positiveOr(const QString &text, int fallback);
    // The emission time in ms: 0 stays 0, anything that is not an unsigned
    // number gives 10000.
    static unsigned int dwell(const QString &text);

    static Dot dot(int light, const QString &size, const QString &power, const QString &dwell,
                   const QString &frequency, const QString &pulse);
    static Trace trace(int light, const QString &size, const QString &power, const QString &speed,
                       const QString &frequency, const QString &pulse);

    // The light of a lens's tab: tabs 1 and 2 are themselves, any other 0.
    static int lightOfTab(int tab) { return tab == 1 || tab == 2 ? tab : 0; }
    // The laser-source type of a tab: the first source identifier of that
    // tab's light (1, 2, 4 for tab 0; 0, 3, 7 for tab 1), -1 for the guide
    // light and when no identifier fits.
    static int sourceType(int tab, const QList<int> &sources);
    // A lens page's tab title as the correction page shows it: the form's
    // ("光纤", "蓝光", "指引光"), the first two replaced by the type of the
    // last laser source of their light (MOPA, UV; CO₂, UV1); the first says
    // "光源类型未设置" while no source of its light is set.
    static QString tabTitle(int tab, const QList<int> &sources);
    // A lens's name as the page's lens switch shows it on a machine with two
    // lenses: "场镜1", "场镜2"; "平面场镜", "内雕场镜" when UV is its only source.
    static QString lensTitle(int lens, const QList<int> &sources);
    // MOPA shows pulse width and frequency, fibre and UV the frequency only.
    static Rows rows(int sourceType);

    // The scale after a measurement: old value times theoretical over
    // actual, cut to six decimals and shown with six significant digits
    // (1.00629, 0.975124, 1.2e-05). An empty field counts 0.
    static QString correctedScale(const QString &field, double ratio);
};

#pragma once

#include "NumberRule.h"

#include <QList>
#include <QString>

// How the correction page reads its test-mark fields and corrects a scale
// field from a measured ratio. Light index 0 is the first laser source,
// 1 the second, 2 the guide light.
class FieldLensMarks
{
public:
    // The test panel's fields. Each value goes out exactly as typed or the
    // mark is refused: a frequency of 0 must not become 40 kHz, nor a size
    // of 200 mm a square the size of the field.
    enum class Field { Pulse, Frequency, Power, Speed, Size, Exposure };
    // The rule of a field, with its translated caption; sizes are bounded by
    // the field the patterns are laid out in (patternField, mm).
    static NumberRule rule(Field field, double patternField);

    enum class Rows { None, FrequencyOnly, PulseAndFrequency };

    // The power table of a light: red (1) for the first source, blue (0)
    // for the second source and the guide light.
    static int powerTable(int light) { return light == 0 ? 1 : 0; }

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

#include "FieldLensMarks.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

int FieldLensMarks::powerPercent(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return std::clamp(ok ? value : 0, 1, 100);
}

int FieldLensMarks::positiveOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value >= 1 ? value : fallback;
}

unsigned int FieldLensMarks::dwell(const QString &text)
{
    bool ok = false;
    const unsigned int value = text.toUInt(&ok, 10);
    return ok ? value : 10000u;
}

FieldLensMarks::Dot FieldLensMarks::dot(int light, const QString &size, const QString &power, const QString &dwellText,
                                        const QString &frequency, const QString &pulse)
{
    Dot dot;
    dot.light = light;
    dot.size = positiveOr(size, 50);
    dot.percent = powerPercent(power);
    dot.dwell = dwell(dwellText);
    dot.frequency = positiveOr(frequency, 40);
    dot.pulse = positiveOr(pulse, 200);
    return dot;
}

FieldLensMarks::Trace FieldLensMarks::trace(int light, const QString &size, const QString &power,
                                            const QString &speed, const QString &frequency, const QString &pulse)
{
    Trace trace;
    trace.light = light;
    trace.size = positiveOr(size, 50);
    trace.percent = powerPercent(power);
    trace.speed = positiveOr(speed, 100);
    trace.frequency = positiveOr(frequency, 40);
    trace.pulse = positiveOr(pulse, 200);
    return trace;
}

int FieldLensMarks::sourceType(int tab, const QList<int> &sources)
{
    QList<int> fitting;
    if (tab == 0)
        fitting = {1, 2, 4};
    else if (tab == 1)
        fitting = {0, 3, 7};
    for (const int source : sources) {
        if (fitting.contains(source))
            return source;
    }
    return -1;
}

QString FieldLensMarks::tabTitle(int tab, const QList<int> &sources)
{
    // The page's own words, so a message naming a tab reads as the tab does.
    static const char *const formTitles[] = {QT_TRANSLATE_NOOP("AreaMirrorCorrect", "光纤"),
                                             QT_TRANSLATE_NOOP("AreaMirrorCorrect", "蓝光"),
                                             QT_TRANSLATE_NOOP("AreaMirrorCorrect", "指引光")};
    // The source types each of the first two tabs is named after. Marks
    // are made with the first source unless the operator picks the second,
    // so its tab stays when its type is not set, and says so.
    struct Type
    {
        int source;
        int tab;
        const char *title;
    };
    static const Type types[] = {{1, 0, nullptr}, {2, 0, "MOPA"}, {4, 0, "UV"},
                                 {0, 1, nullptr}, {3, 1, "CO₂"},  {7, 1, "UV1"}};
    const int shown = tab == 0 || tab == 1 ? tab : 2;
    const QString form = QCoreApplication::translate("AreaMirrorCorrect", formTitles[shown]);
    QString title = shown == 0 ? QCoreApplication::translate("AreaMirrorCorrect", "光源类型未设置") : form;
    for (const int source : sources) {
        for (const Type &type : types) {
            if (type.source == source && type.tab == shown)
                title = type.title ? QString::fromUtf8(type.title) : form;
        }
    }
    return title;
}

QString FieldLensMarks::lensTitle(int lens, const QList<int> &sources)
{
    const bool uvOnly = sources == QList<int>{4};
    if (lens == 0)
        return uvOnly ? QCoreApplication::translate("AreaMirrorCorrect", "平面场镜")
                      : QCoreApplication::translate("AreaMirrorCorrect", "场镜1");
    return uvOnly ? QCoreApplication::translate("AreaMirrorCorrect", "内雕场镜")
                  : QCoreApplication::translate("AreaMirrorCorrect", "场镜2");
}

FieldLensMarks::Rows FieldLensMarks::rows(int sourceType)
{
    if (sourceType == 2)
        return Rows::PulseAndFrequency;
    if (sourceType == 1 || sourceType == 4)
        return Rows::FrequencyOnly;
    return Rows::None;
}

QString FieldLensMarks::correctedScale(const QString &field, double ratio)
{
    bool ok = false;
    double old = field.toDouble(&ok);
    if (!ok)
        old = 0.0;
    const QString fixed = QString::number(old * ratio, 'f', 6);
    return QString::number(fixed.toDouble(), 'g', 6);
}

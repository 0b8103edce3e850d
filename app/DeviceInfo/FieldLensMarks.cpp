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
    const auto pageText = [](const char *text) { return QCoreApplication::translate("AreaMirrorCorrect", text); };
    QString title = tab == 0 ? pageText(QT_TRANSLATE_NOOP("AreaMirrorCorrect", "光纤"))
        : tab == 1           ? pageText(QT_TRANSLATE_NOOP("AreaMirrorCorrect", "蓝光"))
                             : pageText(QT_TRANSLATE_NOOP("AreaMirrorCorrect", "指引光"));
    for (const int source : sources) {
        switch (source) {
        case 1:
            if (tab == 0)
                title = pageText(QT_TRANSLATE_NOOP("AreaMirrorCorrect", "光纤"));
            break;
        case 2:
            if (tab == 0)
                title = QStringLiteral("MOPA");
            break;
        case 4:
            if (tab == 0)
                title = QStringLiteral("UV");
            break;
        case 0:
            if (tab == 1)
                title = pageText(QT_TRANSLATE_NOOP("AreaMirrorCorrect", "蓝光"));
            break;
        case 3:
            if (tab == 1)
                title = QStringLiteral("CO₂");
            break;
        case 7:
            if (tab == 1)
                title = QStringLiteral("UV1");
            break;
        default: break;
        }
    }
    return title;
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

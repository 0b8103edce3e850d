#include "FieldLensMarks.h"

#include "Device/PulseFreqRow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

NumberRule FieldLensMarks::rule(Field field, double patternField)
{
    // The pattern programs take whole numbers; their G-code words bound the
    // rest (CommandTable::gcodeWord), the laser page's rows the power and
    // the speed.
    const auto caption = [](const char *text) { return QCoreApplication::translate("AreaMirrorCorrect", text); };
    switch (field) {
    case Field::Pulse: return NumberRule::closed(caption("脉宽"), QStringLiteral("ns"), 1, PulseFreqRow::MaxPulseWidth, 0);
    case Field::Frequency: return NumberRule::closed(caption("频率"), QStringLiteral("kHz"), 1, 2000, 0);
    // A test mark at 0 % would burn nothing and look like a working one.
    case Field::Power: return NumberRule::closed(caption("功率"), QStringLiteral("%"), 1, 100, 0);
    case Field::Speed: return NumberRule::aboveLow(caption("速度"), QStringLiteral("mm/s"), 0, 10000, 0);
    case Field::Size: return NumberRule::aboveLow(caption("大小"), QStringLiteral("mm"), 0, patternField, 0);
    case Field::Exposure: return NumberRule::aboveLow(caption("出光时间"), QStringLiteral("ms"), 0, 60000, 0);
    }
    return {};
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

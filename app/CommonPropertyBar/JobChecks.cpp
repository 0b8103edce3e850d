/*
 * Decides whether a job may go to the device. Each check returns true to stop the job and false to
 * let it pass; a check that finds something wrong logs it and tells the operator before it
 * returns. refused() runs the object checks in a fixed order and ends at the first refusal, so the
 * operator meets one message at a time. Objects are read through the facade, and its findings
 * carry an index into the `items` list, which named() turns into the name to show. Typed input
 * must be committed before any of this, so the constructor does that and keeps the outcome for the
 * checks.
 */
#include "CommonPropertyBar/JobChecks.h"

#include "CommonPropertyBar/JobPreflight.h"
#include "CommonPropertyBar/MarkModeRules.h"
#include "CommonPropertyBar/MarkParamRules.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/RegisteredComponents.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DeviceParamRanges.h"
#include "DeviceInfo/FieldLensMarks.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/ImagePageRules.h"
#include "PrivateProertyBar/PropertyBarRules.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/FillRules.h"
#include "canvas/items/ItemRecords.h"
#include "facade/Quarvel.h"
#include "stl3D/LaserParamRanges.h"
#include "stl3D/TruncateToInt.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsItem>

#include <algorithm>
#include <optional>
#include <cmath>

namespace {
// Long texts are cut so that a message naming them stays readable.
constexpr qsizetype ShownTextLength = 32;
// A message names this many objects at most, then says how many there are.
constexpr qsizetype ShownObjects = 20;
} // namespace

// The outcome of the commit is taken once and nothing in the methods below resets it. An instance
// therefore serves one request: after the operator corrects a refused field, a new JobChecks has
// to be built, or the old one goes on refusing.
JobChecks::JobChecks(Quarvel *facade, QWidget *parent)
    : m_facade(facade)
    , m_parent(parent)
{
    // The checks read the objects as the operator last typed them.
    m_typedRefused = !NumberField::commitPending(parent ? parent : QApplication::activeWindow());
    // This comes after the typed fields, so that edits these have just caused are also pending
    // when the facade commits. The facade may be null; checks that need it to read the objects,
    // such as refusedForFonts, then return false.
    if (m_facade)
        m_facade->commitPendingEdits();
}

// Asked anew for each message, because the active window can change between two checks. With no
// active window the constructor's parent is used, which may itself be null.
QWidget *JobChecks::over() const
{
    // In front of the window the request came from: a correction page or
    // the camera window asks through the main window's objects.
    QWidget *active = QApplication::activeWindow();
    return active ? active : m_parent;
}

// `mark` only chooses the wording, marking or preview; the condition for refusing is the same for
// both.
bool JobChecks::refusedWithoutLink(const ComNetwork *link, bool mark) const
{
    // When a typed value was refused the answer is yes without a message from here. The other
    // entry checks begin the same way, so a job is never judged on values the operator did not
    // mean.
    if (m_typedRefused)
        return true;
    // A null link counts as not connected: it fails this test and gets the fixed text below, while
    // an existing link supplies its own reason.
    if (link && link->linkState().jobsAllowed())
        return false;
    const QString text = link ? link->linkState().refusalText() : tr("请先连接设备");
    qWarning().noquote() << (mark ? "开始加工" : "开始预览") << "：设备未就绪，未发送任何数据：" << text;
    Prompt::message(over(), QMessageBox::Warning, mark ? tr("开始失败") : tr("走边框失败"), text, QMessageBox::Ok);
    return true;
}

// Returns exactly `count` texts, so that index i of the result belongs to index i of the items.
// Surplus names are cut and absent ones are numbered from 1: one name "A" with a count of 3 gives
// "A", "第2个对象" and "第3个对象".
QStringList JobChecks::named(const QStringList &names, qsizetype count) const
{
    QStringList shown = names.mid(0, count);
    for (qsizetype i = shown.size(); i < count; ++i)
        shown << tr("第%1个对象").arg(i + 1);
    return shown;
}

// Exactly 20 lines come back unchanged. With 25, the first 20 are kept and one more line gives the
// total of 25, so the result has at most 21 lines.
QStringList JobChecks::capped(const QStringList &lines) const
{
    if (lines.size() <= ShownObjects)
        return lines;
    QStringList shown = lines.first(ShownObjects);
    shown << tr("……共%1个对象").arg(lines.size());
    return shown;
}

// The result is always true, so a check can end with `return refuseListed(...)`. The caller must
// have found at least one line to show, since an empty list is not tested for here.
bool JobChecks::refuseListed(const QStringList &lines, const char *logged, const QString &head,
                             const QString &advice) const
{
    const QStringList shown = capped(lines);
    qWarning() << logged << shown;
    Prompt::message(over(), QMessageBox::Warning, tr("警告"),
                    head + QLatin1Char('\n') + shown.join(QLatin1Char('\n')) + QLatin1Char('\n') + advice,
                    QMessageBox::Ok);
    return true;
}

// The facade delivers finished texts, so this check takes no list of names and shows the errors as
// they come.
bool JobChecks::refusedForCodes(const QList<QGraphicsItem *> &items) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const QStringList errors = m_facade->markingErrors(items);
    if (errors.isEmpty())
        return false;
    qWarning() << "无法生成的条码，不发送数据：" << errors;
    Prompt::message(over(), QMessageBox::Warning, tr("警告"),
                    tr("以下条码无法生成，未发送任何数据：") + QLatin1Char('\n') + errors.join(QLatin1Char('\n')),
                    QMessageBox::Ok);
    return true;
}

// One line is built for each finding and not for each object: an object for which the facade
// reports two texts is listed twice under the same name.
bool JobChecks::refusedForFonts(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const QList<s_missingCharacters> missing = m_facade->missingCharacters(items);
    if (missing.isEmpty())
        return false;
    const QStringList shown = named(names, items.size());
    QStringList lines;
    for (const s_missingCharacters &one : missing) {
        QString text = one.text;
        // A line break inside the object's text would split its entry in a message that gives each
        // finding one line.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // A text of 40 UTF-16 units is shown as its first 32 followed by "..."; one of exactly 32
        // stays whole.
        if (text.size() > ShownTextLength)
            text = text.left(ShownTextLength) + QStringLiteral("...");
        QStringList characters;
        // Going through UCS-4 keeps a character outside the basic plane in one piece. Iterating
        // over the QString itself would yield its two surrogate halves as separate, unreadable
        // entries.
        for (const char32_t c : one.characters.toUcs4())
            characters.append(QString::fromUcs4(&c, 1));
        lines.append(tr("%1“%2”：字体 %3 中没有 %4")
                         .arg(shown.value(one.item), text, one.fonts, characters.join(QLatin1Char(' '))));
    }
    qWarning() << "字体缺少字符，不发送数据：" << lines;
    Prompt::message(over(), QMessageBox::Warning, tr("警告"),
                    tr("以下对象含有所选字体中没有的字符，这些字符将无法标刻，未发送任何数据：") + QLatin1Char('\n')
                        + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')
                        + tr("请为这些对象选择包含这些字符的字体后再试。"),
                    QMessageBox::Ok);
    return true;
}

// A single fill left out stops the whole job, even if the other objects are complete, because the
// marked result would otherwise lack that fill without notice.
bool JobChecks::refusedForFills(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const QList<s_leftOutFill> leftOut = m_facade->fillsLeftOut(items);
    if (leftOut.isEmpty())
        return false;
    const QStringList shown = named(names, items.size());
    QStringList lines;
    for (const s_leftOutFill &one : leftOut)
        lines << tr("%1：%2").arg(shown.value(one.item), one.reason);
    return refuseListed(lines, "对象的填充未能生成，不发送数据：", tr("以下对象的填充未能生成，未发送任何数据："),
                        tr("请加大填充间距或缩小对象后再试。"));
}

bool JobChecks::refusedForLostSources(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const QStringList shown = named(names, items.size());
    QStringList lines;
    // Entries whose object takes no part in the job are passed over. The facade may thus report
    // lost files and the job still pass, which is why emptiness is tested on `lines` and not on
    // the facade's list.
    for (const s_lostSource &one : m_facade->lostSources(items)) {
        if (one.inJob)
            lines << tr("%1：%2").arg(shown.value(one.item), one.files.join(QStringLiteral("、")));
    }
    if (lines.isEmpty())
        return false;
    return refuseListed(lines, "对象的源文件丢失，不发送数据：",
                        tr("以下对象的源文件在工程中找不到，这些对象没有可标刻的内容，未发送任何数据："),
                        tr("请重新导入这些文件，或删除这些对象后再试。"));
}

// Follows refusedForLostSources with the facade's list of empty sources; here too only entries
// with `inJob` set count.
bool JobChecks::refusedForEmptySources(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (!m_facade || items.isEmpty())
        return false;
    const QStringList shown = named(names, items.size());
    QStringList lines;
    for (const s_lostSource &one : m_facade->emptySources(items)) {
        if (one.inJob)
            lines << tr("%1：%2").arg(shown.value(one.item), one.files.join(QStringLiteral("、")));
    }
    if (lines.isEmpty())
        return false;
    return refuseListed(lines, "对象的图片或图纸为空，不发送数据：",
                        tr("以下对象的图片或图纸没有被完整读取，这些对象没有可标刻的内容，未发送任何数据："),
                        tr("请重新导入这些文件，或删除这些对象后再试。"));
}

// Refuses only when nothing in the whole job would be marked. If one object has something to mark,
// an empty one beside it does not stop the job.
bool JobChecks::refusedForNothingToMark(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const s_unmarkedItems unmarked = m_facade->unmarkedItems(items);
    if (unmarked.marksAnything)
        return false;
    QString text = tr("这个任务中没有要标刻的内容，未发送任何数据。") + QLatin1Char('\n');
    // No listed object together with nothing to mark means that every object is switched off for
    // marking. That needs different advice from objects that are switched on but have neither
    // hatch nor outline, which are named in the other branch.
    if (unmarked.items.isEmpty()) {
        text += tr("所有对象的“是否加工”都设为“否”。");
        qWarning() << "所有对象都不加工，不发送数据";
    } else {
        const QStringList shown = named(names, items.size());
        QStringList lines;
        for (int index : unmarked.items)
            lines << shown.value(index);
        lines = capped(lines);
        qWarning() << "对象没有要标刻的线条，不发送数据：" << lines;
        text += tr("以下对象没有要标刻的填充线或轮廓：") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))
            + QLatin1Char('\n') + tr("请为它们打开填充（间距大于 0）或轮廓后再试。");
    }
    Prompt::message(over(), QMessageBox::Warning, tr("警告"), text, QMessageBox::Ok);
    return true;
}

// Collects the distinct BLUE_LIGHT values in the order they are first met: shapes with 1, 0 and 1
// give {1, 0}. The lens check then asks for each source's scales once.
QList<int> JobChecks::sourcesOf(const QList<QGraphicsItem *> &items) const
{
    QList<int> sources;
    if (!m_facade)
        return sources;
    for (QGraphicsItem *item : items) {
        // A group is represented by its members, since each may use another source. An item for
        // which no members are returned stands for itself.
        QList<QGraphicsItem *> shapes = m_facade->getGroupSingleItems(item);
        if (shapes.isEmpty())
            shapes.append(item);
        for (QGraphicsItem *shape : std::as_const(shapes)) {
            const int source = m_facade->getBaseParam(shape).BLUE_LIGHT;
            if (!sources.contains(source))
                sources.append(source);
        }
    }
    return sources;
}

// Without marking data the source list is left empty, so that only the preview's scales are asked
// for. An empty job passes before that and does not even have its preview scales checked.
bool JobChecks::refusedForLens(const QList<QGraphicsItem *> &items, bool markData, bool previewData) const
{
    if (m_typedRefused)
        return true;
    if (items.isEmpty())
        return false;
    return refusedForLens(markData ? sourcesOf(items) : QList<int>(), previewData);
}

// This form needs no objects, which lets the test mark and the 3D model share the check by naming
// their sources directly.
bool JobChecks::refusedForLens(const QList<int> &markSources, bool previewData) const
{
    if (m_typedRefused)
        return true;
    const QVariantMap &params = CommonApi::GlobaDevParam;
    const QList<JobPreflight::MissingScales> missing = JobPreflight::missingScaleSets(params, markSources, previewData);
    if (missing.isEmpty())
        return false;
    // The sources serve only to word the tab and lens titles in the message; they have no part in
    // deciding whether a scale is missing.
    const QList<int> laserSources = m_facade ? m_facade->getLaserSources() : QList<int>();
    // The correction window switches lenses only on a machine with two.
    const bool twoLenses = DeviceParamFields::bitSet(QStringLiteral("FUN0"), 6);
    QStringList pairs;
    QStringList lines;
    // An entry can be needed by the preview, by the marking data or by both. With both, its line
    // carries the two reasons joined by "；" and the pair is still listed once.
    for (const JobPreflight::MissingScales &entry : missing) {
        pairs << entry.keys;
        // Where the correction window shows the pair, and why this job
        // needs it: the pointer's outline is not what the operator marks
        // with, so a set-up fibre scale alone does not explain a refusal.
        const QString tab = FieldLensMarks::tabTitle(entry.tab, laserSources);
        const QString where = twoLenses ? tr("%1的“%2”页").arg(FieldLensMarks::lensTitle(entry.lens, laserSources), tab)
                                        : tr("“%1”页").arg(tab);
        QStringList why;
        if (entry.preview)
            why << tr("预览的边框用指引光画出");
        if (entry.mark)
            why << tr("打标数据使用这组比例");
        lines << tr("%1的比例（%2）：%3").arg(where, entry.keys, why.join(QStringLiteral("；")));
    }
    qWarning() << "镜头比例缺失，不发送数据：" << pairs;
    QString text = tr("控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：") + QLatin1Char('\n')
        + lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("请在“设置 > 矫正”中设置后再试。");
    // A missing laser type is added here only as further advice; with all scales present this
    // check passes regardless of it. refusedForTestMark is the check that refuses for the type
    // alone.
    if (JobPreflight::laserTypeMissing(params))
        text += QLatin1Char('\n') + tr("控制器也没有报告激光器类型（$LATY），请在“设置 > 激光器”中设置。");
    text += QLatin1Char('\n') + tr("未发送任何数据。");
    Prompt::message(over(), QMessageBox::Warning, tr("警告"), text, QMessageBox::Ok);
    return true;
}

// Up to two sets of extents are gathered, one for marking and one for the preview (second argument
// true). Both use the same item order, which refusedForReach relies on when it merges them by
// index.
bool JobChecks::refusedForField(const QList<QGraphicsItem *> &items, bool markData, bool previewData,
                                const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    QList<QList<QRectF>> extents;
    if (markData)
        extents << m_facade->galvoExtents(items, false);
    if (previewData)
        extents << m_facade->galvoExtents(items, true);
    return refusedForReach(extents, named(names, items.size()));
}

// The checks of values and of having anything to mark run for marking data only, so a bare preview
// is not held up by them. The field check stands last because it is the one that may ask instead
// of refuse: the operator is questioned only about a job that has passed everything else.
bool JobChecks::refused(const QList<QGraphicsItem *> &items, bool markData, bool previewData,
                        const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    return refusedForLostSources(items, names) || refusedForEmptySources(items, names) || refusedForCodes(items)
        || refusedForFonts(items, names) || (markData && refusedForFrequency(items, names))
        || (markData && refusedForParameters(items, names)) || (markData && refusedForColours(items, names))
        || refusedForFills(items, names)
        || (markData && refusedForNothingToMark(items, names)) || refusedForLens(items, markData, previewData)
        || refusedForField(items, markData, previewData, names);
}

// No value means that there is no limit to apply, not that the frequency is wrong. Only type 2
// depends on the pulse width; types 1 and 4 take the field's plain range.
std::optional<JobChecks::Limits> JobChecks::frequencyLimitsOfType(int sourceType, int pulseWidth)
{
    if (sourceType != 1 && sourceType != 2 && sourceType != 4)
        return std::nullopt;
    Limits limits{double(LaserParamRanges::frequency.minimum), double(LaserParamRanges::frequency.maximum), 0};
    if (sourceType != 2)
        return limits;
    // A width the table lacks is held to the field's own range.
    const auto *table =
        qobject_cast<PluseFrequencyMap *>(ObjectRegistry::findObject(QStringLiteral("PluseFrequencyMap")));
    if (const std::optional<int> ceiling = LaserParamRanges::frequencyCeiling(table, pulseWidth)) {
        // A ceiling below the minimum would leave a range that no value fits. With a minimum of 10
        // and a ceiling of 4, for example, the range becomes 10 to 10 and not 10 to 4.
        limits.maximum = std::max(limits.minimum, double(*ceiling));
        // The width is kept only for the refusal text. A width of 1 is stored as 0, the same as
        // for limits that depend on no width.
        limits.pulseWidth = pulseWidth != 1 ? pulseWidth : 0;
    }
    return limits;
}

// Without a facade the source list is empty, which yields no limits, so the frequency is not
// judged.
std::optional<JobChecks::Limits> JobChecks::frequencyLimits(int source, int pulseWidth) const
{
    return frequencyLimitsFor(m_facade ? m_facade->getLaserSources() : QList<int>(), source, pulseWidth);
}

// Takes the machine's sources as an argument, so the rule can be asked without an instance or a
// facade.
std::optional<JobChecks::Limits> JobChecks::frequencyLimitsFor(const QList<int> &sources, int source, int pulseWidth)
{
    // Without a fibre, MOPA or UV source the device's own frequency replaces
    // the objects' when the job is made; the second laser's objects show no
    // frequency at all.
    if (source == 0 || (!sources.contains(1) && !sources.contains(2) && !sources.contains(4)))
        return std::nullopt;
    // Type 2 wins when several sources are present: {1, 2} is held to the pulse width's ceiling.
    // {4} alone is passed on as type 1, which makes no difference because both have the same
    // range.
    return frequencyLimitsOfType(sources.contains(2) ? 2 : 1, pulseWidth);
}

// The limits are held as doubles for comparing but shown as whole numbers, hence the conversion.
QString JobChecks::outOfRange(const QString &caption, const Limits &limits)
{
    return LaserParamRanges::refusal(caption, truncateToInt(limits.minimum), truncateToInt(limits.maximum),
                                     limits.pulseWidth);
}

// Both ends of the range are allowed. NaN and infinity are refused, so such a value cannot reach
// the device data.
bool JobChecks::refusedForValue(const QString &caption, double value, const Limits &limits) const
{
    if (std::isfinite(value) && value >= limits.minimum && value <= limits.maximum)
        return false;
    const QString refusal = outOfRange(caption, limits);
    qWarning() << "参数超出范围，不发送数据：" << value << refusal;
    Prompt::message(over(), QMessageBox::Warning, tr("警告"), refusal + QLatin1Char('\n') + tr("未发送任何数据。"),
                    QMessageBox::Ok);
    return true;
}

// Ends at the first shape out of range and reports that one alone, unlike refusedForParameters,
// which gathers its findings. A caller whose field has another label passes it as `caption`.
bool JobChecks::refusedForFrequency(const QList<QGraphicsItem *> &items, const QStringList &names,
                                    const QString &caption) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const QString field = caption.isEmpty() ? tr("频率(kHz)") : caption;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const s_itemPropety record = m_facade->getItemPropety(items.at(i));
        // A colour image marks as its colour layers, with the colour page's
        // values.
        if (record.id == ColorImageShapeId)
            continue;
        // A group's own record only tells that it is a group; the values judged are those of its
        // members. A group without members adds nothing to check.
        const QList<QGraphicsItem *> shapes = record.id == GroupShapeId ? m_facade->getGroupSingleItems(items.at(i))
                                                                        : QList<QGraphicsItem *>{items.at(i)};
        for (QGraphicsItem *shape : shapes) {
            const s_itemPropety one = m_facade->getItemPropety(shape);
            const MARK_PARAM &param = one.markParam;
            // An object switched off for marking may hold any frequency, as it will not be sent.
            if (!one.print)
                continue;
            const std::optional<Limits> limits = frequencyLimits(param.BLUE_LIGHT, truncateToInt(param.PLUSE));
            if (!limits || (param.FREQ >= limits->minimum && param.FREQ <= limits->maximum))
                continue;
            QString refusal = outOfRange(field, *limits);
            // Among several objects, the one to mend is named.
            if (items.size() > 1)
                refusal = tr("%1：%2").arg(named(names, items.size()).value(i), refusal);
            qWarning() << "频率超出范围，不发送数据：" << param.FREQ << refusal;
            Prompt::message(over(), QMessageBox::Information, tr("提示"), refusal, QMessageBox::Ok);
            return true;
        }
    }
    return false;
}

// Gathers the findings of all items into one message. For each item the first shape with a wrong
// value is reported with everything wrong on it.
bool JobChecks::refusedForParameters(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    // A static board repeats the whole job by its one count.
    const bool boardCount = DeviceModel::isVkA();
    // The same rule serves in two places: for the board's single count here, or for each shape's
    // REPEAT in the loop. Just one of the two is asked, depending on the device model.
    const NumberRule counts = MarkParamRules::markCount();
    if (boardCount && !counts.contains(MarkingFlags::markCount)) {
        const QString refusal = counts.heldRefusal(MarkingFlags::markCount);
        qWarning() << "标刻次数超出范围，不发送数据：" << refusal;
        Prompt::message(over(), QMessageBox::Warning, tr("警告"), refusal + QLatin1Char('\n') + tr("未发送任何数据。"),
                        QMessageBox::Ok);
        return true;
    }
    const NumberRule speed = MarkParamRules::speed();
    const NumberRule power = MarkParamRules::power();
    const NumberRule pulse = MarkParamRules::pulseWidth(1, int(MarkParamRules::maximumPulseWidth));
    const NumberRule delay = MarkParamRules::itemDelay();
    // The axis speed word carries an object's motor speed in the rotary
    // modes only (flat marking sends a fixed speed): there it is held to
    // the range the panel's field offers for the mode, as the generator
    // would otherwise hold it to the axis's top speed without a word.
    std::optional<NumberRule> motorSpeed;
    // In a mode without motor speed the optional stays empty, and the loop then leaves MSPEED
    // unjudged.
    const int mode = MarkModeRules::numberOf(SystemSwitches::mode);
    if (MarkModeRules::hasMotorSpeed(mode))
        motorSpeed = MarkParamRules::motorSpeed(MarkModeRules::motorSpeeds(mode, CommonApi::GlobaDevParam).maximum);
    // The pulse width is sent to a MOPA source only.
    const bool mopa = m_facade->getLaserSources().contains(2);
    // The layer widget may not be registered. The pointer is tested before use, and without it the
    // object is named without its layer.
    const auto *layers = ObjectRegistry::find<MaterialParWidget>(QStringLiteral("MaterialParWidget"));
    const QStringList shown = named(names, items.size());
    QStringList lines;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const s_itemPropety record = m_facade->getItemPropety(items.at(i));
        // A colour image marks as its colour layers, with the colour page's
        // values.
        if (record.id == ColorImageShapeId)
            continue;
        const QList<QGraphicsItem *> shapes = record.id == GroupShapeId ? m_facade->getGroupSingleItems(items.at(i))
                                                                        : QList<QGraphicsItem *>{items.at(i)};
        for (QGraphicsItem *shape : shapes) {
            const s_itemPropety one = m_facade->getItemPropety(shape);
            if (!one.print)
                continue;
            const MARK_PARAM &param = one.markParam;
            QStringList wrong;
            // An empty refusal means that the value is accepted. `head` names the fill a value
            // belongs to, so that a fill's speed can be told from the object's own. `wrong` is
            // fresh for each shape, so findings do not carry over.
            const auto check = [&wrong](const NumberRule &rule, double value, const QString &head = {}) {
                const QString refusal = rule.heldValueRefusal(value);
                if (!refusal.isEmpty())
                    wrong << head + refusal;
            };
            check(speed, param.SPEED);
            check(power, param.POWER_MIN);
            // The highest power grades a picture's grey; elsewhere it is
            // held unused, so only its range is asked.
            if (one.id == ImageShapeId)
                check(power, param.POWER_MAX);
            // A picture's DPI whose pitch leaves its lines a single dot
            // would mark nothing of it: refused here as its field refuses it.
            if (one.id == ImageShapeId)
                check(PropertyBarRules::dpi(qMin(one.width, one.height), m_facade->getImgParam(shape).imgMode),
                      param.DPI);
            else if (!power.contains(param.POWER_MAX))
                wrong << power.heldRefusal(param.POWER_MAX);
            // A picture engraved in layers drops the lift before each layer:
            // held deeper than the lift's travel, it would run into its end.
            if (one.id == ImageShapeId) {
                // The descent concerns only layered engraving in image mode 0. STEP_DEEP is a
                // number of pulses and is turned into millimetres first: 50 pulses at 0.01 mm each
                // are 0.5 mm for a layer.
                const s_imageParam image = m_facade->getImgParam(shape);
                if (image.BLAMINATION && image.imgMode == 0) {
                    const QString descent = PropertyBarRules::layerDescentRefusal(
                        image.LAMINATION_SIZE, m_facade->reliefLayerCount(shape, image.LAMINATION_SIZE),
                        image.STEP_DEEP * ImagePageRules::millimetresPerPulse(CommonApi::GlobaDevParam),
                        image.LAMINATION_TIMES, CommonApi::GlobaDevParam);
                    if (!descent.isEmpty())
                        wrong << descent;
                }
            }
            // Source 0 is left out here just as frequencyLimitsFor leaves it out, so an object of
            // that source is asked for neither pulse width nor frequency.
            if (mopa && param.BLUE_LIGHT != 0)
                check(pulse, param.PLUSE);
            if (!boardCount)
                check(counts, param.REPEAT);
            check(delay, param.DDELAY);
            if (motorSpeed)
                check(*motorSpeed, param.MSPEED);
            // Hatches, and the first three fills' own laser values where a
            // fill marks with them.
            const QList<fillParam> fills = m_facade->getFillParam(shape);
            // `f` counts from 0 while the message counts from 1. The fourth fill (f = 3) still has
            // its spacing, angle and indent checked, but not its own laser values.
            for (qsizetype f = 0; f < fills.size(); ++f) {
                const fillParam &fill = fills.at(f);
                if (!fill.enableFill || one.id == ImageShapeId)
                    continue;
                const QString head = fills.size() > 1 ? tr("填充%1：").arg(f + 1) : tr("填充：");
                // Spacing and indent are stored in scene units and the rules are in millimetres,
                // so both are divided by the scale. The angle needs no conversion.
                check(FillRules::spacingRule(), fill.dist / FillRules::sceneUnitsPerMm, head);
                check(FillRules::angleRule(), fill.angle, head);
                check(FillRules::indentRule(), fill.indent / FillRules::sceneUnitsPerMm, head);
                if (!fill.useCustom || f >= 3)
                    continue;
                check(speed, fill.speed, head);
                check(power, fill.power, head);
                if (mopa && param.BLUE_LIGHT != 0)
                    check(pulse, fill.pulse, head);
                // The ceiling follows the fill's own pulse width, not the object's, because a
                // custom fill marks with its own values. The source is still that of the object.
                const std::optional<Limits> limits = frequencyLimits(param.BLUE_LIGHT, truncateToInt(fill.pulse));
                if (limits)
                    check(MarkParamRules::frequency(limits->minimum, limits->maximum), fill.freq, head);
            }
            // An object on a layer is named with its layer: the layer's
            // file is where the value came from.
            QString who = shown.value(i);
            if (one.useLayer && layers && !layers->layerNameAt(one.layer.toInt()).isEmpty())
                who = tr("%1（图层“%2”）").arg(who, layers->layerNameAt(one.layer.toInt()));
            for (const QString &why : std::as_const(wrong))
                lines << tr("%1：%2").arg(who, why);
            // One faulty member is enough to name a group. Going on would add further lines under
            // the same name with nothing to tell which member they belong to.
            if (!wrong.isEmpty())
                break;
        }
    }
    if (lines.isEmpty())
        return false;
    return refuseListed(lines, "对象的参数超出范围，不发送数据：", tr("以下对象的参数超出允许范围，未发送任何数据："),
                        tr("请在标刻面板中改正后再试。"));
}

// Covers the colour images that refusedForFrequency and refusedForParameters skip, so their values
// are judged here and by the page that owns them.
bool JobChecks::refusedForColours(const QList<QGraphicsItem *> &items, const QStringList &names) const
{
    if (m_typedRefused)
        return true;
    if (!m_facade || items.isEmpty())
        return false;
    const QStringList shown = named(names, items.size());
    QStringList lines;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (m_facade->getItemPropety(items.at(i)).id != ColorImageShapeId)
            continue;
        QStringList wrong;
        // The widget is called by its registered name and writes its answer into `wrong`. The list
        // starts empty, so an object for which nothing is returned adds no line.
        RegisteredComponents::invoke("MarkColoursWidget", "entryRefusals", Q_RETURN_ARG(QStringList, wrong),
                                     Q_ARG(QGraphicsItem *, items.at(i)));
        for (const QString &why : std::as_const(wrong))
            lines << (items.size() > 1 ? tr("%1：%2").arg(shown.value(i), why) : why);
    }
    if (lines.isEmpty())
        return false;
    return refuseListed(lines, "色号参数超出范围，不发送数据：", tr("以下颜色的参数超出允许范围，未发送任何数据："),
                        tr("请在彩图打标的“高级”中改正这些颜色后再试。"));
}

// Frequency, power and speed are optional, and one that is not set is not judged. The checks go
// from what the device must have reported, laser type and scales, to the values typed for the
// test.
bool JobChecks::refusedForTestMark(const TestMark &mark) const
{
    if (m_typedRefused)
        return true;
    const QVariantMap &params = CommonApi::GlobaDevParam;
    // The guide light is no laser source: it needs no type, and its power
    // and speed are the device's own.
    const bool laser = mark.light != 2;
    if (laser && JobPreflight::laserTypeMissing(params)) {
        qWarning() << "控制器没有报告激光器类型，不发送测试图形";
        Prompt::message(over(), QMessageBox::Warning, tr("警告"),
                        tr("控制器没有报告激光器类型（$LATY），不知道测试图形会用哪个激光器标出。") + QLatin1Char('\n')
                            + tr("请在“设置 > 激光器”中设置后再试。") + QLatin1Char('\n') + tr("未发送任何数据。"),
                        QMessageBox::Ok);
        return true;
    }
    // The light numbers run opposite to the source numbers: light 0 is source 1 and light 1 is
    // source 0. Any other light is the guide light, which uses the preview's source. Passing
    // `mark.light` on directly would check the other laser's scales.
    const int source = mark.light == 0 ? 1 : mark.light == 1 ? 0 : JobPreflight::PreviewSource;
    if (refusedForLens(QList<int>{source}, false))
        return true;
    if (mark.frequency) {
        // Light 1 becomes source 0, which has no frequency limits, so a frequency given for it
        // passes unjudged.
        const std::optional<Limits> limits = frequencyLimits(source, mark.pulseWidth);
        if (limits && refusedForValue(mark.frequencyCaption, *mark.frequency, *limits))
            return true;
    }
    if (!laser)
        return false;
    // The laser source page's own ranges of its power and mark speed.
    const auto rangeOf = [](const char *code) {
        // A code without a known range falls back to 0 to 0. Any value other than 0 is then
        // refused instead of being sent unjudged.
        const DeviceParamRanges::Range range =
            DeviceParamRanges::rangeOf(QLatin1String(code)).value_or(DeviceParamRanges::Range{0, 0, false});
        return range;
    };
    if (mark.power) {
        const DeviceParamRanges::Range range = rangeOf("L102");
        if (refusedForValue(mark.powerCaption, *mark.power, {range.low, range.high, 0}))
            return true;
    }
    if (mark.speed) {
        const DeviceParamRanges::Range range = rangeOf("L100");
        // A speed of 0 would leave the beam standing on one spot.
        const double least = range.lowExcluded ? 1 : range.low;
        // With the low end excluded the least speed is 1, so 0.5 is refused as well as 0.
        if (refusedForValue(mark.speedCaption, *mark.speed, {least, range.high, 0}))
            return true;
    }
    return false;
}

// A model is judged as one box under one name, so index 0 is the only one that can be reported.
// The lens check comes first and works without a facade; the reach check needs one.
bool JobChecks::refusedForModel(const QRectF &footprint, int source, bool markData, bool previewData) const
{
    if (m_typedRefused)
        return true;
    if (refusedForLens(markData ? QList<int>{source} : QList<int>(), previewData))
        return true;
    if (!m_facade)
        return false;
    QList<QList<QRectF>> extents;
    // The footprint is mapped separately for the marking source and for the preview source, since
    // the box in the galvo field depends on the source.
    if (markData)
        extents << QList<QRectF>{m_facade->galvoBox(footprint, source)};
    if (previewData)
        extents << QList<QRectF>{m_facade->galvoBox(footprint, JobPreflight::PreviewSource)};
    return refusedForReach(extents, {tr("模型")});
}

// There are two outcomes: coordinates that the data cannot express refuse the job outright, while
// objects merely beyond the field lead to a question that the operator may answer with yes.
bool JobChecks::refusedForReach(const QList<QList<QRectF>> &extents, const QStringList &names) const
{
    if (!m_facade)
        return false;
    const double fieldWidth = m_facade->galvoFieldWidth();
    JobPreflight::FieldReach reach;
    for (const QList<QRectF> &kind : extents) {
        const JobPreflight::FieldReach one = JobPreflight::fieldReach(kind, fieldWidth);
        for (int index : one.unencodable) {
            if (!reach.unencodable.contains(index))
                reach.unencodable.append(index);
        }
        // The sets describe the same objects, so the counts are not added: 3 beyond in the marking
        // set and 2 in the preview set are reported as 3. The excess is likewise the largest of
        // the sets.
        reach.beyond = qMax(reach.beyond, one.beyond);
        reach.excessMm = qMax(reach.excessMm, one.excessMm);
    }
    if (!reach.unencodable.isEmpty()) {
        // Merging can leave the indices out of order: {4} followed by {1, 4} gives {4, 1}. Sorting
        // lists the names in the order of the items again.
        std::sort(reach.unencodable.begin(), reach.unencodable.end());
        QStringList unencodable;
        for (int index : std::as_const(reach.unencodable))
            unencodable << names.value(index);
        qWarning() << "坐标超出数据格式范围，不发送数据：" << unencodable;
        Prompt::message(over(), QMessageBox::Warning, tr("警告"),
                        tr("以下对象的坐标超出了打标数据能表示的范围，未发送任何数据：") + QLatin1Char('\n')
                            + unencodable.join(QLatin1Char('\n')),
                        QMessageBox::Ok);
        return true;
    }
    if (reach.beyond == 0)
        return false;
    qWarning() << reach.beyond << "个对象超出打标范围" << reach.excessMm << "mm";
    // No is the default button, so confirming without choosing does not start the job.
    const QMessageBox::StandardButton answer =
        Prompt::message(over(), QMessageBox::Question, tr("超出打标范围"),
                        tr("%1个对象超出了振镜的打标范围，最远超出 %2 mm，超出的部分不会标在画布上的位置。\n是否继续？")
                            .arg(reach.beyond)
                            .arg(reach.excessMm, 0, 'f', 2),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Only an explicit yes lets the job go on; every other answer counts as a refusal.
    if (answer == QMessageBox::Yes)
        return false;
    qInfo() << "超出打标范围，操作员取消";
    return true;
}

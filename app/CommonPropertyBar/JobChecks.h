#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <optional>

class ComNetwork;
class QGraphicsItem;
class QWidget;
class Quarvel;

// The checks every job passes before anything of it reaches the controller,
// whichever page makes it (marking panel, test patterns, field correction,
// material test, vision batch, array guide, 3D and relief pages): a link,
// codes that cannot be built, texts holding characters their font lacks, a
// mark job that would leave nothing on the workpiece, a lens mapping that
// would put every point on the field centre, coordinates no point word
// holds, objects beyond the field. Each refusal says why in a box and the
// caller sends nothing; reaching beyond the field is the operator's choice,
// asked as a Yes/No question. The rules are JobPreflight's and the
// facade's; the words are here, once.
//
// markData and previewData say which data the request makes: mark data
// map each shape through its own laser source's scales, preview data (the
// outline the pointer traces) through the guide light's.
class JobChecks
{
    Q_DECLARE_TR_FUNCTIONS(JobChecks)
public:
    // Boxes open over the active window, else over `parent`. Text typed
    // into a value field of parent's window and not yet confirmed is
    // committed first (NumberField::commitPending): a job is built from
    // what the operator sees. When a field refused its text, every check
    // refuses without a box of its own: the field's box has spoken.
    JobChecks(Quarvel *facade, QWidget *parent);

    // Each is true when the job must not go out; the operator was told.
    // The link refuses with the words of its own state, the ones the
    // connection line shows.
    bool refusedWithoutLink(const ComNetwork *link, bool mark) const;
    bool refusedForLens(const QList<QGraphicsItem *> &items, bool markData, bool previewData) const;
    // For a job whose items do not exist yet: the laser sources it marks with.
    bool refusedForLens(const QList<int> &markSources, bool previewData) const;
    // names: how the operator knows each item (its row in the object list);
    // by its place among `items` when not given.
    bool refusedForField(const QList<QGraphicsItem *> &items, bool markData, bool previewData,
                         const QStringList &names = {}) const;
    // A code whose last build failed would be missing from the job.
    bool refusedForCodes(const QList<QGraphicsItem *> &items) const;
    // A text, or a code's line, holding characters its font lacks would be
    // marked without them; preview and mark alike.
    bool refusedForFonts(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;
    // An object a fill of which was left out when its fills were made (too
    // many lines for the site's limit) would be marked without that fill.
    bool refusedForFills(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;
    // A mark job none of whose objects leaves a stroke would run and be
    // reported marked with nothing burnt (every fill and outline switched
    // off, all objects left out of the job).
    bool refusedForNothingToMark(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;
    // An object whose picture or drawing file was lost when its project was
    // opened holds nothing and would be marked as nothing, silently; mark
    // and preview alike.
    bool refusedForLostSources(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;
    // An object whose picture or drawing was never read whole (placed
    // empty by an older version) holds nothing either; mark and preview
    // alike, as a preview would trace a frame of nothing.
    bool refusedForEmptySources(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;

    // The frequency a shape of a laser source (its BLUE_LIGHT) may be marked
    // at: 1 to 2000 kHz, under a MOPA source no more than the pulse width's
    // row of the controller's table allows. None where the source shows no
    // frequency (the second source, or no fibre, MOPA or UV set up): the
    // controller's own is used there.
    struct Limits
    {
        double minimum = 0;
        double maximum = 0;
        int pulseWidth = 0; // the width whose row set the maximum, else 0
    };
    std::optional<Limits> frequencyLimits(int source, int pulseWidth) const;
    // The same on a controller with these laser sources (the facade's
    // getLaserSources).
    static std::optional<Limits> frequencyLimitsFor(const QList<int> &laserSources, int source, int pulseWidth);
    // The same for a source known by its type (1 fibre, 2 MOPA, 4 UV; any
    // other shows no frequency), as the material editors know it.
    static std::optional<Limits> frequencyLimitsOfType(int sourceType, int pulseWidth);
    // What a field outside its limits is refused with: its caption and the
    // range, the same words wherever it is typed.
    static QString outOfRange(const QString &caption, const Limits &limits);
    // An object whose frequency is outside its limits would be marked at a
    // frequency the source cannot take. caption: the frequency field's.
    bool refusedForFrequency(const QList<QGraphicsItem *> &items, const QStringList &names = {},
                             const QString &caption = {}) const;

    // A test mark the controller runs from G-code (field-lens page, camera
    // correction): the light it marks with (0 the first source, 1 the
    // second, 2 the guide light) and the values typed for it, each with its
    // field's caption; a value the mark does not take is left unset.
    struct TestMark
    {
        int light = 0;
        std::optional<double> frequency; // kHz
        int pulseWidth = 0;
        std::optional<double> power; // percent
        std::optional<double> speed; // mm/s
        QString frequencyCaption;
        QString powerCaption;
        QString speedCaption;
    };
    // The laser type, the lens scales of the light, then the frequency,
    // power and speed ranges of its source. The link is the caller's: some
    // wait for it.
    bool refusedForTestMark(const TestMark &mark) const;

    // A shape whose speed, power or mark count the marking panel's fields
    // would refuse (MarkParamRules), held from a project, a layer file or a
    // library: marked at it, the job would burn or stand still where
    // nobody chose; a count of 0 would run and mark nothing.
    bool refusedForParameters(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;

    // A colour image is marked as its colour layers, with the values of the
    // colour library entries its contours were given: an entry holding a
    // value its rule refuses (a file edited by hand, or stored before the
    // values were checked) would be marked at a value nobody chose. Mark
    // data only; the colour page names colour, field and value.
    bool refusedForColours(const QList<QGraphicsItem *> &items, const QStringList &names = {}) const;

    // Lost and empty sources, codes, fonts, frequencies, parameters, colour
    // entries and nothing to mark (mark data only), fills left out, the
    // lens, then the field.
    bool refused(const QList<QGraphicsItem *> &items, bool markData, bool previewData,
                 const QStringList &names = {}) const;
    // A model before its contours are extracted: its footprint in user
    // units from the work-area centre and the source it will mark with.
    bool refusedForModel(const QRectF &footprint, int source, bool markData, bool previewData) const;

    // The laser source of every shape of the items, groups descended, once
    // each in the order met.
    QList<int> sourcesOf(const QList<QGraphicsItem *> &items) const;

private:
    QWidget *over() const;
    bool refusedForValue(const QString &caption, double value, const Limits &limits) const;
    // names, with the place among `count` items standing in where none is given.
    QStringList named(const QStringList &names, qsizetype count) const;
    // At most a screenful of lines, then how many objects there are.
    QStringList capped(const QStringList &lines) const;
    // Names the listed objects in one box under head, with what to do, and
    // logs them: the refusal of a job, always true.
    bool refuseListed(const QStringList &lines, const char *logged, const QString &head, const QString &advice) const;
    // extents: per data kind made, one box per object.
    bool refusedForReach(const QList<QList<QRectF>> &extents, const QStringList &names) const;

    Quarvel *m_facade = nullptr;
    QWidget *m_parent = nullptr;
    bool m_typedRefused = false;
};

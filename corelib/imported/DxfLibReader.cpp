/*
 * Feeds the groups of a drawing to the DXF parsing library and gathers what it reports into a
 * dx_ifaceData store. DxfLibReader::read hands over one group at a time, telling DxfCollector the
 * code and value first and then letting the library parse the same group. The library answers
 * through the collector's callbacks, which turn its data into DxfEntity values. Simple entities go
 * straight into the block m_current points to, while those with separately reported parts wait in
 * m_open until something closes them. Entities rejected for non-finite numbers are counted for the
 * caller.
 */
#include "imported/DxfLibReader.h"

#include "GenerationFeedback.h"
#include "imported/DxfGroupReader.h"
#include "imported/DxfTextDecoder.h"
#include "imported/dx_ifaceData.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <optional>
#include <sstream>

namespace {

// Why a drawing is refused reaches the operator's message box.
struct DxfLibTexts
{
    // Gives the struct a tr() that looks its texts up under the context DxfLibReader, without a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(DxfLibReader)
};

constexpr double DegToRad = M_PI / 180.0;

bool finite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Copies by length, so a NUL inside the text does not shorten it.
QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Collects what the library reports. The library reports an entity when the
// next one starts, and its parts (vertices, knots, control points, text
// chunks) through callbacks of their own around it; an entity with parts is
// held open here until its last part has arrived.
class DxfCollector : public DL_CreationAdapter
{
public:
    // Starts in mBlock, so entities reported outside a block definition land there. The store must
    // outlive the collector, which writes into it directly.
    explicit DxfCollector(dx_ifaceData &store) : m_store(store), m_current(&store.mBlock) {}

    // Entity names as they start, so that a polyline reported later can be
    // told apart: the library reports light-weight and heavy polylines alike.
    void processCodeValuePair(unsigned int code, const std::string &value) override
    {
        // Shifts the names by one at each start. With the groups 0 LWPOLYLINE and then 0 LINE, the
        // library reports the polyline while it handles LINE; at that moment m_lastName is "LINE"
        // and m_previousName is "LWPOLYLINE".
        if (code == 0 || code == 9) {
            m_previousName = m_lastName;
            m_lastName = value;
            // The library now reports the block definition that ends here,
            // unless it has no name.
            m_blockReported = m_previousName == "BLOCK";
        }
    }

    // After every report. A block definition without a name is not reported;
    // its entities still have to stay out of the model space.
    void endSection() override
    {
        // addBlock clears the flag, so it is still set here only if the BLOCK that just ended
        // produced no addBlock call. A nameless block is then opened to take its entities.
        if (!m_blockReported)
            return;
        m_blockReported = false;
        closeOpen();
        m_store.blocks.push_back(dx_ifaceBlock());
        m_current = &m_store.blocks.back();
    }

    void setVariableString(const std::string &key, const std::string &value, int) override
    {
        m_store.header.insert(QString::fromStdString(key), QString::fromUtf8(bytes(value)));
        // These two variables steer how the decoder reads names and texts, so they affect only
        // what is decoded after them.
        if (key == "$ACADVER")
            m_decoder.setVersion(bytes(value));
        else if (key == "$DWGCODEPAGE")
            m_decoder.setCodePage(bytes(value));
    }
    void setVariableInt(const std::string &key, int value, int) override
    {
        m_store.header.insert(QString::fromStdString(key), QString::number(value));
    }
    void setVariableDouble(const std::string &key, double value, int) override
    {
        // 17 significant digits are enough to read the same double back.
        m_store.header.insert(QString::fromStdString(key), QString::number(value, 'g', 17));
    }
    void setVariableVector(const std::string &key, double x, double y, double z, int) override
    {
        m_store.header.insert(QString::fromStdString(key),
                              QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(z));
    }

    void addLayer(const DL_LayerData &data) override { m_store.layers.append(text(data.name)); }
    void addLinetype(const DL_LinetypeData &data) override { m_store.lineTypes.append(text(data.name)); }
    void addTextStyle(const DL_StyleData &data) override { m_store.textStyles.append(text(data.name)); }

    void addBlock(const DL_BlockData &data) override
    {
        m_blockReported = false;
        // The open entity belongs to the block that was current until now, so it is stored before
        // m_current moves. The pointer is taken again after each push_back, which may have
        // relocated the blocks.
        closeOpen();
        dx_ifaceBlock block;
        block.name = text(data.name);
        // A block with a non-finite base point keeps the default one and is not dropped, since its
        // entities are still to come and inserts refer to it by name.
        if (finite({data.bpx, data.bpy}))
            block.basePoint = QPointF(data.bpx, data.bpy);
        block.flags = data.flags;
        m_store.blocks.push_back(std::move(block));
        m_current = &m_store.blocks.back();
    }
    void endBlock() override
    {
        closeOpen();
        // Entities after the end of the block go to the model space again.
        m_current = &m_store.mBlock;
    }

    void addPoint(const DL_PointData &d) override { addSimple(DxfEntity::Point, {d.x, d.y}, {{d.x, d.y}}); }
    void addLine(const DL_LineData &d) override
    {
        addSimple(DxfEntity::Line, {d.x1, d.y1, d.x2, d.y2}, {{d.x1, d.y1}, {d.x2, d.y2}});
    }
    void addXLine(const DL_XLineData &d) override
    {
        // For construction lines and rays secPoint holds the direction (dx, dy), not a second
        // point on the line as it does for Line.
        addSimple(DxfEntity::XLine, {d.bx, d.by, d.dx, d.dy}, {{d.bx, d.by}, {d.dx, d.dy}});
    }
    void addRay(const DL_RayData &d) override
    {
        addSimple(DxfEntity::Ray, {d.bx, d.by, d.dx, d.dy}, {{d.bx, d.by}, {d.dx, d.dy}});
    }
    // The angles are checked along with the centre and radius, since one non-finite value would
    // spoil the whole arc.
    void addArc(const DL_ArcData &d) override
    {
        if (!accept({d.cx, d.cy, d.radius, d.angle1, d.angle2}))
            return;
        DxfEntity e = make(DxfEntity::Arc);
        e.basePoint = QPointF(d.cx, d.cy);
        e.radius = d.radius;
        // The library passes degrees; the outlines compute in radians.
        e.startAngle = d.angle1 * DegToRad;
        e.endAngle = d.angle2 * DegToRad;
        append(std::move(e));
    }
    void addCircle(const DL_CircleData &d) override
    {
        if (!accept({d.cx, d.cy, d.radius}))
            return;
        DxfEntity e = make(DxfEntity::Circle);
        e.basePoint = QPointF(d.cx, d.cy);
        e.radius = d.radius;
        append(std::move(e));
    }
    void addEllipse(const DL_EllipseData &d) override
    {
        if (!accept({d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2}))
            return;
        DxfEntity e = make(DxfEntity::Ellipse);
        e.basePoint = QPointF(d.cx, d.cy);
        // The end of the major axis is relative to the centre and must not be read as a position
        // in the drawing.
        e.majorAxis = QPointF(d.mx, d.my);
        e.ratio = d.ratio;
        e.startParam = d.angle1; // already radians
        e.endParam = d.angle2;
        append(std::move(e));
    }

    void addPolyline(const DL_PolylineData &d) override
    {
        // Stores the previous entity first, because m_open has room for only one and the
        // assignment below would overwrite it.
        closeOpen();
        // The name before the one that made the library report this entity.
        const bool light = m_previousName == "LWPOLYLINE";
        DxfEntity e = make(light ? DxfEntity::LwPolyline : DxfEntity::Polyline);
        e.flags = d.flags;
        // Held back without vertices; addVertex fills it until closeOpen stores it.
        m_open = std::move(e);
    }
    void addVertex(const DL_VertexData &d) override
    {
        // A vertex that arrives while no polyline is open is ignored.
        if (DxfEntity *polyline = openPart({DxfEntity::LwPolyline, DxfEntity::Polyline}, {d.x, d.y, d.bulge}))
            polyline->vertices.push_back({d.x, d.y, d.bulge});
    }

    void addSpline(const DL_SplineData &d) override
    {
        closeOpen();
        DxfEntity e = make(DxfEntity::Spline);
        e.degree = int(d.degree);
        e.flags = d.flags;
        m_open = std::move(e);
    }
    void addControlPoint(const DL_ControlPointData &d) override
    {
        if (DxfEntity *spline = openPart({DxfEntity::Spline}, {d.x, d.y, d.w})) {
            // Point and weight are added together, so weights[i] belongs to controlPoints[i] and
            // both lists keep the same length.
            spline->controlPoints.emplace_back(d.x, d.y);
            spline->weights.push_back(d.w);
        }
    }
    void addFitPoint(const DL_FitPointData &d) override
    {
        if (DxfEntity *spline = openPart({DxfEntity::Spline}, {d.x, d.y}))
            spline->fitPoints.emplace_back(d.x, d.y);
    }
    void addKnot(const DL_KnotData &d) override
    {
        if (DxfEntity *spline = openPart({DxfEntity::Spline}, {d.k}))
            spline->knots.push_back(d.k);
    }

    void addInsert(const DL_InsertData &d) override
    {
        if (!accept({d.ipx, d.ipy, d.sx, d.sy, d.angle, d.colSp, d.rowSp}))
            return;
        DxfEntity e = make(DxfEntity::Insert);
        e.name = text(d.name);
        e.basePoint = QPointF(d.ipx, d.ipy);
        e.scaleX = d.sx;
        e.scaleY = d.sy;
        // Converted as for arcs: 90 degrees become about 1.5708.
        e.angle = d.angle * DegToRad;
        e.colCount = d.cols;
        e.rowCount = d.rows;
        e.colSpace = d.colSp;
        e.rowSpace = d.rowSp;
        append(std::move(e));
    }

    void addTrace(const DL_TraceData &d) override { addCorners(DxfEntity::Trace, d.x, d.y); }
    void add3dFace(const DL_3dFaceData &d) override { addCorners(DxfEntity::Face3d, d.x, d.y); }
    void addSolid(const DL_SolidData &d) override { addCorners(DxfEntity::Solid, d.x, d.y); }

    void addMTextChunk(const std::string &chunk) override { m_mtextChunks += chunk; }
    void addMText(const DL_MTextData &d) override
    {
        // The chunks come before the final piece of the text. They are joined as raw bytes and
        // decoded once below, so a multi-byte character split between two chunks still decodes.
        const std::string whole = m_mtextChunks + d.text;
        // Cleared before the check, or the chunks of a rejected text would end up at the front of
        // the next one.
        m_mtextChunks.clear();
        if (!accept({d.ipx, d.ipy, d.height}))
            return;
        DxfEntity e = make(DxfEntity::MText);
        e.basePoint = QPointF(d.ipx, d.ipy);
        e.height = d.height;
        e.angle = d.angle;
        e.text = text(whole);
        append(std::move(e));
    }
    void addText(const DL_TextData &d) override
    {
        if (!accept({d.ipx, d.ipy, d.height}))
            return;
        DxfEntity e = make(DxfEntity::Text);
        e.basePoint = QPointF(d.ipx, d.ipy);
        e.height = d.height;
        e.angle = d.angle;
        e.text = text(d.text);
        append(std::move(e));
    }

    // The dimension kinds all reduce to the one point that addDimension keeps; the data specific
    // to each kind is unused.
    void addDimAlign(const DL_DimensionData &d, const DL_DimAlignedData &) override { addDimension(d); }
    void addDimLinear(const DL_DimensionData &d, const DL_DimLinearData &) override { addDimension(d); }
    void addDimRadial(const DL_DimensionData &d, const DL_DimRadialData &) override { addDimension(d); }
    void addDimDiametric(const DL_DimensionData &d, const DL_DimDiametricData &) override { addDimension(d); }
    void addDimAngular(const DL_DimensionData &d, const DL_DimAngular2LData &) override { addDimension(d); }
    void addDimAngular3P(const DL_DimensionData &d, const DL_DimAngular3PData &) override { addDimension(d); }
    void addDimOrdinate(const DL_DimensionData &d, const DL_DimOrdinateData &) override { addDimension(d); }

    void addLeader(const DL_LeaderData &) override
    {
        closeOpen();
        m_open = make(DxfEntity::Leader);
    }
    void addLeaderVertex(const DL_LeaderVertexData &d) override
    {
        // Unlike the parts that go through openPart, a non-finite leader vertex is only passed
        // over: the leader stays open with its other vertices and nothing is counted as skipped.
        if (m_open && m_open->kind == DxfEntity::Leader && finite({d.x, d.y}))
            m_open->vertices.push_back({d.x, d.y, 0.0});
    }
    void addHatch(const DL_HatchData &) override
    {
        closeOpen();
        // No callback here adds boundary data, so a hatch is stored as a bare entity that records
        // only its kind.
        m_open = make(DxfEntity::Hatch);
    }

    void addImage(const DL_ImageData &d) override
    {
        // An image is recorded twice: in images, where its path can be filled in later, and as an
        // entity that keeps its place in the drawing order. Both carry the same reference, as
        // image.ref and as the entity's name.
        closeOpen();
        dx_ifaceImg image;
        image.ref = bytes(d.ref);
        if (finite({d.ipx, d.ipy}))
            image.basePoint = QPointF(d.ipx, d.ipy);
        m_store.images.push_back(image);
        DxfEntity e = make(DxfEntity::Image);
        e.basePoint = image.basePoint;
        e.name = QString::fromLatin1(image.ref);
        append(std::move(e));
    }
    void linkImage(const DL_ImageDefData &d) override
    {
        const QByteArray handle = bytes(d.ref);
        // Goes through the whole list without stopping at a match, because several placed images
        // may share one definition. Images added after this call are not reached, so the
        // definition has to come after them.
        for (dx_ifaceImg &image : m_store.images) {
            if (image.ref == handle)
                image.path = bytes(d.file);
        }
    }

    // Closing twice does no harm: the second call finds m_open empty.
    void endEntity() override { closeOpen(); }
    void endSequence() override { closeOpen(); }

    // Called once the last group is in.
    void finish() { closeOpen(); }

    int skippedEntities() const { return m_skipped; }

private:
    QString text(const std::string &raw) const { return m_decoder.decode(bytes(raw)); }

    DxfEntity make(DxfEntity::Kind kind) const
    {
        DxfEntity e;
        e.kind = kind;
        return e;
    }

    // Non-finite numbers would travel into every later computation; the
    // entity is left out.
    bool accept(std::initializer_list<double> values)
    {
        if (finite(values))
            return true;
        // Counts entities, not bad numbers: each caller gives up the entity at the first failed
        // check.
        ++m_skipped;
        return false;
    }

    // The open entity a part belongs to, when it is of one of kinds; a part
    // with non-finite numbers drops the whole entity.
    DxfEntity *openPart(std::initializer_list<DxfEntity::Kind> kinds, std::initializer_list<double> values)
    {
        // After a drop m_open is empty, so the entity's later parts end here too. If the third of
        // five vertices is non-finite, the count rises by one and the last two are ignored. The
        // returned pointer is valid only until m_open is closed or reset.
        if (!m_open || std::find(kinds.begin(), kinds.end(), m_open->kind) == kinds.end())
            return nullptr;
        if (!accept(values)) {
            m_open.reset();
            return nullptr;
        }
        return &*m_open;
    }

    void addSimple(DxfEntity::Kind kind, std::initializer_list<double> values, std::initializer_list<QPointF> points)
    {
        if (!accept(values))
            return;
        DxfEntity e = make(kind);
        // points must hold at least one element; with only one, secPoint stays (0, 0).
        auto it = points.begin();
        e.basePoint = *it++;
        if (it != points.end())
            e.secPoint = *it;
        append(std::move(e));
    }

    // x and y must each hold four values. The corners are kept in the order given, without sorting
    // them into an outline.
    void addCorners(DxfEntity::Kind kind, const double *x, const double *y)
    {
        if (!accept({x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]}))
            return;
        DxfEntity e = make(kind);
        e.basePoint = QPointF(x[0], y[0]);
        e.secPoint = QPointF(x[1], y[1]);
        e.thirdPoint = QPointF(x[2], y[2]);
        e.fourPoint = QPointF(x[3], y[3]);
        append(std::move(e));
    }

    void addDimension(const DL_DimensionData &d)
    {
        if (!accept({d.dpx, d.dpy}))
            return;
        DxfEntity e = make(DxfEntity::Dimension);
        e.basePoint = QPointF(d.dpx, d.dpy);
        append(std::move(e));
    }

    void append(DxfEntity &&entity)
    {
        // Storing the open entity first keeps the file's order: a polyline followed by a line is
        // pushed before that line.
        closeOpen();
        m_current->ent.push_back(std::move(entity));
    }

    void closeOpen()
    {
        if (!m_open)
            return;
        DxfEntity entity = std::move(*m_open);
        // Needed because moving the value out leaves the optional engaged; without the reset the
        // emptied entity would be stored again at the next close.
        m_open.reset();
        m_current->ent.push_back(std::move(entity));
    }

    dx_ifaceData &m_store;
    // Points either at mBlock or at the last element of m_store.blocks; not owned.
    dx_ifaceBlock *m_current;
    DxfTextDecoder m_decoder;
    // At most one entity is still waiting for parts, and it counts as stored only after closeOpen.
    std::optional<DxfEntity> m_open;
    std::string m_mtextChunks;
    std::string m_lastName;
    std::string m_previousName;
    // True from the group that ends a BLOCK definition until addBlock or endSection has dealt with
    // it.
    bool m_blockReported = false;
    int m_skipped = 0;
};

} // namespace

bool DxfLibReader::read(const DxfGroupReader &groups, dx_ifaceData &store, QString *error, int *skipped,
                        GenerationFeedback *feedback)
{
    // Rebuilds the text from the bounded groups, so the library sees the corrected counts and cut
    // values and not the bytes of the file. A value cannot hold a line feed, because the group
    // reader splits at them, so two lines per group stay two lines.
    std::string text;
    for (const DxfGroup &group : groups.groups()) {
        text += std::to_string(group.code);
        text += '\n';
        text += group.value;
        text += '\n';
    }
    std::istringstream stream(text);
    DxfCollector collector(store);
    try {
        DL_Dxf dxf;
        // An empty read puts the library's state at the start of a file;
        // then it is fed one group at a time so that each group's code and
        // value reach the collector first, as the library's file reader does.
        std::istringstream empty;
        dxf.in(empty, &collector);
        const qsizetype count = qsizetype(groups.groups().size());
        qsizetype index = 0;
        for (const DxfGroup &group : groups.groups()) {
            // A stop returns false without touching *error or *skipped, and what was collected so
            // far remains in the store.
            if (stopRequestedAt(feedback, index))
                return false;
            // This stage covers 20 up to just under 60 of the progress: halfway through the groups
            // gives 20 + 20 = 40. count cannot be 0 inside the loop.
            if (feedback && index % FeedbackPollInterval == 0)
                feedback->setProgress(20 + int(40 * index / count));
            ++index;
            // Must come before readDxfGroups, which may report the previous entity at once;
            // addPolyline and endSection depend on the names being shifted by then. The loop and
            // the stream advance by one group each, so they stay in step.
            collector.processCodeValuePair(unsigned(group.code), std::string(group.value));
            dxf.readDxfGroups(stream, &collector);
        }
        // Stores an entity left open when the groups run out, as can happen in a drawing that
        // breaks off.
        collector.finish();
    } catch (const std::exception &e) {
        if (error)
            *error = DxfLibTexts::tr("DXF 读取库无法读取该图纸：%1").arg(QString::fromLocal8Bit(e.what()));
        return false;
    }
    if (collector.skippedEntities() > 0)
        qDebug() << "[DxfLibReader::read] entities with non-finite numbers left out:" << collector.skippedEntities();
    if (skipped)
        *skipped = collector.skippedEntities();
    return true;
}

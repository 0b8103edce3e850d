#include "imported/dx_iface.h"

#include "GenerationFeedback.h"

#include "UnitHelpers.h"
#include "canvas/items/ItemXml.h"
#include "imported/DxfBSpline.h"
#include "imported/DxfGroupReader.h"
#include "imported/DxfLibReader.h"
#include "imported/DxfWelder.h"
#include "imported/dx_ifaceData.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The reasons a drawing is refused reach the operator's message box.
struct DxfIfaceTexts
{
    Q_DECLARE_TR_FUNCTIONS(dx_iface)
public:
    static QString dwgRefused() { return tr("本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入"); }
};

constexpr double RadToDeg = 180.0 / M_PI;

// Nested inserts deeper than this are not followed, and one drawing draws at
// most this many entities through inserts: blocks that insert each other
// several times grow the count exponentially.
constexpr int MaxInsertDepth = 64;
constexpr qint64 MaxInsertedEntities = 2'000'000;

QPointF toScene(const QPointF &p)
{
    return QPointF(toSceneUnit(p.x()), toSceneUnit(p.y()));
}

bool coincide(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 0.001 && std::abs(a.y() - b.y()) < 0.001;
}

// Start of the path's last subpath; the current position when there is none.
QPointF subpathStart(const QPainterPath &path)
{
    for (int i = path.elementCount() - 1; i >= 0; --i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            return QPointF(element.x, element.y);
    }
    return path.currentPosition();
}

// Arc sweep of an ARC entity: from start to end counter-clockwise, through
// 360 degrees when the end angle is below the start. Angles a turn or more
// apart sweep what is left of the last turn (a whole turn when nothing is),
// so that a far-off angle cannot ask for millions of segments.
double arcSweep(double a0, double a1)
{
    if (a1 < a0)
        a1 += 2.0 * M_PI;
    double sweep = a1 - a0;
    if (sweep > 2.0 * M_PI) {
        sweep = std::fmod(sweep, 2.0 * M_PI);
        if (sweep == 0.0)
            sweep = 2.0 * M_PI;
    }
    return sweep;
}

QFont textFont(double height)
{
    QFont font;
    // Point sizes are whole numbers; a size below 1 would be refused and a
    // huge one would only stall the glyph outlines.
    font.setPointSize(int(std::clamp(toSceneUnit(height), 1.0, 100000.0)));
    return font;
}

} // namespace

dx_iface::dx_iface() = default;
dx_iface::~dx_iface() = default;

void dx_iface::setData(std::unique_ptr<dx_ifaceData> data)
{
    cData = std::move(data);
}

bool dx_iface::fail(const QString &path, const QString &reason)
{
    m_lastError = reason;
    qDebug().noquote() << "[dx_iface::readDrawing]" << reason + QLatin1String(":") << path;
    return false;
}

bool dx_iface::readDrawing(const QString &path, QPainterPath &out, GenerationFeedback *feedback)
{
    m_lastError.clear();
    m_leftOutNonFinite = 0;
    m_leftOutBeyondExtent = 0;
    m_unread = {};
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = (dot < 0 ? path : path.mid(dot + 1)).toUpper();
    cData = std::make_unique<dx_ifaceData>();

    // Debian has no DWG reader; binary drawings are turned into ASCII groups
    // for the DXF library, which reads ASCII only.
    if (suffix == QLatin1String("DWG"))
        return fail(path, DxfIfaceTexts::dwgRefused());
    if (suffix != QLatin1String("DXF"))
        return fail(path, DxfIfaceTexts::tr("不是 DXF 图纸"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(path, DxfIfaceTexts::tr("无法打开图纸文件"));
    if (file.size() > DxfGroupReader::MaxFileBytes)
        return fail(path, DxfIfaceTexts::tr("图纸文件大于 %1 字节").arg(DxfGroupReader::MaxFileBytes));
    const QByteArray bytes = file.readAll();
    // Reading the groups, then handing them to the library, then welding
    // the entities: about a third of the time each.
    if (feedback)
        feedback->setProgress(5);
    if (stopRequested(feedback))
        return false;

    switch (DxfGroupReader::detect(bytes.left(4096))) {
    case DxfGroupReader::Format::Dwg: return fail(path, DxfIfaceTexts::dwgRefused());
    case DxfGroupReader::Format::Empty: return fail(path, DxfIfaceTexts::tr("图纸文件为空"));
    case DxfGroupReader::Format::Unknown: return fail(path, DxfIfaceTexts::tr("不是 DXF 图纸"));
    case DxfGroupReader::Format::Ascii:
    case DxfGroupReader::Format::Binary:
        break;
    }

    DxfGroupReader groups;
    const bool whole = groups.parse(bytes);
    if (feedback)
        feedback->setProgress(20);
    if (stopRequested(feedback))
        return false;
    if (groups.binary())
        qDebug().noquote() << "[dx_iface::readDrawing] binary drawing:" << path;
    if (groups.droppedEntities() > 0)
        qDebug().noquote() << "[dx_iface::readDrawing] entities with non-finite numbers left out:"
                           << groups.droppedEntities();
    if (groups.cutValues() > 0)
        qDebug().noquote() << "[dx_iface::readDrawing] values longer than" << DxfGroupReader::MaxValueBytes
                           << "bytes cut:" << groups.cutValues();
    // What arrived before a cut stays in the store, but a partial drawing
    // is not drawn.
    QString libraryError;
    int skipped = 0;
    const bool read = DxfLibReader::read(groups, *cData, &libraryError, &skipped, feedback);
    if (stopRequested(feedback))
        return false;
    m_leftOutNonFinite = groups.droppedEntities() + skipped;
    if (!whole)
        return fail(path, groups.error());
    if (!read)
        return fail(path, libraryError);

    bool anyEntity = !cData->mBlock.ent.empty();
    for (const dx_ifaceBlock &block : cData->blocks)
        anyEntity = anyEntity || !block.ent.empty();
    if (!anyEntity)
        return fail(path, DxfIfaceTexts::tr("图纸中没有图形"));

    // Welded into a path of its own: a cancelled read leaves out as it was.
    QPainterPath drawing;
    addWeldedContours(cData->mBlock.ent, drawing, feedback);
    if (stopRequested(feedback))
        return false;
    out.addPath(drawing);
    // What the caller makes of the outline takes the rest.
    if (feedback)
        feedback->setProgress(90);
    return true;
}

void dx_iface::addWeldedContours(const std::vector<DxfEntity> &entities, QPainterPath &out,
                                 GenerationFeedback *feedback)
{
    const int nonFiniteBefore = m_leftOutNonFinite;
    weldContours(entities, out, feedback);
    if (m_leftOutNonFinite > nonFiniteBefore)
        qWarning() << "DXF: outlines with coordinates out of range are left out:"
                   << m_leftOutNonFinite - nonFiniteBefore;
}

dx_iface::OutlineFit dx_iface::fitOf(const QPolygonF &points)
{
    OutlineFit fit = OutlineFit::Within;
    for (const QPointF &p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return OutlineFit::NotFinite;
        if (std::abs(p.x()) > ItemXml::extentLimit || std::abs(p.y()) > ItemXml::extentLimit)
            fit = OutlineFit::Beyond;
    }
    return fit;
}

// Control points count as well: a curve stays inside their hull.
dx_iface::OutlineFit dx_iface::fitOf(const QPainterPath &path)
{
    QPolygonF points;
    points.reserve(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i).x, path.elementAt(i).y);
    return fitOf(points);
}

// A painter path passes over points it cannot hold in silence (a circle
// whose radius overflows to infinity adds nothing): the numbers the entity
// was drawn from are judged too, so that such an entity counts as left out
// rather than vanishing.
dx_iface::OutlineFit dx_iface::fitOf(const DxfEntity &e, const QPainterPath &drawn)
{
    const auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    bool numbers = finite(e.basePoint) && finite(e.secPoint) && finite(e.thirdPoint) && finite(e.fourPoint)
                   && finite(e.majorAxis) && std::isfinite(e.radius) && std::isfinite(e.ratio)
                   && std::isfinite(e.scaleX) && std::isfinite(e.scaleY) && std::isfinite(e.angle);
    for (const DxfVertex &v : e.vertices)
        numbers = numbers && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.bulge);
    if (!numbers)
        return OutlineFit::NotFinite;
    if (e.kind == DxfEntity::Circle) {
        // The corners of the circle's square, as the path would have them.
        const double side = toSceneUnit(2 * e.radius);
        const QPointF corner(toSceneUnit(e.basePoint.x() - e.radius), toSceneUnit(e.basePoint.y() - e.radius));
        const OutlineFit square = fitOf(QPolygonF{corner, corner + QPointF(side, side)});
        if (square != OutlineFit::Within)
            return square;
    }
    return fitOf(drawn);
}

// Each entity is judged on its own, before it can be welded to a neighbour
// or joined to the lines before it: a far-off entity must not take the
// good ones it touches with it.
bool dx_iface::admit(OutlineFit fit)
{
    switch (fit) {
    case OutlineFit::Within: return true;
    case OutlineFit::Beyond: ++m_leftOutBeyondExtent; return false;
    case OutlineFit::NotFinite: ++m_leftOutNonFinite; return false;
    }
    return false;
}

bool dx_iface::passOver(const DxfEntity &e)
{
    ImportLeftOut::Kind kind;
    switch (e.kind) {
    case DxfEntity::Point: kind = ImportLeftOut::Point; break;
    case DxfEntity::Hatch: kind = ImportLeftOut::Hatch; break;
    case DxfEntity::Ray: kind = ImportLeftOut::Ray; break;
    case DxfEntity::XLine: kind = ImportLeftOut::ConstructionLine; break;
    case DxfEntity::Trace: kind = ImportLeftOut::Trace; break;
    case DxfEntity::Face3d: kind = ImportLeftOut::Face3d; break;
    case DxfEntity::Dimension: kind = ImportLeftOut::Dimension; break;
    case DxfEntity::Leader: kind = ImportLeftOut::Leader; break;
    case DxfEntity::Image: kind = ImportLeftOut::Image; break;
    default: return false;
    }
    ++m_unread[kind];
    // Images and leaders are still logged where they are met.
    if (e.kind == DxfEntity::Image || e.kind == DxfEntity::Leader) {
        QPainterPath nothing;
        entityToPath(e, nothing);
    }
    return true;
}

void dx_iface::weldContours(const std::vector<DxfEntity> &entities, QPainterPath &out, GenerationFeedback *feedback)
{
    m_insertedEntities = 0;
    std::vector<QPolygonF> contours;
    const qsizetype count = qsizetype(entities.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (stopRequestedAt(feedback, i))
            return;
        if (feedback && i % FeedbackPollInterval == 0)
            feedback->setProgress(60 + int(25 * i / count));
        const DxfEntity &e = entities[size_t(i)];
        QPolygonF contour;
        switch (e.kind) {
        case DxfEntity::Line: {
            if (std::hypot(e.secPoint.x() - e.basePoint.x(), e.secPoint.y() - e.basePoint.y()) <= 1e-9)
                continue;
            contour << toScene(e.basePoint) << toScene(e.secPoint);
            break;
        }
        case DxfEntity::Arc: {
            const double sweep = arcSweep(e.startAngle, e.endAngle);
            if (!(sweep > 0.0))
                continue;
            // Whole degrees, with the rounding noise of the radian round trip
            // taken off.
            const int n = int(std::clamp(std::ceil(sweep * RadToDeg - 1e-9), 4.0, 360.0));
            contour.reserve(n + 1);
            for (int j = 0; j <= n; ++j) {
                const double a = e.startAngle + j * sweep / n;
                contour << toScene(e.basePoint + e.radius * QPointF(std::cos(a), std::sin(a)));
            }
            break;
        }
        case DxfEntity::Spline: {
            contour = splineOutline(e);
            // Bit value 1 marks a closed spline, 2 a periodic one.
            if (e.flags & 3) {
                if (contour.size() < 2)
                    continue;
                if (contour.first() != contour.last())
                    contour << contour.first();
            }
            break;
        }
        default: {
            if (passOver(e))
                continue;
            QPainterPath drawn;
            entityToPath(e, drawn);
            if (admit(fitOf(e, drawn)))
                out.addPath(drawn);
            continue;
        }
        }
        if (contour.size() >= 2 && admit(fitOf(contour)))
            contours.push_back(std::move(contour));
    }
    if (contours.empty())
        return;
    DxfWelder welder(std::move(contours));
    welder.weld(out);
}

void dx_iface::entityToPath(const DxfEntity &e, QPainterPath &path)
{
    switch (e.kind) {
    case DxfEntity::Arc: {
        const QRectF square(toSceneUnit(e.basePoint.x() - e.radius), toSceneUnit(e.basePoint.y() - e.radius),
                            toSceneUnit(2 * e.radius), toSceneUnit(2 * e.radius));
        double d0 = std::fmod(e.startAngle * RadToDeg, 360.0);
        if (d0 < 0.0)
            d0 += 360.0;
        const double sweep = arcSweep(e.startAngle, e.endAngle) * RadToDeg;
        // The path's angles turn the other way round than the drawing's.
        if (d0 != 0.0)
            d0 = 360.0 - d0;
        path.arcMoveTo(square, d0);
        path.arcTo(square, d0, -e.isccw * sweep);
        break;
    }
    case DxfEntity::Circle:
        path.addEllipse(QRectF(toSceneUnit(e.basePoint.x() - e.radius), toSceneUnit(e.basePoint.y() - e.radius),
                               toSceneUnit(2 * e.radius), toSceneUnit(2 * e.radius)));
        break;
    case DxfEntity::Ellipse:
        ellipseToPath(e, path);
        break;
    case DxfEntity::Image:
        qDebug() << "e->eType" << "DRW::IMAGE";
        break;
    case DxfEntity::Insert:
        insertToPath(e, path);
        break;
    case DxfEntity::Leader:
        qDebug() << "e->eType" << "DRW::LEADER";
        break;
    case DxfEntity::Line:
        lineToPath(e, path);
        break;
    case DxfEntity::LwPolyline:
        lwPolylineToPath(e, path);
        break;
    case DxfEntity::MText:
        mtextToPath(e, path);
        break;
    case DxfEntity::Polyline:
        polylineToPath(e, path);
        break;
    case DxfEntity::Solid:
        path.moveTo(toScene(e.basePoint));
        path.lineTo(toScene(e.secPoint));
        path.lineTo(toScene(e.fourPoint));
        path.lineTo(toScene(e.thirdPoint));
        path.closeSubpath();
        break;
    case DxfEntity::Spline:
        splineToPath(e, path);
        break;
    case DxfEntity::Text:
        textToPath(e, path);
        break;
    default:
        break;
    }
}

void dx_iface::lineToPath(const DxfEntity &e, QPainterPath &path)
{
    const QPointF p1 = toScene(e.basePoint);
    const QPointF p2 = toScene(e.secPoint);
    if (path.elementCount() > 0) {
        const QPointF current = path.currentPosition();
        const QPointF start = subpathStart(path);
        if (coincide(p1, current)) {
            path.lineTo(p2);
            if (coincide(p2, start))
                path.closeSubpath();
            return;
        }
        if (coincide(p2, current)) {
            path.lineTo(p1);
            if (coincide(p1, start))
                path.closeSubpath();
            return;
        }
    }
    path.moveTo(p1);
    path.lineTo(p2);
}

void dx_iface::insertToPath(const DxfEntity &e, QPainterPath &path)
{
    if (!cData)
        return;
    if (m_insertDepth >= MaxInsertDepth) {
        qDebug().noquote() << "[dx_iface::insertToPath] inserts nested deeper than" << MaxInsertDepth << "not drawn";
        return;
    }
    if (m_blocksInProgress.contains(e.name)) {
        qDebug().noquote() << "[dx_iface::insertToPath] block inserts itself, not entered again:" << e.name;
        return;
    }

    // Insert rotations turn counter-clockwise like every drawing angle.
    QTransform transform;
    transform.translate(toSceneUnit(e.basePoint.x()), toSceneUnit(e.basePoint.y()));
    transform.rotate(e.angle * RadToDeg);
    transform.scale(e.scaleX, e.scaleY);

    m_blocksInProgress.insert(e.name);
    ++m_insertDepth;
    for (const dx_ifaceBlock &block : cData->blocks) {
        if (block.name != e.name)
            continue;
        QTransform placed = transform;
        placed.translate(-toSceneUnit(block.basePoint.x()), -toSceneUnit(block.basePoint.y()));
        QPainterPath blockPath;
        for (const DxfEntity &child : block.ent) {
            if (++m_insertedEntities > MaxInsertedEntities) {
                if (m_insertedEntities == MaxInsertedEntities + 1)
                    qDebug().noquote() << "[dx_iface::insertToPath] more than" << MaxInsertedEntities
                                       << "entities through inserts, the rest not drawn";
                break;
            }
            if (child.kind == DxfEntity::Line) {
                // Lines join the block's path end to end: judged by their
                // own ends, they join only the lines that stay.
                const QPolygonF ends{toScene(child.basePoint), toScene(child.secPoint)};
                if (admit(fitOf(placed.map(ends))))
                    lineToPath(child, blockPath);
                continue;
            }
            if (passOver(child))
                continue;
            QPainterPath drawn;
            entityToPath(child, drawn);
            if (admit(fitOf(child, placed.map(drawn))))
                blockPath.addPath(drawn);
        }
        path.addPath(placed.map(blockPath));
    }
    --m_insertDepth;
    m_blocksInProgress.remove(e.name);
}

void dx_iface::ellipseToPath(const DxfEntity &e, QPainterPath &path)
{
    // 128 parts per full turn; an elliptical arc over its parameter range.
    double t0 = e.startParam;
    double t1 = e.endParam;
    if (t1 <= t0)
        t1 += 2.0 * M_PI;
    const double sweep = std::min(t1 - t0, 2.0 * M_PI);
    const bool full = sweep >= 2.0 * M_PI - 1e-9;
    const int parts = std::max(1, int(std::ceil(128.0 * sweep / (2.0 * M_PI) - 1e-9)));
    const QPointF major = e.majorAxis;
    const QPointF minor(-major.y() * e.ratio, major.x() * e.ratio);
    QPolygonF polygon;
    const int count = full ? parts : parts + 1;
    for (int j = 0; j < count; ++j) {
        const double t = t0 + sweep * j / parts;
        polygon << toScene(e.basePoint + major * std::cos(t) + minor * std::sin(t));
    }
    if (full) {
        path.addPolygon(polygon);
        path.closeSubpath();
    } else {
        // An open arc stays open: closing it would draw a chord that is
        // not in the drawing.
        path.moveTo(polygon.first());
        for (int j = 1; j < polygon.size(); ++j)
            path.lineTo(polygon[j]);
    }
}

void dx_iface::lwPolylineToPath(const DxfEntity &e, QPainterPath &path)
{
    bulgePolylineToPath(e, path, true);
}

void dx_iface::polylineToPath(const DxfEntity &e, QPainterPath &path)
{
    bulgePolylineToPath(e, path, false);
}

// Both polyline kinds: straight segments and bulge arcs in drawing units,
// scaled to scene units at the end. They differ in chord counts and in what
// they log.
void dx_iface::bulgePolylineToPath(const DxfEntity &e, QPainterPath &path, bool light)
{
    const std::vector<DxfVertex> &v = e.vertices;
    if (v.empty()) {
        qDebug().noquote() << QStringLiteral("警告: 多段线顶点列表为空");
        return;
    }
    const bool closed = e.flags & 1;
    const size_t n = v.size();
    QPainterPath sub;
    sub.moveTo(v[0].x, v[0].y);
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % n;
        const QPointF p(v[i].x, v[i].y);
        const QPointF q(v[j].x, v[j].y);
        const double b = v[i].bulge;
        const double chord = std::hypot(q.x() - p.x(), q.y() - p.y());
        if (chord < 1e-6) {
            if (!light)
                qDebug().noquote() << QStringLiteral("顶点重合跳过:") << i << QStringLiteral("到") << j;
            continue;
        }
        if (std::abs(b) < 1e-6) {
            sub.lineTo(q);
            continue;
        }
        const double h = chord / 2.0 * std::abs(b);
        const double radius = chord * chord / (8.0 * h) + h / 2.0;
        const double included = 4.0 * std::atan(b);
        const bool tiny = light ? std::abs(included) < 1e-5 : std::abs(included * RadToDeg) < 0.01;
        if (radius > 1e6 || tiny) {
            sub.lineTo(q);
            continue;
        }
        // The centre lies left of P->Q for a counter-clockwise (positive)
        // bulge, right for a negative one.
        const QPointF mid = (p + q) / 2.0;
        const QPointF dir = (q - p) / chord;
        const QPointF left(-dir.y(), dir.x());
        const QPointF centre = mid + left * ((b > 0 ? 1.0 : -1.0) * (radius - h));
        const double start = std::atan2(p.y() - centre.y(), p.x() - centre.x());
        const int chords = std::max(light ? 8 : 12, int(std::abs(included * RadToDeg) / 5.0));
        for (int k = 1; k <= chords; ++k) {
            const double a = start + included * k / chords;
            QPointF point = centre + radius * QPointF(std::cos(a), std::sin(a));
            if (!light && k == chords) {
                const double error = std::hypot(point.x() - q.x(), point.y() - q.y());
                if (error > 0.001) {
                    qDebug().noquote() << QStringLiteral("圆弧终点误差:") << error << QStringLiteral("，强制修正");
                    point = q;
                }
            }
            sub.lineTo(point);
        }
        if (light && sub.currentPosition() != q)
            sub.lineTo(q);
    }
    if (closed)
        sub.closeSubpath();
    const double scale = toSceneUnit(1.0);
    path.addPath(QTransform::fromScale(scale, scale).map(sub));
}

void dx_iface::splineToPath(const DxfEntity &e, QPainterPath &path)
{
    const QPolygonF points = splineOutline(e);
    if (points.isEmpty())
        return;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    // Bit value 1 marks a closed spline, 2 a periodic one.
    if (e.flags & 3)
        path.closeSubpath();
}

void dx_iface::textToPath(const DxfEntity &e, QPainterPath &path)
{
    if (e.text.contains(QLatin1String("!GENTITLE")))
        return;
    QPainterPath glyphs;
    glyphs.addText(QPointF(0, 0), textFont(e.height), e.text);
    // Glyphs come with Y down; the drawing has Y up.
    QTransform transform;
    transform.translate(toSceneUnit(e.basePoint.x()), toSceneUnit(e.basePoint.y()));
    transform.scale(1, -1);
    path.addPath(transform.map(glyphs));
}

void dx_iface::mtextToPath(const DxfEntity &e, QPainterPath &path)
{
    QString text = cleanMText(e.text);
    static const QRegularExpression alignment(QStringLiteral("^\\\\A[012];"));
    if (alignment.match(text).hasMatch())
        text.remove(0, 4);
    const QFont font = textFont(e.height);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QPainterPath line;
        line.addText(QPointF(0, toSceneUnit(e.height + 4) * i), font, lines[i]);
        const double h = line.boundingRect().height();
        QTransform transform;
        transform.translate(toSceneUnit(e.basePoint.x()), toSceneUnit(e.basePoint.y()) - h);
        transform.scale(1, -1);
        path.addPath(transform.map(line));
    }
}

QString dx_iface::cleanMText(const QString &text)
{
    auto startsWithCode = [](const QString &s) {
        return s.size() >= 2 && s[0] == u'\\' && (s[1] == u'f' || s[1] == u'H' || s[1] == u'C');
    };
    QString result;
    qsizetype copied = 0;
    qsizetype scan = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), scan);
        // A "{" among the last two characters opens no group.
        if (open < 0 || open + 2 >= text.size())
            break;
        if (!startsWithCode(text.mid(open + 1, 2))) {
            scan = open + 1;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        result += text.mid(copied, open - copied);
        QString inner = text.mid(open + 1, close - open - 1);
        while (startsWithCode(inner)) {
            const qsizetype semicolon = inner.indexOf(QLatin1Char(';'));
            if (semicolon < 0)
                break; // a code without its end: the rest is kept as text
            inner.remove(0, semicolon + 1);
        }
        result += inner;
        copied = close + 1;
        scan = copied;
    }
    result += text.mid(copied);

    result.replace(QLatin1String("\\P"), QLatin1String("\n"));
    result.replace(QLatin1String("\\~"), QLatin1String(" "));
    result.replace(QLatin1String("^I"), QLatin1String("    "));
    static const QRegularExpression diameter(QStringLiteral("%%[cC]"));
    static const QRegularExpression degree(QStringLiteral("%%[dD]"));
    static const QRegularExpression plusMinus(QStringLiteral("%%[pP]"));
    result.replace(diameter, QString(QChar(0x2300)));
    result.replace(degree, QString(QChar(0x00B0)));
    result.replace(plusMinus, QString(QChar(0x00B1)));
    return result;
}

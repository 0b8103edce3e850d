#pragma once

#include "QuarvelGlobal.h"
#include "imported/DxfEntity.h"
#include "imported/ImportLeftOut.h"

#include <QPainterPath>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class GenerationFeedback;
struct dx_ifaceData;

// Reads a DXF drawing and turns it into one outline, in scene units with the
// drawing's Y axis up (the shape mirrors it once). Loose lines, arcs and
// splines of the model space are welded into continuous contours; every
// other entity is converted on its own, inserts with their blocks.
//
// Each read gives the adapter a new store of what the drawing holds; the
// store stays until the next read. Only ASCII DXF is read: DWG and binary
// DXF are refused with a reason.
class QUARVEL_EXPORT dx_iface
{
public:
    dx_iface();
    ~dx_iface();
    dx_iface(const dx_iface &) = delete;
    dx_iface &operator=(const dx_iface &) = delete;

    // Reads path (suffix "dxf" in any case) and appends its outline to out.
    // False, with out untouched and the reason in lastError(), when the file
    // is not a readable ASCII DXF drawing, is cut off or holds no entities,
    // or when feedback was cancelled (no reason then). feedback, when
    // given, hears the read's progress.
    bool readDrawing(const QString &path, QPainterPath &out, GenerationFeedback *feedback = nullptr);

    // The store of the latest read; null before the first.
    const dx_ifaceData *data() const { return cData.get(); }
    QString lastError() const { return m_lastError; }
    // Entities of the latest read left out for a number that is not finite
    // (as read, or after conversion to scene units).
    int leftOutNonFinite() const { return m_leftOutNonFinite; }
    // Entities of the latest read left out for reaching beyond the
    // coordinates the canvas can fill and mark (ItemXml::extentLimit).
    int leftOutBeyondExtent() const { return m_leftOutBeyondExtent; }
    // Entities of the latest read that draw nothing (points, hatches, rays,
    // construction lines, traces, 3D faces, dimensions, leaders, images),
    // by kind; those placed through inserts count once per placement.
    const std::array<int, ImportLeftOut::KindCount> &leftOutUnread() const { return m_unread; }

    // Appends the outline of one entity to path.
    void entityToPath(const DxfEntity &e, QPainterPath &path);
    void lineToPath(const DxfEntity &e, QPainterPath &path);
    void insertToPath(const DxfEntity &e, QPainterPath &path);
    void ellipseToPath(const DxfEntity &e, QPainterPath &path);
    void lwPolylineToPath(const DxfEntity &e, QPainterPath &path);
    void polylineToPath(const DxfEntity &e, QPainterPath &path);
    void splineToPath(const DxfEntity &e, QPainterPath &path);
    void textToPath(const DxfEntity &e, QPainterPath &path);
    void mtextToPath(const DxfEntity &e, QPainterPath &path);

    // Plain text of a multi-line text's formatted string.
    static QString cleanMText(const QString &text);

    // Stores used without a file (tests build drawings in memory).
    void setData(std::unique_ptr<dx_ifaceData> data);

    // Welds the loose lines, arcs and splines of entities and converts the
    // rest; appends both to out. An entity whose outline is not finite or
    // reaches beyond the canvas's coordinates is left out on its own, and
    // counted, before anything is welded.
    void addWeldedContours(const std::vector<DxfEntity> &entities, QPainterPath &out,
                           GenerationFeedback *feedback = nullptr);

private:
    void weldContours(const std::vector<DxfEntity> &entities, QPainterPath &out, GenerationFeedback *feedback);
    // Where one entity's outline falls against the canvas's coordinates;
    // admit counts what it refuses by cause and tells whether to keep it.
    enum class OutlineFit { Within, Beyond, NotFinite };
    static OutlineFit fitOf(const QPolygonF &points);
    static OutlineFit fitOf(const QPainterPath &path);
    static OutlineFit fitOf(const DxfEntity &e, const QPainterPath &drawn);
    bool admit(OutlineFit fit);
    // Counts an entity of a kind that draws nothing, and tells whether it is one.
    bool passOver(const DxfEntity &e);
    bool fail(const QString &path, const QString &reason);
    void bulgePolylineToPath(const DxfEntity &e, QPainterPath &path, bool light);

    std::unique_ptr<dx_ifaceData> cData;
    QString m_lastError;
    int m_leftOutNonFinite = 0;
    int m_leftOutBeyondExtent = 0;
    std::array<int, ImportLeftOut::KindCount> m_unread{};
    // Blocks being drawn, so that a block inserting itself ends.
    QSet<QString> m_blocksInProgress;
    int m_insertDepth = 0;
    qint64 m_insertedEntities = 0;
};

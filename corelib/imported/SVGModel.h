#pragma once

#include "QuarvelGlobal.h"
#include "imported/ImportLeftOut.h"

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

// Turns an SVG file into polygons in pixels at 96 per inch, Y down, after the
// outer svg element's width, height, view box and preserveAspectRatio and
// every transform. Qt Svg parses and paints the document into a recording
// device, after SvgFlattener has put into its plain form what Qt Svg would
// read otherwise than the format means (nested svg elements, units,
// percentages, radii).
class GenerationFeedback;

class QUARVEL_EXPORT SVGModel : public QObject
{
    Q_OBJECT
public:
    // Bounds on outside input: larger files are refused unread, and the
    // polygons of one file stop growing past maxPoints.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
    static constexpr qsizetype maxPoints = 20'000'000;

    explicit SVGModel(QObject *parent = nullptr);

    // Drops what was loaded before; false, with the reason logged, when the
    // file cannot be read or parsed. feedback hears the progress and may
    // cancel the load, which then holds nothing.
    bool loadFile(const QString &filePath, GenerationFeedback *feedback = nullptr);
    // The same on a document's bytes; false, unlogged, when Qt Svg refuses it.
    bool loadData(const QByteArray &data, GenerationFeedback *feedback = nullptr);
    // Why the last load failed, or what it passed over: after an XML error
    // or elements nested too deep the part before is still loaded, and this
    // says why the document was not read whole. In the operator's language;
    // empty after a whole document.
    QString lastError() const { return m_error; }
    // The texts, pictures and uses the last load left out, which give no outline.
    ImportLeftOut leftOut() const { return m_leftOut; }
    // Every painted sub-path sampled as cubic segments (31 points each, a
    // straight segment being a cubic with its control points at the thirds)
    // and thinned at 0.01 pixel; a closed path ends on its start. feedback
    // is polled as the paths are sampled; cancelled, the list is empty.
    QList<QPolygonF> getPolygons(GenerationFeedback *feedback = nullptr) const;

private:
    QList<QPainterPath> m_paths;
    QString m_error;
    ImportLeftOut m_leftOut;
};

// The document in the plain form SvgFlattener makes of it, texts kept: every
// svg element after the document's first a group placed by its viewport and
// view box. Reading stops at the first XML error, keeping what came before,
// with every open element closed.
QUARVEL_EXPORT QString flattenNestedSVGs(const QString &document);

#pragma once

#include "canvas/items/ItemRecords.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QPolygonF>
#include <QString>

class GenerationFeedback;

// The fill of one shape as GraphicsBaseShape::generateFill makes it, held
// apart from the shape, so that a long fill can be made on a worker thread
// and handed to the shape afterwards: what it is made from, and what it
// gives.
struct ShapeFill
{
    // Made from: the freshly baked marking polygons, of which the first
    // cellPolygons are code bars or modules; the fill settings in list
    // order; the work area's side in scene units.
    QList<QPolygonF> polygons;
    qsizetype cellPolygons = 0;
    QList<fillParam> params;
    int areaUnits = 0;

    // Gives: the marking polygons (a ring fill's rings replace the
    // outline), the hatch points, the indent outlines and the runs of the
    // hatch: (first hatch point, position of the setting) of each.
    QList<QPolygonF> markPolygons;
    QList<QPointF> fillPoints;
    QList<QPolygonF> indentOutlines;
    QList<QPair<int, int>> runs;
    // The settings left out, by position, with the reason, and the
    // positions of settings whose spacing makes no line.
    QList<QPair<int, QString>> leftOut;
    QList<int> withoutSpacing;
    // False until make has run to its end.
    bool made = false;

    // Makes the fill; a cancel of feedback is heard within a setting, and
    // leaves made false. Any thread: it touches nothing but this record.
    void make(GenerationFeedback *feedback = nullptr);
    // Whether the fill was made from exactly these (coordinates compared
    // bit for bit), so that it stands for the one generateFill would make.
    bool madeFrom(const QList<QPolygonF> &from, qsizetype cells, const QList<fillParam> &settings, int units) const;
    // The layer key of each run of the hatch, by its first hatch point, for
    // a shape on itemLayer: the layer changes without a new fill.
    QMap<int, QString> subPathLayers(const QString &itemLayer) const;
};

#pragma once

#include "markdata/MarkItemView.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

class DataGeneration;
class QGraphicsItem;

// One mark or preview request, taken whole on the user-interface thread:
// the items are copied into generator views when the request is made, so a
// run never reads a canvas item, and an item edited or deleted while the
// request waits or runs changes nothing in its output.
struct GenerationJob
{
    enum Kind { MarkData, MarkProject, PreviewData, PreviewProject };

    Kind kind = MarkData;
    int mode = 0; // already mapped
    double diam = 0.0;
    int cycle = 1;
    bool outline = false;
    int fieldSize = 100; // mm
    QList<MarkItemView> views;
    // The canvas items behind the views, for the power words the run
    // computes; an item deleted meanwhile is simply not written.
    QList<QPointer<QObject>> items;

    bool isMark() const { return kind == MarkData || kind == MarkProject; }

    // The views and item handles of a collected item list.
    void takeItems(const QList<QGraphicsItem *> &collected);
    // The handles that still point at items, null for those gone.
    QList<QGraphicsItem *> liveItems() const;
};

// What a run delivers. Only a done run carries bytes and views; a failed
// or cancelled one carries the reason alone.
struct GenerationResult
{
    enum Outcome { Done, Failed, Cancelled };

    Outcome outcome = Done;
    QString reason; // why the run did not finish
    QByteArray bytes;
    QList<MarkItemView> views; // with the power words of a mark run
    double time = 0.0;         // seconds, mark runs only

    bool done() const { return outcome == Done; }
    static GenerationResult cancelled();
    static GenerationResult failed(const QString &reason);
};

// Runs a job on the calling (worker) thread with a generator the caller
// made and connected for progress; the generator's feedback decides the
// outcome.
class GenerationTask
{
public:
    static GenerationResult run(GenerationJob job, DataGeneration &gen);
};

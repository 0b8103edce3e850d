#include "GenerationJob.h"

#include "canvas/items/GraphicsItem.h"
#include "markdata/DataGeneration.h"
#include "markdata/MarkDataHeader.h"
#include "facade/MarkItemAdapter.h"

#include <QDebug>
#include <QJsonArray>

void GenerationJob::takeItems(const QList<QGraphicsItem *> &collected)
{
    views = MarkItemAdapter::views(collected);
    items.clear();
    items.reserve(collected.size());
    for (QGraphicsItem *item : collected)
        items.append(MarkItemAdapter::isCanvasItem(item) ? static_cast<GraphicsItem *>(item) : nullptr);
}

QList<QGraphicsItem *> GenerationJob::liveItems() const
{
    QList<QGraphicsItem *> live;
    live.reserve(items.size());
    for (const QPointer<QObject> &item : items)
        live.append(item ? static_cast<GraphicsItem *>(item.data()) : nullptr);
    return live;
}

GenerationResult GenerationTask::run(GenerationJob job, DataGeneration &gen)
{
    gen.setFieldSize(job.fieldSize);
    gen.setMode(job.mode);
    GenerationResult result;
    QJsonArray segments;
    switch (job.kind) {
    case GenerationJob::MarkData: {
        const QList<quint64> words = gen.genMarkWords(job.views, segments);
        result.time = gen.estimatedTime();
        result.bytes = MarkDataHeader::assemble(
            MarkDataHeader::jobDescription(job.cycle, job.mode, job.diam, result.time, segments), words);
        qDebug() << "Evaluation time:" << result.time;
        break;
    }
    case GenerationJob::MarkProject: {
        const QList<quint64> words = gen.genMarkWords(job.views, segments);
        result.time = gen.estimatedTime();
        result.bytes = MarkDataHeader::wordBytes(words);
        qDebug() << "Evaluation time:" << result.time;
        break;
    }
    case GenerationJob::PreviewData:
        result.bytes = MarkDataHeader::wordBytes(gen.genPreviewWords(job.views, 1, !job.outline));
        break;
    case GenerationJob::PreviewProject: {
        const QList<quint64> words = gen.genPreviewProjectWords(job.views, segments, 1, !job.outline);
        // The pointer traces a flat job until stopped; a rotary one once.
        const int cycle = job.mode == 0 ? 99999999 : 1;
        result.bytes = MarkDataHeader::assemble(MarkDataHeader::jobDescription(cycle, 0, job.diam, segments), words);
        break;
    }
    }
    result.views = std::move(job.views);
    return result;
}

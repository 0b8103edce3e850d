/*
 * Turns one mark or preview request into finished bytes, using a generator the caller supplies.
 * takeItems fills the job with views and guarded item handles; run then takes the job by value,
 * generates words for its kind, checks for a cancel, an error or an empty mark, and only then
 * packs the bytes. The views travel back in the result, so the caller can pair them with liveItems
 * and update the canvas.
 */
#include "GenerationJob.h"

#include "canvas/items/GraphicsItem.h"
#include "GenerationFeedback.h"
#include "markdata/DataGeneration.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordBuffer.h"
#include "facade/MarkItemAdapter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>

#include <optional>

void GenerationJob::takeItems(const QList<QGraphicsItem *> &collected)
{
    // views and items keep the length and order of the collected list, with a null handle for
    // anything that is not a canvas item. Index i must mean the same object in both, since results
    // are later matched to items by position.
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
    // A deleted item leaves a null in its place instead of being dropped, because dropping it
    // would shift the later items against their views.
    for (const QPointer<QObject> &item : items)
        live.append(item ? static_cast<GraphicsItem *>(item.data()) : nullptr);
    return live;
}

GenerationResult GenerationResult::cancelled()
{
    GenerationResult result;
    result.outcome = Cancelled;
    // The words the 3D pages show for a stopped task.
    result.reason = QCoreApplication::translate("GenerationTask", "任务已取消");
    return result;
}

GenerationResult GenerationResult::failed(const QString &reason)
{
    GenerationResult result;
    result.outcome = Failed;
    result.reason = reason;
    return result;
}

namespace {
// A run that was cancelled or failed on its way delivers nothing.
std::optional<GenerationResult> unfinished(const DataGeneration &gen)
{
    // The order decides what is reported: a cancel wins over any error, and an error in the
    // feedback wins over the generator's own text.
    const GenerationFeedback &feedback = gen.feedback();
    if (feedback.isCanceled())
        return GenerationResult::cancelled();
    if (feedback.failed())
        return GenerationResult::failed(feedback.errorString());
    if (!gen.errorString().isEmpty())
        return GenerationResult::failed(gen.errorString());
    return std::nullopt;
}
} // namespace

GenerationResult GenerationTask::run(GenerationJob job, DataGeneration &gen)
{
    gen.setFieldSize(job.fieldSize);
    gen.setMode(job.mode);
    // A job cancelled while it waited ends here, before any image is processed.
    if (gen.feedback().isCanceled())
        return GenerationResult::cancelled();
    GenerationResult result;
    QJsonArray segments;
    QList<quint64> words;
    MarkWordBuffer markWords;
    switch (job.kind) {
    case GenerationJob::MarkData:
    case GenerationJob::MarkProject:
        // Must come before generation, which reads the processed image from these same views. The
        // cancel test after it saves generating words for a job that was stopped during the image
        // work.
        MarkItemAdapter::processImages(job.views);
        if (gen.feedback().isCanceled())
            return GenerationResult::cancelled();
        // Mark data is written as it is sent, behind the gap its header needs.
        markWords = gen.genMarkData(job.views, segments,
                                    job.kind == GenerationJob::MarkData ? MarkDataHeader::BlockSize : 0);
        break;
    case GenerationJob::PreviewData:
        words = gen.genPreviewWords(job.views, 1, !job.outline);
        break;
    case GenerationJob::PreviewProject:
        words = gen.genPreviewProjectWords(job.views, segments, 1, !job.outline);
        break;
    }
    // Tested before the check for an empty mark, so that a cancelled run is not reported as having
    // nothing to mark.
    if (std::optional<GenerationResult> notDone = unfinished(gen)) {
        qWarning().noquote() << "Generation did not finish:" << notDone->reason;
        return *notDone;
    }
    // Sent, a job of jumps alone would run and be reported done with
    // nothing burnt. Preview data trace without marking by design.
    if (job.isMark() && !gen.leftMark()) {
        const GenerationResult empty = GenerationResult::failed(QCoreApplication::translate(
            "GenerationTask", "没有可打标的内容：任务中没有任何对象会留下激光的痕迹"));
        qWarning().noquote() << "Generation did not finish:" << empty.reason;
        return empty;
    }

    switch (job.kind) {
    case GenerationJob::MarkData: {
        // Read before assembling, because the job description takes the estimated time as one of
        // its inputs.
        result.time = gen.estimatedTime();
        result.bytes = MarkDataHeader::assemble(
            MarkDataHeader::jobDescription(job.cycle, job.mode, job.diam, result.time, segments), markWords);
        qDebug() << "Evaluation time:" << result.time;
        break;
    }
    case GenerationJob::MarkProject: {
        result.time = gen.estimatedTime();
        // A project gets the bare words without a header, which matches the gap of 0 requested
        // from genMarkData above.
        result.bytes = markWords.takeBytes();
        qDebug() << "Evaluation time:" << result.time;
        break;
    }
    case GenerationJob::PreviewData:
        result.bytes = MarkDataHeader::wordBytes(words);
        break;
    case GenerationJob::PreviewProject: {
        // The pointer traces a flat job until stopped; a rotary one once.
        const int cycle = job.mode == 0 ? 99999999 : 1;
        result.bytes = MarkDataHeader::assemble(MarkDataHeader::jobDescription(cycle, 0, job.diam, segments), words);
        break;
    }
    }
    // Moved last and only on success; cancelled and failed results leave through the earlier
    // returns and carry no views.
    result.views = std::move(job.views);
    return result;
}

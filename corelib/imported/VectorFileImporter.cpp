/*
 * Reads a file whole and tries up to two routes to its outlines, PostScript first and PDF pages
 * second. Both draw on one decode budget, so what the first route spends is no longer there for
 * the second. m_lastError is cleared at the start of an import and carries the reason out when no
 * paths are returned.
 */
#include "imported/VectorFileImporter.h"

#include "GenerationFeedback.h"
#include "imported/DecodeBudget.h"
#include "imported/ImportLimitSettings.h"
#include "imported/PdfPageReader.h"
#include "imported/PostScriptExtraction.h"
#include "imported/PostScriptInterpreter.h"
#include "imported/ImportText.h"

#include <QFile>
#include <QFileInfo>

namespace {

DecodeBudget importBudget()
{
    return DecodeBudget(ImportLimitSettings::decodeLimitBytes());
}

} // namespace

void VectorFileImporter::reportSpentBudget(const DecodeBudget &budget)
{
    // A cancelled read says nothing: no one is waiting for its reason.
    if (budget.cancelled())
        return;
    m_lastError = tr("文件解压后的数据超过 %1 MiB 的上限").arg(budget.limit() / (1024 * 1024));
}

ImportedPathList VectorFileImporter::postScriptRoute(QByteArrayView bytes, DecodeBudget &budget)
{
    const QByteArray program = extractPostScriptData(bytes, budget, &m_lastError);
    // Checked before the empty case, so that a spent budget is reported as such and not as a
    // failed extraction.
    if (budget.exceeded()) {
        reportSpentBudget(budget);
        return {};
    }
    if (program.isEmpty())
        return {};
    ImportedPathList paths = runPostScript(program, &budget);
    if (budget.exceeded()) {
        reportSpentBudget(budget);
        return {};
    }
    return paths;
}

ImportedPathList VectorFileImporter::importPostScript(QByteArrayView bytes)
{
    m_lastError.clear();
    // No feedback is attached here, so this entry point reports no progress.
    DecodeBudget budget = importBudget();
    return postScriptRoute(bytes, budget);
}

ImportedPathList VectorFileImporter::importVectorFile(const QString &filePath, GenerationFeedback *feedback)
{
    m_lastError.clear();
    if (!QFileInfo::exists(filePath)) {
        m_lastError = tr("文件不存在: %1").arg(filePath);
        return {};
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = tr("无法打开文件: %1").arg(filePath);
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (stopRequested(feedback))
        return {};
    if (feedback)
        feedback->setProgress(10);

    DecodeBudget budget = importBudget();
    budget.setFeedback(feedback);
    ImportedPathList paths;
    // The marker may stand anywhere in the file, so a PDF that holds it takes this route first.
    if (bytes.contains("%!PS-Adobe")) {
        paths = postScriptRoute(bytes, budget);
        if (budget.exceeded())
            return {};
        // One side reaching the minimum is enough below, since a horizontal line has an extent of
        // no height.
        QRectF extent;
        for (const ImportedPath &item : std::as_const(paths))
            extent = extent.united(item.path.boundingRect());
        // Illustrator's private data of a PDF-based file may paint nothing
        // usable; its PDF page then has the drawing.
        const bool usable = extent.width() >= ImportText::MinimumExtent || extent.height() >= ImportText::MinimumExtent;
        // Extraction may have written a reason on the way, yet success has to leave lastError()
        // empty.
        if (!paths.isEmpty() && usable) {
            m_lastError.clear();
            return paths;
        }
        // Unusable marks are dropped, so a file that is no PDF ends in an error and not in a
        // near-empty drawing.
        paths.clear();
    }
    if (bytes.startsWith("%PDF")) {
        m_lastError.clear();
        if (feedback)
            feedback->setProgress(40);
        paths = parsePdfPages(bytes, budget);
        if (budget.exceeded()) {
            reportSpentBudget(budget);
            return {};
        }
    }
    // Paths can only come from the PDF route by now. A reason already set is kept, and the general
    // message is used only when there is none.
    if (!paths.isEmpty())
        m_lastError.clear();
    else if (m_lastError.isEmpty())
        m_lastError = tr("未能从文件中提取到矢量路径");
    return paths;
}

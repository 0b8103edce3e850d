// A vector file as the importer meets it: both routes run on the same bytes,
// under a small decode budget so that a decompression bomb is refused in
// milliseconds rather than found as an out-of-memory report.
#include "imported/DecodeBudget.h"
#include "imported/PdfPageReader.h"
#include "imported/PostScriptExtraction.h"
#include "imported/PostScriptInterpreter.h"

#include "FuzzSupport.h"

#include <QByteArrayView>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

constexpr qint64 kBudget = 32 * 1024 * 1024;

void checkPaths(const ImportedPathList &paths)
{
    for (const ImportedPath &item : paths) {
        const QRectF bounds = item.path.boundingRect();
        // Specks are dropped; what is kept is finite.
        FUZZ_CHECK(bounds.width() >= 0.01 || bounds.height() >= 0.01);
        for (int i = 0; i < item.path.elementCount(); ++i) {
            const QPainterPath::Element e = item.path.elementAt(i);
            FUZZ_CHECK(std::isfinite(e.x) && std::isfinite(e.y));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        DecodeBudget budget(kBudget);
        QString error;
        const QByteArray program = extractPostScriptData(bytes, budget, &error);
        FUZZ_CHECK(budget.used() <= budget.limit());
        FUZZ_CHECK(!budget.exceeded() || program.isEmpty());
        checkPaths(runPostScript(program, &budget));
    }
    {
        DecodeBudget budget(kBudget);
        const ImportedPathList paths = parsePdfPages(bytes, budget);
        FUZZ_CHECK(budget.used() <= budget.limit());
        FUZZ_CHECK(!budget.exceeded() || paths.isEmpty());
        checkPaths(paths);
    }
    return 0;
}

// A DXF drawing as a user opens it, ASCII or binary: split into groups, parsed by the DXF
// library into a store and welded into an outline. Texts are left out of the
// outline: drawing glyphs needs a GUI application the fuzz run does not have.
#include "imported/DxfGroupReader.h"
#include "imported/DxfLibReader.h"
#include "imported/dx_iface.h"
#include "imported/dx_ifaceData.h"

#include "FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
void dropTexts(std::vector<DxfEntity> &entities)
{
    entities.erase(std::remove_if(entities.begin(), entities.end(),
                                  [](const DxfEntity &e) {
                                      return e.kind == DxfEntity::Text || e.kind == DxfEntity::MText;
                                  }),
                   entities.end());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DxfGroupReader::Format format = DxfGroupReader::detect(bytes.left(4096));
    if (format != DxfGroupReader::Format::Ascii && format != DxfGroupReader::Format::Binary)
        return 0;
    DxfGroupReader groups;
    groups.parse(bytes);
    // Every value fits the library's line buffer.
    // Every value fits the library's line buffer and, from a binary drawing,
    // holds no line break that would split its group.
    for (const DxfGroup &group : groups.groups()) {
        FUZZ_CHECK(group.value.size() <= size_t(DxfGroupReader::MaxValueBytes));
        FUZZ_CHECK(!groups.binary() || group.value.find('\n') == std::string_view::npos);
    }

    auto store = std::make_unique<dx_ifaceData>();
    QString error;
    DxfLibReader::read(groups, *store, &error);
    dropTexts(store->mBlock.ent);
    for (dx_ifaceBlock &block : store->blocks)
        dropTexts(block.ent);

    dx_iface iface;
    iface.setData(std::move(store));
    QPainterPath out;
    iface.addWeldedContours(iface.data()->mBlock.ent, out);
    for (int i = 0; i < out.elementCount(); ++i)
        FUZZ_CHECK(std::isfinite(out.elementAt(i).x) && std::isfinite(out.elementAt(i).y));
    return 0;
}

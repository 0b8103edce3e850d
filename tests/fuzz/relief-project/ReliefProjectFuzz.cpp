// A relief project file as the relief page opens it: the top-level object,
// then the parameters with their defaults for missing or mistyped keys.
#include "stl3D/ReliefProject.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<ReliefProject> project = ReliefProject::fromJson(bytes);
    if (!project)
        return 0;
    const ReliefProjectParameters read = ReliefProjectParameters::fromJson(project->parameters);
    // What the page would save of them reads back to itself.
    const QJsonObject saved = read.toJson(project->reliefType != 0);
    FUZZ_CHECK(ReliefProjectParameters::fromJson(saved).toJson(project->reliefType != 0) == saved);
    ReliefProject again = *project;
    again.parameters = saved;
    const std::optional<ReliefProject> back = ReliefProject::fromJson(again.toJson());
    // Compared as the page reads them: the JSON text of a large whole number
    // reads back as an integer value, equal in number but not in kind.
    FUZZ_CHECK(back && back->reliefFilePath == project->reliefFilePath);
    FUZZ_CHECK(ReliefProjectParameters::fromJson(back->parameters).toJson(project->reliefType != 0) == saved);
    return 0;
}

// The correction page's two file readers: a control-state file (first byte
// even) or a device-parameter ".cfg" file (odd). What the ".cfg" reader lets
// through goes to the controller as command lines, so every accepted member
// must stay one setting; a control-state file must read back as written.
#include "DeviceInfo/ControlStateFile.h"
#include "DeviceInfo/DeviceParamFile.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    const QByteArray content(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        const QMap<QString, ControlStateFile::Record> records = ControlStateFile::read(content);
        QList<ControlStateFile::Record> named;
        for (const ControlStateFile::Record &record : records) {
            FUZZ_CHECK(!record.text.contains(QLatin1Char('=')) && !record.name.contains(QLatin1Char(':')));
            if (!record.name.isEmpty())
                named << record;
        }
        const QMap<QString, ControlStateFile::Record> again = ControlStateFile::read(ControlStateFile::write(named));
        FUZZ_CHECK(again.size() == named.size());
        for (const ControlStateFile::Record &record : std::as_const(named)) {
            const ControlStateFile::Record back = again.value(record.name);
            FUZZ_CHECK(back.kind == record.kind && back.checked == record.checked);
            FUZZ_CHECK(record.kind != ControlStateFile::Kind::Edit || back.text == record.text);
        }
    } else {
        const DeviceParamFile::Import imported = DeviceParamFile::read(content);
        if (imported.status != DeviceParamFile::Import::Status::Ok)
            return 0;
        for (const auto &setting : imported.settings) {
            FUZZ_CHECK(DeviceParamFile::isSettingName(setting.first));
            FUZZ_CHECK(DeviceParamFile::isSettingValue(setting.second));
            const QString line = setting.first + QLatin1Char('=') + setting.second;
            FUZZ_CHECK(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        }
    }
    return 0;
}

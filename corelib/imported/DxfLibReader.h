#pragma once

#include <QString>

class DxfGroupReader;
struct dx_ifaceData;

// The one place that meets the DXF parsing library: runs it over groups that
// DxfGroupReader has bounded and collects what it reports into a store.
class DxfLibReader
{
public:
    // Fills store in file order. False with a reason when the library gives
    // up (it throws on memory exhaustion); the store keeps what arrived.
    // skipped, when given, receives how many entities were left out for a
    // non-finite number.
    static bool read(const DxfGroupReader &groups, dx_ifaceData &store, QString *error, int *skipped = nullptr);
};

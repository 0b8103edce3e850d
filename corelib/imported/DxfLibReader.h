#pragma once

#include <QString>

class DxfGroupReader;
class GenerationFeedback;
struct dx_ifaceData;

// The one place that meets the DXF parsing library: runs it over groups that
// DxfGroupReader has bounded and collects what it reports into a store.
class DxfLibReader
{
public:
    // Fills store in file order. False with a reason when the library gives
    // up (it throws on memory exhaustion); the store keeps what arrived.
    // skipped, when given, receives how many entities were left out for a
    // non-finite number. feedback, when given, hears the progress (20 to 60
    // percent) and may stop the read, which then returns false without a
    // reason.
    static bool read(const DxfGroupReader &groups, dx_ifaceData &store, QString *error, int *skipped = nullptr,
                     GenerationFeedback *feedback = nullptr);
};

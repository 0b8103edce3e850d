#pragma once

#include "canvas/items/ItemRecords.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The image page's rules apart from its widgets: how the slider positions
// map to the image record, how typed texts become stored values, and which
// image and fill modes a marking mode offers. Mode names stay untranslated;
// the page translates them when it shows them.
namespace ImagePageRules {

// Both sliders run 0 to 200; 100 is neutral brightness and contrast 1.0.
inline constexpr int sliderMaximum = 200;
inline constexpr int neutralBrightness = 100;

double contrastOf(int position);
int brightnessOf(int position);
int contrastPosition(double contrast);
int brightnessPosition(int brightness);

// Roller, gripper and expanded-width marking move the work piece; their
// images are dithered only one way.
bool isRotaryMode(const QString &markingMode);
bool isExpandedWidthMode(const QString &markingMode);

// The image-mode entries; an entry's index is the stored mode. A rotary
// mode offers its single dithering, stored as mode 1.
QStringList imageModeNames(bool rotary);
inline constexpr int rotaryImageMode = 1;
// The entries a page shows before it has shown an image.
QStringList initialImageModeNames();
QStringList fillModeNames(int count);
QStringList layerCountNames();
// A layer count typed or chosen: a whole number above 0, else nothing.
std::optional<int> layerCount(const QString &text);

// Grey scale and the first dotted mode are filled one way or two ways only.
int offeredFillModes(int imageMode);

// Millimetres per Z-axis pulse from the lead ("$M201", mm per revolution)
// and the pulses per revolution ("$M207"); 0 when either is missing or 0.
double millimetresPerPulse(const QVariantMap &deviceParams);
// The depth of one layer step as whole pulses of the lift, the nearest
// one; nothing when the lift's pulse size is unknown (a depth above 0 cannot
// be reached) or the count passes the pulse counter.
std::optional<int> stepPulses(double depth, double mmPerPulse);

// Scan direction: entry 1 is horizontal (90 degrees), entry 0 vertical.
int angleEntry(double angle);
double angleOfEntry(int entry);

// The fill setting the page writes for a scan direction and fill mode:
// a bitmap fill with its outline, other fields of base kept.
fillParam pageFill(const fillParam &base, int angleEntry, int fillMode);
// The fill setting after a marking-mode change: direction, mode and fill
// switch of shown, the outline off in expanded-width marking.
fillParam markModeFill(const fillParam &base, const fillParam &shown, bool expandedWidth);

} // namespace ImagePageRules

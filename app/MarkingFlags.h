#pragma once

#include <cstdint>

// Run flags the marking panel and the 3D pages set while they prepare or
// send a job, read by the connection panel's reply handling and data
// delivery.
namespace MarkingFlags {
// A static preview runs: the marking-tip dialog stays open on status replies.
inline bool staticPreview = false;
// Batch marking shows its red-light preview; the start key only asks to start.
inline bool batchPreviewActive = false;
inline bool batchStartRequested = false;
// The marking-tip dialog shows its paused state (pause button reads "resume").
inline bool tipPaused = false;
// The running job was paused from the work panel; its button reads "resume".
inline bool workPaused = false;
// The material-test page runs its frame; the marking panel's start keys
// stand aside meanwhile.
inline bool materialTestFrameActive = false;
// The material-test page paused the controller ("!"); its next pause press
// resumes ("~"), on any page, for as long as the program runs.
inline bool materialTestPaused = false;
// Repetitions of a "VK-A" mark job sent over USB.
inline int32_t markCount = 1;
// The 3D engraving and relief pages send their own data while these are set.
inline bool engraving3DActive = false;
inline bool relief3DActive = false;

// The step in millimetres by which vision batch marking moves the conveyor;
// set from the extended-range axis page and the matching page.
inline double ConveyorStepDistance = 50.0;

inline bool any3DActive() { return engraving3DActive || relief3DActive; }

// No job prepared, running or paused (a fresh start, or a test's).
inline void resetRunFlags()
{
    staticPreview = false;
    batchPreviewActive = false;
    batchStartRequested = false;
    tipPaused = false;
    workPaused = false;
    materialTestFrameActive = false;
    materialTestPaused = false;
    markCount = 1;
    engraving3DActive = false;
    relief3DActive = false;
}
} // namespace MarkingFlags

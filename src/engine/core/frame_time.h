#pragma once

#include <cstdint>

// Time as the frame loop sees it, in seconds. The calendar is platform/clock.h.
namespace FrameTime {

inline constexpr float kFixedDelta = 0.02f;

// The frame's length under the time scale; inside a fixed step, that step's length.
float Delta();
float UnscaledDelta();
// Since the run began, with and without the time scale.
double Scaled();
double Real();
int64_t Frame();

// Governs Delta, scaled waits and physics. At 0, updates, input and real waits go on.
float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(double realSeconds);
bool TakeFixedStep();
// How far the frame has run past the latest fixed step, from 0 to 1.
float FixedStepShare();

}  // namespace FrameTime

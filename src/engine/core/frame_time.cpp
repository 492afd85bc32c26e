/*
 * Keeps the run's clocks and derives the frame's lengths from them. BeginFrame moves the scaled
 * clock on; a caller then repeats TakeFixedStep until it returns false, and that last call also
 * switches Delta back from the fixed step's length to the frame's.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

#include "platform/run_state.h"

namespace {

// After a hitch or a spell minimised, the island carries on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 0.25;

struct Times {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double scaled = 0;
  double real = 0;
  double fixed = 0;
  int64_t frame = 0;
  bool inFixedStep = false;
};

Times& TheTimes() { return RunState<Times>(); }

}  // namespace

float FrameTime::Delta() { return TheTimes().inFixedStep ? kFixedDelta : TheTimes().delta; }
float FrameTime::UnscaledDelta() { return TheTimes().unscaledDelta; }
double FrameTime::Scaled() { return TheTimes().scaled; }
double FrameTime::Real() { return TheTimes().real; }
int64_t FrameTime::Frame() { return TheTimes().frame; }
float FrameTime::Scale() { return TheTimes().scale; }
void FrameTime::SetScale(float scale) { TheTimes().scale = std::max(scale, 0.f); }

void FrameTime::BeginFrame(double realSeconds) {
  Times& times = TheTimes();
  const double seconds = std::min(realSeconds, kLongestFrame);
  ++times.frame;
  // Takes the uncapped length: a hitch of 2 seconds adds 2 here, but 0.25 to the scaled clock at
  // scale 1.
  times.real += realSeconds;
  times.scaled += seconds * times.scale;
  times.unscaledDelta = static_cast<float>(seconds);
  times.delta = static_cast<float>(seconds * times.scale);
}

bool FrameTime::TakeFixedStep() {
  Times& times = TheTimes();
  // With fixed at 0.10 and scaled at 0.15, steps are taken to 0.12 and 0.14, then refused;
  // FixedStepShare is then 0.5.
  times.inFixedStep = times.fixed + kFixedDelta <= times.scaled;
  if (times.inFixedStep) times.fixed += kFixedDelta;
  return times.inFixedStep;
}

float FrameTime::FixedStepShare() {
  return static_cast<float>((TheTimes().scaled - TheTimes().fixed) / kFixedDelta);
}

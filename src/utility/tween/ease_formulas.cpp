/*
 * Computes easing curves directly from progress, with no state kept between calls. The power, wave
 * and hop helpers supply the shapes, and the curves shift, flip and scale them to run between
 * their ends. The InOut forms squeeze one curve into each half of the progress, and their halves
 * meet at 0.5.
 */
#include "utility/tween/ease_formulas.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace Vadu_Framework {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kWavePeriod = 0.3f;
constexpr float kWaveShift = 0.075f;

// The exponent must be at least 1. An odd power keeps the sign of a negative base and an even one
// loses it, which is why the Out forms of Cubic and Quart differ in sign.
float Power(float base, int exponent) {
  float product = base;
  for (int i = 1; i < exponent; ++i) product *= base;
  return product;
}

float Wave(float t) { return std::sin(t * kTwoPi / kWavePeriod); }
// The shift is a quarter of the period, so at 0 both shifted waves stand at -1. That lets
// FadingWave(0) + 1 start at 0.
float GrowingWave(float t) { return std::exp2(10 * t) * Wave(t - kWaveShift); }
float FadingWave(float t) { return std::exp2(-10 * t) * Wave(t - kWaveShift); }
// A parabola whose lowest point is floor, at t = 0.
float Hop(float t, float floor) { return 7.5625f * t * t + floor; }
// The exponentials leave about a thousandth at the far end, so curves that must land exactly test
// for it.
bool IsEnd(float t) { return t == 0 || t == 1; }

}  // namespace

float EaseFormulas::ComputeLinear(float t) { return Clamp01(t); }
// At 0.5 this is 2 - 1 = 1, the peak.
float EaseFormulas::ComputeQuadratic(float t) { return 4 * t - 4 * t * t; }
float EaseFormulas::ComputeClerp(float t) { return t; }

float EaseFormulas::ComputeSpring(float t) {
  // Clamping also keeps 1 - done from going negative, where the fractional power would give NaN.
  const float done = Clamp01(t);
  const float swing = std::sin(kPi * done * (0.2f + 2.5f * Power(done, 3))) * std::pow(1 - done, 2.2f);
  return (done + swing) * (1 + 1.2f * (1 - done));
}

float EaseFormulas::ComputePunch(float amplitude, float value) {
  return IsEnd(value) ? 0 : amplitude * std::exp2(-10 * value) * Wave(value);
}

float EaseFormulas::ComputeEaseInQuad(float t) { return t * t; }
float EaseFormulas::ComputeEaseOutQuad(float t) { return -t * (t - 2); }
float EaseFormulas::ComputeEaseInOutQuad(float t) {
  const float u = 2 * t;
  // At 0.25, u is 0.5 and the result 0.125; at 0.75, u is 1.5 and the result 0.875.
  return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1);
}

float EaseFormulas::ComputeEaseInCubic(float t) { return Power(t, 3); }
float EaseFormulas::ComputeEaseOutCubic(float t) { return Power(t - 1, 3) + 1; }
float EaseFormulas::ComputeEaseInOutCubic(float t) {
  const float u = 2 * t;
  return u < 1 ? 0.5f * Power(u, 3) : 0.5f * (Power(u - 2, 3) + 2);
}

float EaseFormulas::ComputeEaseInQuart(float t) { return Power(t, 4); }
float EaseFormulas::ComputeEaseOutQuart(float t) { return -(Power(t - 1, 4) - 1); }
float EaseFormulas::ComputeEaseInOutQuart(float t) {
  const float u = 2 * t;
  return u < 1 ? 0.5f * Power(u, 4) : -0.5f * (Power(u - 2, 4) - 2);
}

float EaseFormulas::ComputeEaseInQuint(float t) { return Power(t, 5); }
float EaseFormulas::ComputeEaseOutQuint(float t) { return Power(t - 1, 5) + 1; }
float EaseFormulas::ComputeEaseInOutQuint(float t) {
  const float u = 2 * t;
  return u < 1 ? 0.5f * Power(u, 5) : 0.5f * (Power(u - 2, 5) + 2);
}

float EaseFormulas::ComputeEaseInSine(float t) { return 1 - std::cos(t * kHalfPi); }
float EaseFormulas::ComputeEaseOutSine(float t) { return std::sin(t * kHalfPi); }
float EaseFormulas::ComputeEaseInOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// These stop a thousandth short of their flat end.
float EaseFormulas::ComputeEaseInExpo(float t) { return std::exp2(10 * (t - 1)); }
float EaseFormulas::ComputeEaseOutExpo(float t) { return 1 - std::exp2(-10 * t); }
float EaseFormulas::ComputeEaseInOutExpo(float t) {
  const float u = 2 * t;
  return u < 1 ? 0.5f * std::exp2(10 * (u - 1)) : 0.5f * (2 - std::exp2(-10 * (u - 1)));
}

// Progress must not pass 1: at 1.1 the root is of -0.21, which gives NaN.
float EaseFormulas::ComputeEaseInCirc(float t) { return -(std::sqrt(1 - t * t) - 1); }
float EaseFormulas::ComputeEaseOutCirc(float t) { return std::sqrt(1 - Power(t - 1, 2)); }
float EaseFormulas::ComputeEaseInOutCirc(float t) {
  const float u = 2 * t;
  return u < 1 ? -0.5f * (std::sqrt(1 - u * u) - 1) : 0.5f * (std::sqrt(1 - Power(u - 2, 2)) + 1);
}

float EaseFormulas::ComputeEaseInBounce(float t) { return 1 - ComputeEaseOutBounce(1 - t); }
float EaseFormulas::ComputeEaseOutBounce(float t) {
  // Each later hop is centred between its two borders and reaches 1 at both, so the pieces join.
  // At 0.3636 the second gives 0.25 + 0.75.
  if (t < 0.36363637f) return Hop(t, 0);
  if (t < 0.72727275f) return Hop(t - 0.54545456f, 0.75f);
  if (t < 2.5 / 2.75) return Hop(t - 0.8181818f, 0.9375f);
  return Hop(t - 0.95454544f, 0.984375f);
}
float EaseFormulas::ComputeEaseInOutBounce(float t) {
  return t < 0.5f ? 0.5f * ComputeEaseInBounce(2 * t) : 0.5f * ComputeEaseOutBounce(2 * t - 1) + 0.5f;
}

// The factors differ by 1, so the curve ends at 1. It first dips below 0: at 0.2 it is about
// -0.046.
float EaseFormulas::ComputeEaseInBack(float t) { return t * t * (2.70158f * t - 1.70158f); }
float EaseFormulas::ComputeEaseOutBack(float t) {
  return Power(t - 1, 2) * (2.70158f * (t - 1) + 1.70158f) + 1;
}
float EaseFormulas::ComputeEaseInOutBack(float t) {
  const float u = 2 * t;
  if (u < 1) return 0.5f * (u * u * (3.5949094f * u - 2.5949094f));
  return 0.5f * (Power(u - 2, 2) * (3.5949094f * (u - 2) + 2.5949094f) + 2);
}

float EaseFormulas::ComputeEaseInElastic(float t) { return IsEnd(t) ? t : -GrowingWave(t - 1); }
float EaseFormulas::ComputeEaseOutElastic(float t) { return IsEnd(t) ? t : FadingWave(t) + 1; }
float EaseFormulas::ComputeEaseInOutElastic(float t) {
  if (IsEnd(t)) return t;
  // Runs from -1 to 1. At 0 the wave is -1, and both branches come to 0.5.
  const float fromMiddle = 2 * t - 1;
  return 2 * t < 1 ? -0.5f * GrowingWave(fromMiddle) : 0.5f * FadingWave(fromMiddle) + 1;
}

}  // namespace Vadu_Framework

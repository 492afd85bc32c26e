#pragma once

namespace Vadu_Framework {

using EaseFormula = float (*)(float);

// The curves behind both easing tables. Each turns a progress from 0 to 1 into an interpolation factor; only
// Linear and Spring clamp it.
class EaseFormulas {
 public:
  static float ComputeLinear(float t);
  // Up to 1 and back to 0.
  static float ComputeQuadratic(float t);
  static float ComputeClerp(float t);
  static float ComputeSpring(float t);
  // A wobble about 0 that dies away.
  static float ComputePunch(float amplitude, float value);

  static float ComputeEaseInQuad(float t);
  static float ComputeEaseOutQuad(float t);
  static float ComputeEaseInOutQuad(float t);
  static float ComputeEaseInCubic(float t);
  static float ComputeEaseOutCubic(float t);
  static float ComputeEaseInOutCubic(float t);
  static float ComputeEaseInQuart(float t);
  static float ComputeEaseOutQuart(float t);
  static float ComputeEaseInOutQuart(float t);
  static float ComputeEaseInQuint(float t);
  static float ComputeEaseOutQuint(float t);
  static float ComputeEaseInOutQuint(float t);
  static float ComputeEaseInSine(float t);
  static float ComputeEaseOutSine(float t);
  static float ComputeEaseInOutSine(float t);
  static float ComputeEaseInExpo(float t);
  static float ComputeEaseOutExpo(float t);
  static float ComputeEaseInOutExpo(float t);
  static float ComputeEaseInCirc(float t);
  static float ComputeEaseOutCirc(float t);
  static float ComputeEaseInOutCirc(float t);
  static float ComputeEaseInBounce(float t);
  static float ComputeEaseOutBounce(float t);
  static float ComputeEaseInOutBounce(float t);
  static float ComputeEaseInBack(float t);
  static float ComputeEaseOutBack(float t);
  static float ComputeEaseInOutBack(float t);
  static float ComputeEaseInElastic(float t);
  static float ComputeEaseOutElastic(float t);
  static float ComputeEaseInOutElastic(float t);
};

}  // namespace Vadu_Framework

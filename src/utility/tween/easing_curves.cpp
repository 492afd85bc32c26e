/*
 * Looks a curve's formula up by its position in a table and applies it to a value.
 */
#include "utility/tween/easing_curves.h"

#include <array>

namespace Vadu_Framework {

EaseFormula EasingCurves::GetEaseFunc(List ease) {
  // The order must match List: EaseInQuad is 4 and so the fifth entry here.
  static constexpr std::array kInListOrder = {
      Linear,         Quadratic,     Clerp,          Spring,          EaseInQuad,  EaseOutQuad,
      EaseInOutQuad,  EaseInCubic,   EaseOutCubic,   EaseInOutCubic,  EaseInQuart, EaseOutQuart,
      EaseInOutQuart, EaseInQuint,   EaseOutQuint,   EaseInOutQuint,  EaseInSine,  EaseOutSine,
      EaseInOutSine,  EaseInExpo,    EaseOutExpo,    EaseInOutExpo,   EaseInCirc,  EaseOutCirc,
      EaseInOutCirc,  EaseInBounce,  EaseOutBounce,  EaseInOutBounce, EaseInBack,  EaseOutBack,
      EaseInOutBack,  EaseInElastic, EaseOutElastic, EaseInOutElastic};
  // A negative number turns into a huge unsigned one, so the one check below covers both ends.
  const auto index = static_cast<size_t>(ease);
  return index < kInListOrder.size() ? kInListOrder[index] : nullptr;
}

float EasingCurves::GetEaseValue(List ease, float value) {
  const EaseFormula formula = GetEaseFunc(ease);
  return formula ? formula(value) : 0;
}

}  // namespace Vadu_Framework

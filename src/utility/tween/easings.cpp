/*
 * Maps combined type and mode flags to easing formulas and evaluates one on request. GetValue
 * joins the two flags into a key and looks it up in the map that Functions keeps; a combination
 * without an entry gives -1.
 */
#include "utility/tween/easings.h"

namespace Vadu_Framework {

const std::map<Easings::All, EaseFormula>& Easings::Functions() {
  // Built on the first call and kept until the program ends, so references to it stay valid. A new
  // value of All needs an entry here, or GetValue answers -1 for its flags and the overload that
  // uses at() throws.
  static const std::map<All, EaseFormula> functions = {
      {All::Linear, ComputeLinear},
      {All::Quadratic, ComputeQuadratic},
      {All::Spring, ComputeSpring},
      {All::EaseInQuad, ComputeEaseInQuad},
      {All::EaseOutQuad, ComputeEaseOutQuad},
      {All::EaseInOutQuad, ComputeEaseInOutQuad},
      {All::EaseInCubic, ComputeEaseInCubic},
      {All::EaseOutCubic, ComputeEaseOutCubic},
      {All::EaseInOutCubic, ComputeEaseInOutCubic},
      {All::EaseInQuart, ComputeEaseInQuart},
      {All::EaseOutQuart, ComputeEaseOutQuart},
      {All::EaseInOutQuart, ComputeEaseInOutQuart},
      {All::EaseInQuint, ComputeEaseInQuint},
      {All::EaseOutQuint, ComputeEaseOutQuint},
      {All::EaseInOutQuint, ComputeEaseInOutQuint},
      {All::EaseInSine, ComputeEaseInSine},
      {All::EaseOutSine, ComputeEaseOutSine},
      {All::EaseInOutSine, ComputeEaseInOutSine},
      {All::EaseInExpo, ComputeEaseInExpo},
      {All::EaseOutExpo, ComputeEaseOutExpo},
      {All::EaseInOutExpo, ComputeEaseInOutExpo},
      {All::EaseInCirc, ComputeEaseInCirc},
      {All::EaseOutCirc, ComputeEaseOutCirc},
      {All::EaseInOutCirc, ComputeEaseInOutCirc},
      {All::EaseInBounce, ComputeEaseInBounce},
      {All::EaseOutBounce, ComputeEaseOutBounce},
      {All::EaseInOutBounce, ComputeEaseInOutBounce},
      {All::EaseInBack, ComputeEaseInBack},
      {All::EaseOutBack, ComputeEaseOutBack},
      {All::EaseInOutBack, ComputeEaseInOutBack},
      {All::EaseInElastic, ComputeEaseInElastic},
      {All::EaseOutElastic, ComputeEaseOutElastic},
      {All::EaseInOutElastic, ComputeEaseInOutElastic},
  };
  return functions;
}

float Easings::GetValue(Mode mode, Type type, float time) {
  // Out with Quad gives 8 | 16384 = 16392, which is EaseOutQuad. In with Linear gives 4 | 1024 =
  // 1028, which has no entry, as Linear comes only as Basic.
  const auto found = Functions().find(static_cast<All>(static_cast<int>(mode) | static_cast<int>(type)));
  return found == Functions().end() ? -1 : found->second(time);
}

}  // namespace Vadu_Framework

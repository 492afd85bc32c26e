/*
 * Describes an easing curve by two independent flags and joins them into one key for finding its
 * formula. Callers can name a finished key from All, or pass a mode and a type and have GetValue
 * join them. Both ways end in the one map behind Functions, but they treat a key that is not there
 * differently.
 */
#pragma once

#include <map>

#include "utility/tween/ease_formulas.h"

namespace Vadu_Framework {

// The easing curves keyed by flags: a type bit together with a mode bit. Tweens are started with these.
class Easings : public EaseFormulas {
 public:
  // The bits start at 10, above those of the modes, which end at bit 4, so a type and a mode can
  // be joined with | and neither disturbs the other. Everything is a mask and has no formula of
  // its own.
  enum class Type {
    Nothing = 0,
    Linear = 1 << 10,
    Quadratic = 1 << 11,
    Spring = 1 << 13,
    Quad = 1 << 14,
    Cubic = 1 << 15,
    Quart = 1 << 16,
    Quint = 1 << 17,
    Sine = 1 << 18,
    Expo = 1 << 19,
    Circ = 1 << 20,
    Bounce = 1 << 21,
    Back = 1 << 22,
    Elastic = 1 << 23,
    Everything = Linear | Quadratic | Spring | Quad | Cubic | Quart | Quint | Sine | Expo | Circ | Bounce |
                 Back | Elastic,
  };

  // Basic goes with the types that have a single form, Linear, Quadratic and Spring; the others
  // come as In, Out and InOut.
  enum class Mode {
    Nothing = 0,
    Basic = 2,
    In = 4,
    Out = 8,
    InOut = 16,
    Everything = Basic | In | Out | InOut
  };

  // Lists the pairs that exist, not every possible one: Linear is 1024 | 2 = 1026, and there is no
  // Linear with In.
  enum class All {
    Linear = int(Type::Linear) | int(Mode::Basic),
    Quadratic = int(Type::Quadratic) | int(Mode::Basic),
    Spring = int(Type::Spring) | int(Mode::Basic),
    EaseInQuad = int(Type::Quad) | int(Mode::In),
    EaseOutQuad = int(Type::Quad) | int(Mode::Out),
    EaseInOutQuad = int(Type::Quad) | int(Mode::InOut),
    EaseInCubic = int(Type::Cubic) | int(Mode::In),
    EaseOutCubic = int(Type::Cubic) | int(Mode::Out),
    EaseInOutCubic = int(Type::Cubic) | int(Mode::InOut),
    EaseInQuart = int(Type::Quart) | int(Mode::In),
    EaseOutQuart = int(Type::Quart) | int(Mode::Out),
    EaseInOutQuart = int(Type::Quart) | int(Mode::InOut),
    EaseInQuint = int(Type::Quint) | int(Mode::In),
    EaseOutQuint = int(Type::Quint) | int(Mode::Out),
    EaseInOutQuint = int(Type::Quint) | int(Mode::InOut),
    EaseInSine = int(Type::Sine) | int(Mode::In),
    EaseOutSine = int(Type::Sine) | int(Mode::Out),
    EaseInOutSine = int(Type::Sine) | int(Mode::InOut),
    EaseInExpo = int(Type::Expo) | int(Mode::In),
    EaseOutExpo = int(Type::Expo) | int(Mode::Out),
    EaseInOutExpo = int(Type::Expo) | int(Mode::InOut),
    EaseInCirc = int(Type::Circ) | int(Mode::In),
    EaseOutCirc = int(Type::Circ) | int(Mode::Out),
    EaseInOutCirc = int(Type::Circ) | int(Mode::InOut),
    EaseInBounce = int(Type::Bounce) | int(Mode::In),
    EaseOutBounce = int(Type::Bounce) | int(Mode::Out),
    EaseInOutBounce = int(Type::Bounce) | int(Mode::InOut),
    EaseInBack = int(Type::Back) | int(Mode::In),
    EaseOutBack = int(Type::Back) | int(Mode::Out),
    EaseInOutBack = int(Type::Back) | int(Mode::InOut),
    EaseInElastic = int(Type::Elastic) | int(Mode::In),
    EaseOutElastic = int(Type::Elastic) | int(Mode::Out),
    EaseInOutElastic = int(Type::Elastic) | int(Mode::InOut),
  };

  static const std::map<All, EaseFormula>& Functions();
  // -1 when that type does not come in that mode.
  static float GetValue(Mode mode, Type type, float time);
  // Throws std::out_of_range for a value outside the map, such as an arbitrary number cast to All.
  static float GetValue(All ease, float time) { return Functions().at(ease)(time); }
};

}  // namespace Vadu_Framework

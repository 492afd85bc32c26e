/*
 * Offers easing formulas in two forms: an enumerator whose number can be stored, and a constant
 * that code can pass along directly. GetEaseFunc takes the number as a position in a table of
 * those constants, and GetEaseValue goes through that lookup before it calls the formula. The
 * enumerators, the constants, the table and the list of names at the end of this header belong
 * together: a curve added to one is needed in the others, at the same position in List and in the
 * table.
 */
#pragma once

#include "engine/data/enum_info.h"
#include "utility/tween/ease_formulas.h"

namespace Vadu_Framework {

// The easing curves by plain number or name, as camera and focus settings store them.
class EasingCurves : public EaseFormulas {
 public:
  // The values count up from 0 without gaps, from Linear at 0 to EaseInOutElastic at 33. Inserting
  // or reordering a name shifts the numbers after it, so numbers already stored would pick other
  // curves.
  enum class List {
    Linear,
    Quadratic,
    Clerp,
    Spring,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic
  };

  // Null, and 0, for a number that names no curve.
  static EaseFormula GetEaseFunc(List ease);
  // Looks the formula up on each call. Code that steps one curve many times can keep the result of
  // GetEaseFunc instead, after checking it for null.
  static float GetEaseValue(List ease, float value);

  // These share their names with the enumerators without a clash because List is a scoped enum:
  // List::Linear is a number, EasingCurves::Linear a formula.
  static constexpr EaseFormula Linear = ComputeLinear;
  static constexpr EaseFormula Quadratic = ComputeQuadratic;
  static constexpr EaseFormula Clerp = ComputeClerp;
  static constexpr EaseFormula Spring = ComputeSpring;
  static constexpr EaseFormula EaseInQuad = ComputeEaseInQuad;
  static constexpr EaseFormula EaseOutQuad = ComputeEaseOutQuad;
  static constexpr EaseFormula EaseInOutQuad = ComputeEaseInOutQuad;
  static constexpr EaseFormula EaseInCubic = ComputeEaseInCubic;
  static constexpr EaseFormula EaseOutCubic = ComputeEaseOutCubic;
  static constexpr EaseFormula EaseInOutCubic = ComputeEaseInOutCubic;
  static constexpr EaseFormula EaseInQuart = ComputeEaseInQuart;
  static constexpr EaseFormula EaseOutQuart = ComputeEaseOutQuart;
  static constexpr EaseFormula EaseInOutQuart = ComputeEaseInOutQuart;
  static constexpr EaseFormula EaseInQuint = ComputeEaseInQuint;
  static constexpr EaseFormula EaseOutQuint = ComputeEaseOutQuint;
  static constexpr EaseFormula EaseInOutQuint = ComputeEaseInOutQuint;
  static constexpr EaseFormula EaseInSine = ComputeEaseInSine;
  static constexpr EaseFormula EaseOutSine = ComputeEaseOutSine;
  static constexpr EaseFormula EaseInOutSine = ComputeEaseInOutSine;
  static constexpr EaseFormula EaseInExpo = ComputeEaseInExpo;
  static constexpr EaseFormula EaseOutExpo = ComputeEaseOutExpo;
  static constexpr EaseFormula EaseInOutExpo = ComputeEaseInOutExpo;
  static constexpr EaseFormula EaseInCirc = ComputeEaseInCirc;
  static constexpr EaseFormula EaseOutCirc = ComputeEaseOutCirc;
  static constexpr EaseFormula EaseInOutCirc = ComputeEaseInOutCirc;
  static constexpr EaseFormula EaseInBounce = ComputeEaseInBounce;
  static constexpr EaseFormula EaseOutBounce = ComputeEaseOutBounce;
  static constexpr EaseFormula EaseInOutBounce = ComputeEaseInOutBounce;
  static constexpr EaseFormula EaseInBack = ComputeEaseInBack;
  static constexpr EaseFormula EaseOutBack = ComputeEaseOutBack;
  static constexpr EaseFormula EaseInOutBack = ComputeEaseInOutBack;
  static constexpr EaseFormula EaseInElastic = ComputeEaseInElastic;
  static constexpr EaseFormula EaseOutElastic = ComputeEaseOutElastic;
  static constexpr EaseFormula EaseInOutElastic = ComputeEaseInOutElastic;
};

// The names are spelled out once more, in the order in which List declares them.
DESCRIBE_ENUM(EasingCurves::List, Linear, Quadratic, Clerp, Spring, EaseInQuad, EaseOutQuad, EaseInOutQuad,
              EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart, EaseInOutQuart,
              EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo,
              EaseOutExpo, EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseInBounce, EaseOutBounce,
              EaseInOutBounce, EaseInBack, EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic,
              EaseInOutElastic);

}  // namespace Vadu_Framework

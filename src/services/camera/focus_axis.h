#pragma once

#include "engine/core/geometry.h"
#include "engine/data/enum_info.h"

namespace Quenlow::Cameras::Drag {

// Flags, authored as one name or a list: [X, Y].
enum class FocusAxis { None = 0, X = 1, Y = 2, Z = 4, Everything = 7 };
DESCRIBE_ENUM(FocusAxis, None, X, Y, Z, Everything);

constexpr FocusAxis operator|(FocusAxis a, FocusAxis b) {
  return static_cast<FocusAxis>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasAxis(FocusAxis axes, FocusAxis axis) {
  return (static_cast<int>(axes) & static_cast<int>(axis)) != 0;
}

// `chosen` along those axes, `other` along the rest.
inline Vec3 PickByAxis(FocusAxis axes, Vec3 chosen, Vec3 other = Vec3(0)) {
  return {HasAxis(axes, FocusAxis::X) ? chosen.x : other.x, HasAxis(axes, FocusAxis::Y) ? chosen.y : other.y,
          HasAxis(axes, FocusAxis::Z) ? chosen.z : other.z};
}

}  // namespace Quenlow::Cameras::Drag

// Where the world camera stands.

#include <fmt/format.h>

#include "drive/vocabulary.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

namespace {

// Both bounds are included. The exact position is compared, while the text shows it rounded to two
// decimals, so 2.004 fails a HIGH of 2 although it reads 2.00.
Finding CameraBetween(Driver&, Words words) {
  const auto camera = Vesk::CameraDrag();
  if (!camera) return {false, "no world camera"};
  const float x = camera->Position().x;
  return {x >= ParseNumber(words[0]) && x <= ParseNumber(words[1]), fmt::format("it at x = {:.2f}", x)};
}

const DriveCondition kCameraBetween("camera-x LOW HIGH", CameraBetween);

}  // namespace

#include "services/particles/curved_animation.h"

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/random.h"

namespace {

constexpr double kLongestFlightSeconds = 3;
// In canvas units, to either side.
constexpr float kWidestBend = 1000;

Vec2 Bezier(Vec2 start, Vec2 control, Vec2 end, float t) {
  const float rest = 1 - t;
  return rest * rest * start + 2 * rest * t * control + t * t * end;
}

}  // namespace

REGISTER_TYPE(CurvedAnimation);

void CurvedAnimation::Describe(Type<CurvedAnimation>& type) { type.Field("speed", &CurvedAnimation::speed); }

Image& CurvedAnimation::mRenderer() {
  if (!renderer) renderer = GetNode().Get<Image>();
  return *renderer;
}

void CurvedAnimation::Play(Vec3 startPosition, Vec3 targetPosition, const Sprite&) {
  animatedNum.Stop();
  flying = false;
  GetNode().SetActive(true);
  flying = true;
  animatedNum = Start(Fly(startPosition, targetPosition));
}

// A flight is cut off when its canvas is switched off. The icon must not hang in the air when that comes
// back.
void CurvedAnimation::OnEnable() {
  if (flying) animatedNum = Start(Retire());
}

Routine CurvedAnimation::Fly(Vec3 startPosition, Vec3 targetPosition) {
  const double forcedFinishTime = FrameTime::Scaled() + kLongestFlightSeconds;
  const Vec2 target = PlaceAt(targetPosition);
  const Vec2 start = PlaceAt(startPosition);
  const Vec2 control{start.x - Random::Range(-kWidestBend, kWidestBend), start.y};

  for (float t = 0; t <= 1; t += speed) {
    GetNode().SetLocalPosition({Bezier(start, control, target, t), 0});
    if (FrameTime::Scaled() > forcedFinishTime) break;
    co_await FixedStep();
  }
  Guarded("an icon's arrival", this, std::exchange(endCall, nullptr));
  co_await Retire();
}

Routine CurvedAnimation::Retire() {
  co_await FixedStep();
  flying = false;
  AnimationEnd.Raise(*this);
  AnimationReset.Raise(*this);
}

// Moves along the line of sight onto the canvas, and gives the local position there.
Vec2 CurvedAnimation::PlaceAt(Vec3 worldPoint) {
  if (const Canvas* canvas = Canvas::Of(GetNode()))
    worldPoint = canvas->ScreenToWorld(canvas->WorldToScreen(worldPoint));
  GetNode().SetPosition(worldPoint);
  return GetNode().LocalPosition();
}

void CurvedAnimation::Interrupt() {
  if (!GetNode().IsActiveInTree()) return;
  StopAllRoutines();
  flying = false;
  GetNode().SetActive(false);
  AnimationEnd.Clear();
  AnimationReset.Raise(*this);
}

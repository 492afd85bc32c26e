/*
 * Turns a column about its y axis, by a quarter after a swipe or by many quarters in a scramble. A
 * press is remembered until the button is let go or the pointer leaves the column, and the sign of
 * the horizontal movement then picks the direction. Both kinds of turn run the same coroutine,
 * which gives the collider back at its end unless the column is blocked.
 */
#include "minigames/totem/rotate_cylinder.h"

#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/input/pointer_trigger.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "platform/random.h"
#include "services/hub/interface_sound.h"

REGISTER_TYPE(RotateCylinder);

void RotateCylinder::Describe(Type<RotateCylinder>& type) {
  using Self = RotateCylinder;
  type.Field("rotationTime", &Self::rotationTime).Field("randomRotationTime", &Self::randomRotationTime);
  type.Field("collider", &Self::collider);
}

void RotateCylinder::OnWake() {
  auto& presses = collider->GetNode().GetOrAdd<PointerTrigger>();
  presses.onDown.Add(this, [this](PointerEvent& event) { initialPosition = event.position; });
}

// The camera's drag surface passes on the press, but nothing of a swipe.
void RotateCylinder::OnUpdate() {
  if (initialPosition && !(Input::IsHeld(MouseButton::Left) && IsPointerOver())) ReleaseCollider();
}

bool RotateCylinder::IsPointerOver() const {
  const Camera& camera = *Camera::Main();
  // The depth from the camera to the collider, so that the mouse is projected onto the collider's
  // own plane.
  const float distance = collider->WorldCentre().z - camera.GetNode().Position().z;
  return collider->Contains(camera.ScreenToWorld(Input::MousePosition(), distance));
}

void RotateCylinder::ReleaseCollider() {
  if (!initialPosition) return;
  const float swipe = Input::MousePosition().x - initialPosition->x;
  initialPosition.reset();
  SetColliderStatus(false);
  // Gives 1 for a swipe to the left, -1 to the right and 0 for no movement. With 0 the coroutine
  // skips its loop and the sound, but still switches the collider back on.
  StartRotation((swipe < 0) - (swipe > 0), rotationTime);
}

void RotateCylinder::RandomizeColumns() {
  const int quarters = Random::Range(9, 15);
  const bool backwards = Random::Range(1, 3) == 1;
  SetColliderStatus(false);
  // Lifts the block from the last solved round, or the collider would stay off after this turn.
  blocked = false;
  isRotating = true;
  StartRotation(backwards ? -quarters : quarters, randomRotationTime);
}

void RotateCylinder::StartRotation(int direction, float time) { Start(RotateCoroutine(direction, time)); }

Routine RotateCylinder::RotateCoroutine(int direction, float time) {
  const float target = 90.f * direction;
  const Vec3 start = GetNode().LocalEuler();
  // Comparing sizes makes the loop work in both directions. For -90 degrees in 0.3 seconds, a
  // frame of 0.016 adds -4.8, so the 19th step reaches -91.2 and the line after the loop sets
  // exactly -90.
  for (float done = 0; std::abs(target) > std::abs(done);) {
    done += target * FrameTime::Delta() / time;
    GetNode().SetLocalEuler(start + Vec3(0, done, 0));
    co_await NextFrame();
  }
  GetNode().SetLocalEuler(start + Vec3(0, target, 0));
  if (direction != 0) PlayInterfaceSound("PICK_KNOCK");
  SetColliderStatus(!blocked);
  isRotating = false;
}

void RotateCylinder::SetColliderStatus(bool status) { collider->SetEnabled(status); }

void RotateCylinder::Block() {
  blocked = true;
  initialPosition.reset();
  SetColliderStatus(false);
}

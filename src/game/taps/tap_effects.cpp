/*
 * Places and plays the particle effects that answer a touch. TapFXController looks at the first
 * touch in each update, drops it if it lies over the interface, and otherwise moves its effects to
 * the matching world point and plays them. EffectPosition is static, so that tap handlers can
 * place their own effects by the same rule. ParticleGroup lets several emitters be started with
 * one call.
 */
#include "game/taps/tap_effects.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"

REGISTER_TYPE(ParticleGroup);
REGISTER_TYPE(TapFXController);

void ParticleGroup::Describe(Type<ParticleGroup>& type) {
  type.Field("particleSystems", &ParticleGroup::particleSystems);
  type.Operation("Play", &ParticleGroup::Play);
}

void ParticleGroup::OnWake() {
  // A list filled in beforehand wins; the search under the node is only the fallback.
  if (!particleSystems.empty()) return;
  for (ParticleEmitter* emitter : GetNode().GetAllInChildren<ParticleEmitter>())
    particleSystems.emplace_back(emitter);
}

void ParticleGroup::Play() {
  for (const auto& emitter : particleSystems) emitter->Play();
}

void TapFXController::Describe(Type<TapFXController>& type) {
  type.Field("tapParticleGroup", &TapFXController::tapParticleGroup)
      .Field("tapParticle", &TapFXController::tapParticle);
}

Vec3 TapFXController::EffectPosition(float x, float y) {
  constexpr float kDistance = 16;
  const Camera* camera = Camera::Main();
  // Without a main camera the effect goes to the world origin.
  return camera ? camera->ScreenToWorld({x, y}, kDistance) : Vec3(0);
}

bool TapFXController::IsPointerOverUIObject(Vec2 position) {
  // With no event system nothing can be hit, so the touch counts as being on the world.
  if (!EventSystem::Current()) return false;
  std::vector<RaycastHit> hits = EventSystem::RaycastAll(position);
  std::erase_if(hits, [](const RaycastHit& hit) { return hit.surface == RaycastHit::Surface::World; });
  // The camera drag's catcher lies under the whole world, so one hit on it is no interface.
  const auto catcher = std::ranges::find_if(
      hits, [](const RaycastHit& hit) { return hit.node && hit.node->Name() == "CameraDragEventsHandler"; });
  if (catcher != hits.end()) hits.erase(catcher);
  // Hits on the world and one on the catcher are gone by now. A touch on a world node and the
  // catcher leaves nothing and gives false; a button above them remains and gives true.
  return !hits.empty();
}

void TapFXController::PlayTapParticle(float x, float y) {
  const Vec3 position = EffectPosition(x, y);
  if (tapParticle) {
    tapParticle->GetNode().SetPosition(position);
    tapParticle->Play();
  }
  if (tapParticleGroup) {
    tapParticleGroup->GetNode().SetPosition(position);
    tapParticleGroup->Play();
  }
}

void TapFXController::OnUpdate() {
  if (Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  // Testing for Began gives one burst per touch, not one for every frame the finger stays down.
  if (touch.phase == TouchPhase::Began && !IsPointerOverUIObject(touch.position))
    PlayTapParticle(touch.position.x, touch.position.y);
}

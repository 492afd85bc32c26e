/*
 * Flies pooled icons to a target node and takes them back when they land. A bunch is a routine
 * that calls SpawnParticle once per step; that takes the front icon of currencyPool, or makes one
 * first, gives it the callback and sprite, and plays it. The icon's AnimationEnd leads back to
 * EnqueueParticle, which switches it off and queues it for a later flight.
 */
#include "services/particles/particle_controller.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "services/particles/curved_animation.h"

REGISTER_TYPE(ParticleController);

void ParticleController::Describe(Type<ParticleController>& type) {
  type.Field("iconTemplate", &ParticleController::iconTemplate)
      .Field("CanvasRect", &ParticleController::CanvasRect);
  type.Field("ParticleTargets", &ParticleController::ParticleTargets);
  type.Field("ParticleSprites", &ParticleController::ParticleSprites);
}

void ParticleController::SpawnBunch(int steps, Vec3 origin, Sprite sprite, eParticleTarget target,
                                    float delay, Action endCallback, Action intervalCallback,
                                    Action spawnCallback) {
  Start(SpawnBunchRoutine(steps, origin, std::move(sprite), target, delay, std::move(endCallback),
                          std::move(intervalCallback), std::move(spawnCallback)));
}

void ParticleController::SpawnBunch(int steps, Vec3 origin, Sprite sprite, Handle<Node> target, float delay,
                                    Action endCallback, Action intervalCallback, Action spawnCallback) {
  Start(SpawnBunchRoutine(steps, origin, std::move(sprite), target, delay, std::move(endCallback),
                          std::move(intervalCallback), std::move(spawnCallback)));
}

void ParticleController::SpawnParticle(Vec3 origin, Sprite sprite, eParticleTarget target,
                                       Action endCallBack) {
  const Node* parent = CanvasRect->GetNode().Parent();
  if (parent && !parent->IsActive()) return;
  // An eParticleTarget is an index, so the list needs an entry for it: iapStoreCoins reads entry
  // 3, and at() throws when there are fewer than four.
  SpawnParticle(origin, sprite, ParticleTargets.at(static_cast<size_t>(target)), std::move(endCallBack));
}

void ParticleController::SpawnParticle(Vec3 origin, const Sprite& sprite, Handle<Node> target,
                                       Action endCallBack) {
  // Read once, so the icon does not follow a target that moves during the flight.
  const Vec3 destination = target->Position();
  if (currencyPool.empty()) CreateNewObject();
  CurvedAnimation& icon = *currencyPool.front();
  currencyPool.pop_front();
  icon.endCall = std::move(endCallBack);
  // Play ignores the sprite it is given, so it is applied here.
  if (sprite) icon.mRenderer().SetSprite(sprite);
  icon.Play(origin, destination, sprite);
}

// Adds one idle icon. The pool has no limit: with three icons in the air and none idle, a fourth
// spawn makes a fourth copy, which joins the queue when it lands.
void ParticleController::CreateNewObject() {
  CurvedAnimation& icon = Instantiate(*iconTemplate, &CanvasRect->GetNode());
  icon.GetNode().SetLocalScale(Vec3(1));
  icon.AnimationEnd.Add(this, &ParticleController::EnqueueParticle);
  EnqueueParticle(icon);
}

void ParticleController::EnqueueParticle(CurvedAnimation& icon) {
  icon.GetNode().SetActive(false);
  currencyPool.emplace_back(icon);
}

Vec3 ParticleController::transformWorldToCanvas(const Node& worldObject) const {
  const Camera* camera = Camera::Main();
  const Canvas* canvas = CanvasRect ? Canvas::Of(CanvasRect->GetNode()) : nullptr;
  if (!camera || !canvas) return Vec3(0);
  return canvas->ScreenToWorld(Vec2(camera->WorldToScreen(worldObject.Position())));
}

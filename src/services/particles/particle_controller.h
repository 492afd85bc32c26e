#pragma once

#include <deque>
#include <vector>

#include "engine/data/resources.h"
#include "engine/render/sprite.h"

class CurvedAnimation;
class UiRect;

namespace Quenlow::Particles {

// Sends reward icons flying from where something was earned to its counter. They are only decoration: credit
// the reward first. Origins are world points at any depth; an icon starts where that point is seen.
class ParticleController : public Component {
 public:
  enum class eParticleTarget { coins, gems, storeCoins, iapStoreCoins };

  static void Describe(Type<ParticleController>& type);

  // One icon every `delay` seconds. `spawnCallback` runs as each leaves, `endCallback` when the last one
  // arrives and `intervalCallback` when any other does.
  void SpawnBunch(int steps, Vec3 origin, Sprite sprite, eParticleTarget target, float delay,
                  Action endCallback = {}, Action intervalCallback = {}, Action spawnCallback = {});
  void SpawnBunch(int steps, Vec3 origin, Sprite sprite, Handle<Node> target, float delay,
                  Action endCallback = {}, Action intervalCallback = {}, Action spawnCallback = {});
  // Target is an eParticleTarget or a Handle<Node>.
  template <class Target>
  Routine SpawnBunchRoutine(int steps, Vec3 origin, Sprite sprite, Target target, float delay,
                            Action endCallback, Action intervalCallback, Action spawnCallback) {
    for (int i = 0; i < steps; ++i) {
      SpawnParticle(origin, sprite, target, i == steps - 1 ? endCallback : intervalCallback);
      spawnCallback();
      co_await Seconds(delay);
    }
  }

  // While the parent of CanvasRect is switched off, this one does nothing and never calls back.
  void SpawnParticle(Vec3 origin, Sprite sprite, eParticleTarget target, Action endCallBack = {});
  // Without a sprite the icon keeps the one it last showed.
  void SpawnParticle(Vec3 origin, const Sprite& sprite, Handle<Node> target, Action endCallBack = {});

  void CreateNewObject();
  void EnqueueParticle(CurvedAnimation& icon);

  // The point of the canvas at which the main camera shows that node; zero without a camera or a canvas.
  Vec3 transformWorldToCanvas(const Node& worldObject) const;

  Handle<UiRect> CanvasRect;
  // Indexed by eParticleTarget.
  std::vector<Handle<Node>> ParticleTargets;
  // The shell is 0 and the candies are 2 to 5.
  std::vector<Sprite> ParticleSprites;

 private:
  std::deque<Handle<CurvedAnimation>> currencyPool;
  Template<CurvedAnimation> iconTemplate;
};

}  // namespace Quenlow::Particles

using Quenlow::Particles::ParticleController;

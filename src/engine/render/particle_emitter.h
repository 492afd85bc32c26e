#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// Throws out small sprites that fly, turn and fade: sparks, puffs, splashes. Each range is [least, most], or
// one number. It has a generator of its own, so decoration never disturbs the game's random draws.
class ParticleEmitter : public Drawable {
 public:
  struct Burst {
    static void Describe(Type<Burst>& type);

    float time = 0;
    int count = 0;
  };

  static void Describe(Type<ParticleEmitter>& type);

  // From the beginning. Particles already flying go on.
  void Play();
  // Makes no more; those flying live out their lives.
  void Stop() { playing = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Draw(Painter& painter) override;

  Sprite sprite;
  bool additive = false;
  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;
  // Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 200;
  // Whether particles stay behind when the node moves.
  bool worldSpace = true;
  // The box around the node that they start in.
  Vec2 area{0};

  Vec2 life{1};
  Vec2 speed{1};
  // Degrees anticlockwise from the node's +x.
  Vec2 direction{0, 360};
  Vec2 rotation{0};
  // Degrees a second.
  Vec2 spin{0};
  // Times the sprite's own size.
  Vec2 size{1};
  // Downwards, in units a second squared.
  float gravity = 0;
  // Evenly spaced from birth to death.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, life, rotation, spin, size;
  };

  float Pick(Vec2 range);
  void Advance(float seconds);

  std::vector<Particle> particles;
  std::minstd_rand generator{static_cast<uint32_t>(InstanceId()) * 2654435761u};
  bool playing = false;
  float elapsed = 0;
  // The part of a particle that the rate still owes.
  float owed = 0;
};

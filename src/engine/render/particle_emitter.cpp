/*
 * Simulates the particles on each update and draws each as one sprite. OnUpdate moves and removes
 * the old ones before Advance runs the emission clock, which makes new ones through Emit.
 * Particles are stored in world space or in the node's, as `worldSpace` says, so Emit and Draw
 * must agree on which of them applies the node's matrix.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/render/painter.h"

REGISTER_TYPE(ParticleEmitter);

namespace {

// Also the floor for a particle's life, which Draw divides by.
constexpr float kShortestDuration = 0.01f;

template <class Value>
Value OverLife(const std::vector<Value>& keys, float share, Value fallback) {
  if (keys.empty()) return fallback;
  // With three keys a share of 0.75 gives 1.5, halfway between the second and third. A single key
  // holds throughout, and the `min` below keeps a share of 1 within the list.
  const float place = share * static_cast<float>(keys.size() - 1);
  const size_t before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

Vec3 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0}; }

}  // namespace

void ParticleEmitter::Burst::Describe(Type<Burst>& type) {
  type.Field("time", &Burst::time).Field("count", &Burst::count).Shorthand("count");
}

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
  using Self = ParticleEmitter;
  type.Base<Drawable>().Field("sprite", &Self::sprite).Field("additive", &Self::additive);
  type.Field("playOnEnable", &Self::playOnEnable)
      .Field("loop", &Self::loop)
      .Field("duration", &Self::duration);
  type.Field("rate", &Self::rate).Field("bursts", &Self::bursts).Field("maxParticles", &Self::maxParticles);
  type.Field("worldSpace", &Self::worldSpace).Field("area", &Self::area);
  type.Field("life", &Self::life).Field("speed", &Self::speed).Field("direction", &Self::direction);
  type.Field("rotation", &Self::rotation).Field("spin", &Self::spin).Field("size", &Self::size);
  type.Field("gravity", &Self::gravity);
  type.Field("sizeOverLife", &Self::sizeOverLife).Field("colorOverLife", &Self::colorOverLife);
  type.Operation("Play", &Self::Play).Operation("Stop", &Self::Stop).Operation("Emit", &Self::Emit);
}

void ParticleEmitter::Play() {
  playing = true;
  // Restarting the clock makes bursts at time 0 go off again.
  elapsed = 0;
  owed = 0;
}

void ParticleEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

float ParticleEmitter::Pick(Vec2 range) {
  // Both ends being equal gives that one number.
  return Lerp(range.x, range.y,
              static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleEmitter::Emit(int count) {
  const Mat4 space = worldSpace ? GetNode().LocalToWorld() : Mat4(1);
  // Particles beyond the limit are dropped, not saved for later.
  for (; count > 0 && ParticleCount() < maxParticles; --count) {
    const Vec2 place = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Vec3 heading = Heading(Pick(direction));
    particles.push_back({.position = space * Vec4(place, 0, 1),
                         .velocity = space * Vec4(heading * Pick(speed), 0),
                         .age = 0,
                         .life = std::max(Pick(life), kShortestDuration),
                         .rotation = Pick(rotation),
                         .spin = Pick(spin),
                         .size = Pick(size) * glm::length(Vec3(space[1]))});
  }
}

void ParticleEmitter::OnUpdate() {
  const float delta = FrameTime::Delta();
  for (Particle& particle : particles) {
    particle.age += delta;
    // Acts along y of the space the particles are stored in, so with `worldSpace` off it turns
    // with the node.
    particle.velocity.y -= gravity * delta;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes last, so new particles are first drawn at age 0, where they started.
  Advance(delta);
}

void ParticleEmitter::Advance(float seconds) {
  // A round of zero length would use up no time, and a looping emitter would never leave the loop
  // below.
  const float round = std::max(duration, kShortestDuration);
  while (playing && seconds > 0) {
    // One update may span several rounds: with a duration of 1, 0.9 elapsed and 0.3 to go, the
    // first pass covers 0.9 to 1 and the second 0 to 0.2.
    const bool endsRound = elapsed + seconds >= round;
    const float until = endsRound ? round : elapsed + seconds;
    for (const Burst& burst : bursts)
      if (burst.time >= elapsed && burst.time < until) Emit(burst.count);
    // A rate of 10 owes 0.16 after 0.016 seconds; the seventh such update reaches 1.12, emits one
    // and carries 0.12 over.
    owed += rate * (until - elapsed);
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    seconds = endsRound ? seconds - (until - elapsed) : 0;
    elapsed = endsRound ? 0 : until;
    // Without `loop` the time left after the round's end is discarded.
    playing = loop || !endsRound;
  }
}

void ParticleEmitter::Draw(Painter& painter) {
  if (particles.empty()) return;
  if (additive) painter.SetBlend(Blend::Additive);
  const Vec2 extent = sprite.Size() / kPixelsPerUnit;
  // Puts the pivot at the origin, so that particles turn and grow around it.
  const Rect box{-sprite.Pivot() * extent, (1.f - sprite.Pivot()) * extent};
  const Mat4 space = worldSpace ? Mat4(1) : GetNode().LocalToWorld();
  for (const Particle& particle : particles) {
    const float share = particle.age / particle.life;
    const Vec3 right = Heading(particle.rotation) * particle.size * OverLife(sizeOverLife, share, 1.f);
    // `right` carries both angle and scale; the second column is the same vector turned by 90
    // degrees, which keeps the sprite's proportions.
    const Mat4 pose{Vec4(right, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0, 0, 1, 0),
                    Vec4(particle.position, 1)};
    painter.SetTransform(space * pose);
    painter.Stretched(sprite, box, OverLife(colorOverLife, share, Color()));
  }
}

/*
 * Shows a hit on the character through the heart animation, a camera shake and blinking, and keeps
 * isVulnerable false until the blinking ends.
 */
#include "minigames/arcade/arcade_player.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/render/particle_emitter.h"
#include "minigames/arcade/minigame_manager.h"

BaseMinigame& OpenGame() { return *MinigameManager::Instance()->ActiveMinigame(); }

void ArcadePlayer::Describe(Type<ArcadePlayer>& type) {
  using Self = ArcadePlayer;
  type.Field("invincibilityDuration", &Self::invincibilityDuration);
  type.Field("characterRoot", &Self::characterRoot).Field("sparkles", &Self::sparkles);
  type.Field("heartHit", &Self::heartHit);
}

// Does not test isVulnerable itself; callers do that first, or a second blink routine would
// overlap the first.
void ArcadePlayer::TakeDamage(int) {
  heartHit->Trigger("hit");
  MinigameManager::Instance()->CameraShake(Vec3(1), 0.5f, 0.25f);
  Start(SetInvencibility(invincibilityDuration));
}

// Blinks at least once, even for a duration of 0, and ends with the character visible. At 60
// frames a second a round counts about 0.217 s, so a duration of 1 takes five rounds.
Routine ArcadePlayer::SetInvencibility(float duration) {
  constexpr float kBlinkSeconds = 0.1f;
  isVulnerable = false;
  float timer = 0;
  do {
    characterRoot->SetActive(false);
    co_await Seconds(kBlinkSeconds);
    characterRoot->SetActive(true);
    co_await Seconds(kBlinkSeconds);
    timer += 2 * kBlinkSeconds + FrameTime::Delta();
    co_await NextFrame();
  } while (timer < duration);
  isVulnerable = true;
}

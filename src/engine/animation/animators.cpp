/*
 * Steps the listed animators once a frame, then poses those that still need showing. An animator's
 * `listed` flag mirrors its place here and keeps it from being added twice.
 */
#include "engine/animation/animators.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"

void Animators::Add(Animator& animator) { running.emplace_back(animator); }

// Game code may add to the list in either loop below, hence the indices.
void Animators::Advance() {
  // The count is fixed beforehand, so animators added during the loop wait for ShowLatecomers.
  for (size_t i = 0, count = running.size(); i < count; ++i)
    if (Animator* animator = running[i].Get(); animator && animator->IsRunning())
      animator->Advance(animator->unscaled ? FrameTime::UnscaledDelta() : FrameTime::Delta());

  std::erase_if(running, [](const Handle<Animator>& animator) {
    if (animator) animator->listed = animator->IsRunning();
    return !animator || !animator->listed;
  });
}

void Animators::ShowLatecomers() {
  for (size_t i = 0; i < running.size(); ++i) {
    Animator* animator = running[i].Get();
    if (!animator || !animator->IsRunning() || !animator->needsShowing) continue;
    // Passes no time and tells nothing; cues at 0 follow in the next Advance.
    animator->StartIdleLayers();
    animator->Show();
    animator->pose.WriteActiveFlags();
  }
}

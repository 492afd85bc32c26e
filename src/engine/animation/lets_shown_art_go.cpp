/*
 * Notes the real time on leaving its state and releases by it on the next entry, which also clears
 * it, so a first entry releases nothing.
 */
#include "engine/animation/lets_shown_art_go.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(LetsShownArtGo);

void LetsShownArtGo::OnEnter(Animator&) {
  if (const auto since = std::exchange(shownSince, std::nullopt)) Sprite::ReleaseUndrawnSince(*since);
}

void LetsShownArtGo::OnLeave(Animator&) { shownSince = FrameTime::Real(); }

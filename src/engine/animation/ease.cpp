/*
 * Maps a share of the time to a share of the way, with the ends pinned to exactly 0 and 1 before a
 * formula is chosen. BackIn, BackOut and Elastic leave that range in between.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace {

float BackIn(float t) {
  constexpr float kPull = 1.7f;
  // Negative until t passes 1.7 / 2.7, about 0.63: at 0.5 it is -0.0875, and BackOut mirrors that
  // to 1.0875.
  return t * t * ((kPull + 1) * t - kPull);
}

// A fall, then hops that are each half as long and a quarter as high as the last.
float Bounce(float t) {
  constexpr float kFall = 1 / 2.75f;
  float peak = 0, reach = kFall;
  // The hops peak at about 0.55, 0.82 and 0.95, and the third lands at 1. At the first peak the
  // result is 1 - 1/4 = 0.75.
  for (int hop = 0; hop < 3 && t > peak + reach; ++hop) {
    peak += reach * 1.5f;
    reach /= 2;
  }
  return 1 - (reach * reach - (t - peak) * (t - peak)) / (kFall * kFall);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return 0;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::BackIn:
      return BackIn(t);
    case Ease::BackOut:
      return 1 - BackIn(1 - t);
    case Ease::Bounce:
      return Bounce(t);
    case Ease::Elastic:
      // The cosine of 6.5 pi is 0, so the swing meets 1 at the end without a jump.
      return 1 - std::exp2(-10 * t) * std::cos(6.5f * std::numbers::pi_v<float> * t);
    case Ease::Smooth:
    case Ease::InOut:
      break;
  }
  return t * t * (3 - 2 * t);
}

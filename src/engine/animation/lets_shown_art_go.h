#pragma once

#include <optional>

#include "engine/animation/state_behaviour.h"

// Rides on the state that hides what an animator shows, such as a panel's closed state: entering it again
// lets go, once the next frame is drawn, of the art drawn while the animator was elsewhere and not drawn
// then, rather than keep it for the idle time beside whatever opens next.
class LetsShownArtGo : public StateBehaviour {
 public:
  void OnEnter(Animator&) override;
  void OnLeave(Animator&) override;

 private:
  std::optional<double> shownSince;
};

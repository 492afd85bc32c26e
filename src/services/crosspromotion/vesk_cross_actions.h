#pragma once

#include <string>

#include "engine/core/component.h"

class VeskCrossInterstatial;

// Fetches the list of the maker's games as it wakes, unless a fresh one is kept. It outlives its scene.
class VeskCrossActions : public Component {
 public:
  static void Describe(Type<VeskCrossActions>& type);
  // Null when there is none.
  static VeskCrossActions* instance();
  // What the web site calls this game. Empty when no interstitial is linked.
  static std::string GameName();

  void GetGames();

  void OnWake() override;

 private:
  Handle<VeskCrossInterstatial> _hInsertitial;
  bool downloadOnEnable = false;
};

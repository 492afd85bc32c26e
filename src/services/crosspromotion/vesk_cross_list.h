#pragma once

#include "services/crosspromotion/vesk_game.h"

class VeskCrossGameHolder;

// Gives each of its rows a game, in the web site's order. Rows left over are hidden.
class VeskCrossList : public Component {
 public:
  static void Describe(Type<VeskCrossList>& type);

  void HandleGames(const GameList& list);

  void OnWake() override;
  void OnEnable() override;

 private:
  std::vector<Handle<VeskCrossGameHolder>> items;
};

#pragma once

#include "services/crosspromotion/vesk_game.h"

// Three banners, each for a different game other than this one. A banner with no game stays hidden.
class VeskCrossPromo : public Component {
 public:
  static void Describe(Type<VeskCrossPromo>& type);

  void HandleGames(const GameList& list);
  void SetGame(int bannerItt, const VeskGame& game);
  // From the positions `minItt` up to but not including `maxItt`. Fewer than two when the list runs out.
  std::vector<VeskGame> GetTwoRandomGames(int cantUse, int minItt, int maxItt,
                                          const std::vector<VeskGame>& games) const;
  void ClickBannerPromo(int banner);

  void OnWake() override;
  void OnEnable() override;

  std::vector<std::string> gameNames = std::vector<std::string>(3);

 private:
  std::vector<Handle<Node>> banners;
  std::string gameName;
};

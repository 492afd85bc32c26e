/*
 * Fills three banners from the game list when enabled and when the success event arrives.
 * HandleGames chooses the first banner's game, then asks GetTwoRandomGames for the rest. SetGame
 * loads the picture and records the name that ClickBannerPromo later reports.
 */
#include "services/crosspromotion/vesk_cross_promo.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "platform/engine_analytics.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/crosspromotion/promo_pictures.h"

REGISTER_TYPE(VeskCrossPromo);

void VeskCrossPromo::Describe(Type<VeskCrossPromo>& type) {
  type.Field("banners", &VeskCrossPromo::banners).Field("gameName", &VeskCrossPromo::gameName);
  type.Operation("ClickBannerPromo", &VeskCrossPromo::ClickBannerPromo);
}

void VeskCrossPromo::OnWake() {
  CrossPromotionState::SuccessGamesEvent().Add(this, &VeskCrossPromo::HandleGames);
}

void VeskCrossPromo::OnEnable() {
  if (gameName.empty()) Log::Error("VeskCrossInterstatial:: Add a Game Name!");
  HandleGames(CrossPromotionState::games());
}

void VeskCrossPromo::HandleGames(const GameList& list) {
  if (!list || list->empty()) return;
  const int length = static_cast<int>(list->size());
  // cantUse is the position shown in banner 0: the front game, or a drawn later one if the front
  // is this game. For [this, A, B, C] with 2 drawn, B takes banner 0, and A and C fill banners 1
  // and 2 in random order.
  int cantUse = Random::Range(1, length);
  if (list->front().name != gameName) cantUse = 0;
  // A list holding this game alone has no later position to offer, and the check keeps the index
  // inside the list.
  if (cantUse < length) SetGame(0, (*list)[cantUse]);

  int banner = 1;
  for (const VeskGame& game : GetTwoRandomGames(cantUse, 1, length, *list)) SetGame(banner++, game);
}

void VeskCrossPromo::SetGame(int bannerItt, const VeskGame& game) {
  PromoPictures::SetPicture(banners.at(bannerItt)->Get<Image>(), game.crossPromo);
  gameNames.at(bannerItt) = game.name;
}

std::vector<VeskGame> VeskCrossPromo::GetTwoRandomGames(int cantUse, int minItt, int maxItt,
                                                        const std::vector<VeskGame>& games) const {
  std::vector<VeskGame> others;
  for (int i = minItt; i < maxItt; ++i)
    if (i != cantUse && games.at(i).name != gameName) others.push_back(games[i]);
  Random::Shuffle(others);
  // Two at most, because HandleGames numbers them from 1 and gameNames has places 0 to 2.
  if (others.size() > 2) others.resize(2);
  return others;
}

void VeskCrossPromo::ClickBannerPromo(int banner) {
  EngineAnalytics::CustomEvent("Banner Promo Click", {{"Game Name", gameNames.at(banner)}});
}

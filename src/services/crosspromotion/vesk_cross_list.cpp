/*
 * Fills a fixed set of rows from the game list, both when enabled and when the success event
 * arrives.
 */
#include "services/crosspromotion/vesk_cross_list.h"

#include "engine/data/describe.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/crosspromotion/game_views.h"

REGISTER_TYPE(VeskCrossList);

void VeskCrossList::Describe(Type<VeskCrossList>& type) { type.Field("items", &VeskCrossList::items); }

void VeskCrossList::OnWake() {
  CrossPromotionState::SuccessGamesEvent().Add(this, &VeskCrossList::HandleGames);
}

void VeskCrossList::OnEnable() { HandleGames(CrossPromotionState::games()); }

void VeskCrossList::HandleGames(const GameList& list) {
  if (!list) return;
  // With 5 rows and 3 games, rows 0 to 2 are filled and rows 3 and 4 hidden; games beyond the last
  // row are left out.
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->GetNode().SetActive(i < list->size());
    if (i < list->size()) items[i]->SetGame((*list)[i]);
  }
}

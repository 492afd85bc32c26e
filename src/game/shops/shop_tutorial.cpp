/*
 * Reports the tutorial's shopping steps to the log and to analytics, and starts blocks of its
 * flowchart. Taps and purchases are ignored once the tutorial is over.
 */
#include "game/shops/shop_tutorial.h"

#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/log.h"
#include "services/analytics/analytics_manager.h"

namespace {

void RunBlock(std::string_view name) {
  // Without an active flowchart of that name the request is dropped, and the caller carries on.
  if (VeskFlowchart* script = NarrativeAssets::GetActiveFlowchart("TikiStoreTutorial"))
    script->ExecuteBlock(name);
}

void ReportStep(std::string_view step) {
  Log::Warning("{}", step);
  AnalyticsManager::SendEvents(step);
  AnalyticsManager::SendEngineAnalitics(step);
}

}  // namespace

bool ShopTutorial::IsPending() { return !TutorialManager::Finished(TutorialKeys::TownIntro); }

void ShopTutorial::Begin() { RunBlock("Init"); }

void ShopTutorial::OnItemTapped(std::string_view itemName) {
  if (IsPending() && itemName == "Duster") ReportStep("7_TapDuster");
}

void ShopTutorial::OnItemBought() {
  if (!IsPending()) return;
  ReportStep("8_TapBuy");
  RunBlock("RunHome");
}

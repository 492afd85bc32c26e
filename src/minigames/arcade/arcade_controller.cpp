/*
 * Refreshes the ticket count and the game buttons on each update, and passes taps on to
 * MinigameManager. A launch raises inputBlockPanel first, and nothing here lowers it again until
 * the popup is next enabled.
 */
#include "minigames/arcade/arcade_controller.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "game/manager/zukis_game_manager.h"
#include "minigames/arcade/minigame_manager.h"

REGISTER_TYPE(ArcadeController);

void MinigameButton::Describe(Type<MinigameButton>& type) {
  type.Field("timer", &MinigameButton::timer).Field("timerContainer", &MinigameButton::timerContainer);
  type.Field("ticketAvailable", &MinigameButton::ticketAvailable);
}

void ArcadeController::Describe(Type<ArcadeController>& type) {
  using Self = ArcadeController;
  type.Field("ticketDisplay", &Self::ticketDisplay).Field("minigameButtons", &Self::minigameButtons);
  type.Field("inputBlockPanel", &Self::inputBlockPanel);
  type.Operation("LaunchMinigame", &Self::LaunchMinigame);
  type.Operation("OpenSpinningWheel", &Self::OpenSpinningWheel);
}

void ArcadeController::LaunchMinigame(int gameIndex) {
  if (MinigameManager::Instance()->IsAnythingOpen()) return;
  inputBlockPanel->SetActive(true);
  MinigameManager::Instance()->ShowMinigame(gameIndex);
}

void ArcadeController::OpenSpinningWheel() {
  if (MinigameManager::Instance()->IsAnythingOpen()) return;
  inputBlockPanel->SetActive(true);
  MinigameManager::Instance()->ShowSpinningWheel();
}

void ArcadeController::OnEnable() { inputBlockPanel->SetActive(false); }

void ArcadeController::OnUpdate() {
  const MinigameManager* manager = MinigameManager::Instance();
  // The popup may update while no manager exists; its texts then stay as they were.
  if (!manager) return;
  ticketDisplay->SetText(std::to_string(ZukisGameManager::TicketsCount()));
  for (size_t i = 0; i < minigameButtons.size(); ++i) {
    // Buttons, templates and timers are matched by index, so the manager needs an entry in both
    // lists for each button. Availability is asked of the template, which works while the game
    // itself is closed, because the date is stored under a name.
    const bool available = manager->minigameTemplates.at(i)->IsRewardAvailable();
    minigameButtons[i].ticketAvailable->SetActive(available);
    minigameButtons[i].timerContainer->SetActive(!available);
    minigameButtons[i].timer->SetText(manager->minigameTimers.at(i));
  }
}

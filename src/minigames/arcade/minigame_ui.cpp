/*
 * Draws the state of the open game and passes button presses on to it. The game is reached through
 * the manager each time and not stored here, so one screen serves whichever game is open.
 * ShowTutorial prepares the panels for a new game, ResetButton starts a run, AddWin and AddFail
 * step through the icons, and ShowGameOver settles the best score and the buttons on offer.
 * Pausing works through the global time scale, and the ad buttons finish their work in callbacks
 * that may arrive after the game has closed.
 */
#include "minigames/arcade/minigame_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "game/manager/zukis_game_manager.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/minigame_manager.h"
#include "platform/saturating.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"
#include "services/localisation/localisation.h"
#include "utility/tween/motion.h"

namespace {

// Dereferences without a check, so a game must be open. Code that can run later, such as an ad
// callback, has to test ActiveMinigame first.
BaseMinigame& Game() { return *MinigameManager::Instance()->ActiveMinigame(); }

// Needs the manager but no open game, because the index outlives the game.
AnalyticsParameter GameId() { return {"GameID", MinigameManager::Instance()->CurrentGameID()}; }

void Refill(Node& container, const Node& original, int count) {
  for (Node* child : container.Children()) child->Destroy();
  for (int i = 0; i < count; ++i) Instantiate(original, &container);
}

}  // namespace

REGISTER_TYPE(MinigameUI);

void MinigameUI::Describe(Type<MinigameUI>& type) {
  using Self = MinigameUI;
  type.Field("gameOverTitle", &Self::gameOverTitle).Field("scoreTexts", &Self::scoreTexts);
  type.Field("highscoreTexts", &Self::highscoreTexts).Field("failsContainer", &Self::failsContainer);
  type.Field("winsContainer", &Self::winsContainer).Field("timerContainer", &Self::timerContainer);
  type.Field("winTemplate", &Self::winTemplate).Field("failTemplate", &Self::failTemplate);
  type.Field("gameOverScreen", &Self::gameOverScreen).Field("pauseScreen", &Self::pauseScreen);
  type.Field("tutorialScreen", &Self::tutorialScreen).Field("tutorialImage", &Self::tutorialImage);
  type.Field("winAnimation", &Self::winAnimation).Field("reviveButton", &Self::reviveButton);
  type.Field("doubleRewardButton", &Self::doubleRewardButton).Field("extraTicket", &Self::extraTicket);
  type.Operation("ResetButton", &Self::ResetButton).Operation("TogglePause", &Self::TogglePause);
  type.Operation("ForceGameover", &Self::ForceGameover).Operation("ReviveWithAd", &Self::ReviveWithAd);
  type.Operation("DoubleReward", &Self::DoubleReward).Operation("CloseMinigame", &Self::CloseMinigame);
}

void MinigameUI::OnWake() { rewardTimer = timerContainer->GetInChildren<TextView>(Search::All); }

void MinigameUI::OnUpdate() {
  // The win icons and the cooldown text take turns: one is shown exactly when the other is hidden.
  const bool available = Game().IsRewardAvailable();
  winsContainer->SetActive(available);
  timerContainer->SetActive(!available);
  if (!available) rewardTimer->SetText(MinigameManager::Instance()->CurrentTimer());
}

void MinigameUI::ResetWins(int max) {
  Refill(*winsContainer, *winTemplate, max);
  currentWin = 0;
}

void MinigameUI::ResetFails(int max) {
  Refill(*failsContainer, *failTemplate, max);
  // Hearts empty from the last to the first: with a max of 3, AddFail takes children 2, 1 and 0.
  currentFail = max - 1;
}

void MinigameUI::AddWin() {
  Arcade::PlaySound("BAR_Sucess");
  // Icons fill from the first on. There are only as many as the last ResetWins made, so a run must
  // not add more wins than that.
  Node& picture = winsContainer->Child(currentWin++).Child(0);
  picture.SetActive(true);
  Motion::ScaleFrom(picture, Vec3(0), 0.75f, {.ease = Motion::Ease::EaseOutElastic});
}

void MinigameUI::AddFail() {
  Arcade::PlaySound("BAR_Fail");
  Node& picture = failsContainer->Child(currentFail--).Child(0);
  // The picture shrinks to nothing but stays active; ResetFails brings full hearts back by
  // building new ones.
  Motion::ScaleTo(picture, Vec3(0), 0.75f, {.ease = Motion::Ease::EaseInElastic});
}

void MinigameUI::UpdateScore(const std::string& newScore) {
  for (const auto& label : scoreTexts) label->SetText(newScore);
}

void MinigameUI::ShowTutorial(const Node& content) {
  Refill(*tutorialImage, content, 1);
  tutorialScreen->SetActive(true);
  // What the previous game left would show behind the card.
  ResetWins(Game().maxWins);
  ResetFails(Game().maxFails);
  UpdateScore(Arcade::ScoreText(0));
}

void MinigameUI::ShowGameOver(bool show, bool win, bool allowRevive, bool quitOverride) {
  if (show) Arcade::Report("MinigameFinish", {GameId(), {"Won", win ? 1 : 0}});
  Arcade::PlaySound("MENU_OPEN");
  gameOverScreen->SetActive(show);
  if (!show) return;

  // Has to be worked out before the new best is stored, or the two scores would be equal and the
  // title would never announce it. A tie is not a new best. With a best of 100, a score of 120
  // stores 120, and the new-best title replaces the win or game-over one.
  const bool isBest = Game().Score() > Game().HighScore();
  if (isBest) Game().SetHighScore(Game().Score());
  const char* outcome = win ? "Arcade_YouWin" : "Arcade_GameOver";
  for (const auto& label : gameOverTitle)
    label->SetText(Localisation::Text(isBest ? "Arcade_NewBest" : outcome));
  highscoreTexts->SetText(Localisation::Text("Arcade_Best", {Arcade::ScoreText(Game().HighScore())}));
  reviveButton->SetActive(allowRevive && !win);
  doubleRewardButton->SetActive(win);
  // Only a lost run leads to an ad here, and quitOverride suppresses it.
  if (!win && !quitOverride) Vesk::Ads()->ShowInterstitial();
}

bool MinigameUI::IsPaused() const { return pauseScreen->IsActive(); }

void MinigameUI::ResetButton() {
  Arcade::Report("MinigameStart", {GameId()});
  // The button also restarts from the pause panel. Resuming first gives the game its unpause call
  // and running time before Restart.
  if (FrameTime::Scale() <= 0) TogglePause();
  // Requested at the start of a run, ahead of the moment ShowGameOver may want to show it.
  Vesk::Ads()->LoadInterstitial({}, {}, {this, &MinigameUI::OnIntertstitialLoaded});
  Game().Restart();
  tutorialScreen->SetActive(false);
}

void MinigameUI::TogglePause() {
  // Read from the time scale and not from the panel. A freeze frame's 0.01 still counts as
  // running, so pausing during one works.
  const bool pause = FrameTime::Scale() > 0;
  FrameTime::SetScale(pause ? 0 : 1);
  pauseScreen->SetActive(pause);
  Game().OnPauseStateChange(pause);
}

void MinigameUI::ForceGameover() { Game().GameOver(true); }

void MinigameUI::CloseMinigame() {
  pauseScreen->SetActive(false);
  // The time scale is global, so leaving from the pause panel would otherwise keep everything else
  // stopped too.
  FrameTime::SetScale(1);
  MinigameManager::Instance()->CloseMinigame();
}

void MinigameUI::ReviveWithAd() {
  Vesk::Ads()->ShowVideoAd({this, &MinigameUI::ReviveAdCompleted}, "Minigame_Revive");
}

void MinigameUI::ReviveAdCompleted(const PlacementReward&, bool completed) {
  // The game may have been closed while the ad played, and the calls below dereference it.
  if (!completed || !MinigameManager::Instance()->ActiveMinigame()) return;
  Arcade::Report("MinigameReviveAd", {GameId()});
  ResetFails(Game().maxFails);
  Game().Revive();
  ShowGameOver(false, false, false, false);
}

void MinigameUI::DoubleReward() {
  Vesk::Ads()->ShowVideoAd({this, &MinigameUI::DoubleRewardAdCompleted}, "Minigame_DoubleReward");
}

void MinigameUI::DoubleRewardAdCompleted(const PlacementReward&, bool completed) {
  if (!completed) return;
  Arcade::Report("MinigameDoubleReward", {GameId()});
  // One claim per win: the button stays hidden until ShowGameOver offers it for another won run.
  doubleRewardButton->SetActive(false);
  ZukisGameManager::SetTicketsCount(SaturatingAdd(ZukisGameManager::TicketsCount(), 1));
  // On the manager, so that closing the game cannot leave the ticket on show.
  MinigameManager::Instance()->Start(ExtraTicketAnimation());
}

Routine MinigameUI::ExtraTicketAnimation() {
  // A local copy, so that the steps after each wait read nothing from this object.
  const Handle<Node> ticket = extraTicket;
  co_await Seconds(0.25);
  Motion::RotateTo(*ticket, 720, 0.75f);
  Motion::ScaleTo(*ticket, Vec3(1), 1, {.ease = Motion::Ease::EaseOutElastic});
  // Growing takes 1 s, so the ticket stands at full size for 0.2 s before it shrinks. Both
  // rotation targets are whole turns, which leaves it upright.
  co_await Seconds(1.2);
  Motion::ScaleTo(*ticket, Vec3(0), 1);
  Motion::RotateTo(*ticket, -1800, 1);
}

/*
 * Opens and closes an arcade game or the prize wheel, with each swap made in a callback of the
 * screen fade so that it happens out of sight. The public show and close calls only start the
 * wipe; the private create and destroy methods do the work once the fade-in calls back. Until then
 * activeIndex may already name the new game while _activeMinigame still holds what was there
 * before. A separate endless routine refreshes the cooldown texts, and the shake and freeze
 * effects act on the shared camera and time scale.
 */
#include "minigames/arcade/minigame_manager.h"

#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "minigames/arcade/arcade_controller.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/minigame_ui.h"
#include "minigames/arcade/spinning_wheel.h"
#include "platform/run_state.h"
#include "services/audio/zuki_audio_controller.h"
#include "services/hub/vesk.h"
#include "services/popups/confirmation_popup.h"
#include "services/popups/popup_navigation_controller.h"
#include "services/transitions/transition_controller.h"
#include "utility/tween/motion.h"

REGISTER_TYPE(MinigameManager);

void MinigameManager::Describe(Type<MinigameManager>& type) {
  using Self = MinigameManager;
  type.Field("minigameTemplates", &Self::minigameTemplates);
  type.Field("spinningWheelTemplate", &Self::spinningWheelTemplate).Field("minigameUI", &Self::minigameUI);
  type.Field("minigameCamera", &Self::minigameCamera).Field("centerPivot", &Self::centerPivot);
}

MinigameManager* MinigameManager::Instance() { return RunState<Handle<MinigameManager>>().Get(); }

void MinigameManager::OnWake() { RunState<Handle<MinigameManager>>() = this; }

void MinigameManager::OnFirstFrame() {
  // The routine writes these texts by index without a bounds check, so there must be one slot per
  // template before it starts.
  minigameTimers.resize(minigameTemplates.size());
  Start(MinigameTimers());
}

::ArcadeController* MinigameManager::ArcadeController() {
  // Looked up again whenever the handle is empty, since the controller comes and goes with its
  // popup.
  if (!arcadeController) arcadeController = World::Find<::ArcadeController>();
  return arcadeController.Get();
}

MinigameUI& MinigameManager::UI() const { return *minigameUI; }

Camera& MinigameManager::Cam() const { return *minigameCamera; }

void MinigameManager::ShowMinigame(int gameIndex) {
  Arcade::Report("MinigameShow", {{"GameID", gameIndex}});
  // Set at once, because CreateGame takes no argument and reads the index later, from the fade's
  // callback.
  activeIndex = gameIndex;
  BehindTheWipe(&MinigameManager::CreateGame);
}

void MinigameManager::CloseMinigame() {
  if (!_activeMinigame) return;
  BehindTheWipe(&MinigameManager::DestroyGame);
  UnblockPanel();
}

void MinigameManager::ShowSpinningWheel() {
  Arcade::Report("MinigameShowSpinningWheel");
  BehindTheWipe(&MinigameManager::CreateWheel);
}

void MinigameManager::CloseSpinningWheel() {
  if (!_spinningWheel) return;
  BehindTheWipe(&MinigameManager::DestroyWheel);
  UnblockPanel();
}

void MinigameManager::BehindTheWipe(void (MinigameManager::*change)()) {
  Vesk::Transitions()->FadeIn(0.75f, [self = Handle<MinigameManager>(this), change] {
    // The manager may be gone by the time this runs, so it is held by handle and checked. The
    // fade-out runs either way, or the screen would stay covered.
    if (self) std::invoke(change, *self);
    Vesk::Transitions()->FadeOut(0.5f);
  });
}

void MinigameManager::CreateGame() {
  // A game that is still open is replaced, so two are not kept side by side.
  if (_activeMinigame) _activeMinigame->GetNode().Destroy();
  // Must come before ShowTutorial, which reads the win and heart limits through the active game.
  _activeMinigame = Instantiate(*minigameTemplates.at(activeIndex), &GetNode());
  minigameUI->GetNode().SetActive(true);
  minigameUI->ShowGameOver(false, false, false, false);
  minigameUI->ShowTutorial(*_activeMinigame->tutorialTemplate);
  ZukisGameManager::AudioController()->OverrideSceneMusic(_activeMinigame->musicId, true);
  ShowCamera(true);
}

void MinigameManager::DestroyGame() {
  // Switched off before the game goes, because the screen's update reads the active game.
  minigameUI->GetNode().SetActive(false);
  _activeMinigame->DespawnAllElements();
  _activeMinigame->GetNode().Destroy();
  ShowCamera(false);
  ZukisGameManager::AudioController()->RestoreSceneMusic();
}

void MinigameManager::CreateWheel() {
  _spinningWheel = Instantiate(*spinningWheelTemplate, &GetNode());
  _spinningWheel->GetNode().GetInChildren<Canvas>()->SetCamera(&Cam());
  ShowCamera(true);
}

void MinigameManager::DestroyWheel() {
  _spinningWheel->GetNode().Destroy();
  ShowCamera(false);
}

void MinigameManager::ShowCamera(bool show) {
  minigameCamera->depth = show ? 10 : -10;
  minigameCamera->GetNode().SetActive(show);
}

void MinigameManager::UnblockPanel() {
  // Back may have closed the popup under the game.
  if (auto* panel = ArcadeController()) panel->inputBlockPanel->SetActive(false);
  // Pressed often enough, it has also asked an unseen question.
  if (World::Find<ConfirmationPopup>()) Vesk::PopUp()->PopNavigationItem();
}

Routine MinigameManager::MinigameTimers() {
  constexpr double kTickSeconds = 0.5;
  // The separator changes on each tick, so a full blink takes one second.
  for (bool colon = true;; colon = !colon) {
    for (size_t i = 0; i < minigameTemplates.size(); ++i) {
      const BaseMinigame& game = *minigameTemplates[i];
      if (game.IsRewardAvailable()) continue;
      // Moving the current time back one tick adds half a second to what is left: 10 s is
      // formatted as 10.5 s. A game whose reward is ready was skipped above and keeps its last
      // text.
      const TimeSpan left = game.NextReward() - NTimeManager::CurrentTime().AddSeconds(-kTickSeconds);
      minigameTimers[i] = left.CountdownText(colon ? ':' : ' ');
    }
    co_await Seconds(kTickSeconds);
  }
}

void MinigameManager::CameraShake(Vec3 dir, float duration, float str) {
  // Depth is dropped and the rest scaled: dir (1, 0, 5) with str 2 shakes by (2, 0, 0).
  Motion::Shake(minigameCamera->GetNode(), Vec3(dir.x, dir.y, 0) * str, duration);
}

void MinigameManager::FreezeFrame(float wait) { Start(Freeze(wait)); }

Routine MinigameManager::Freeze(float wait) {
  FrameTime::SetScale(0.01f);
  // Counted in real time, since at a scale of 0.01 a wait in game time would last a hundred times
  // as long.
  co_await RealSeconds(wait);
  // The player may have paused during the freeze; a plain 1 would set the game going behind the
  // pause panel.
  FrameTime::SetScale(minigameUI->IsPaused() ? 0 : 1);
}

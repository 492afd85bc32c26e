/*
 * Runs a game from Restart to GameOver, with one routine for the clock and one for the subclass's
 * spawning. AddWin and AddFail update the counters and the UI together, and reaching a limit leads
 * to WinsComplete or GameOver. Restart clears the whole run, whereas Revive goes on with its
 * score, wins and clock. Ticket dates, progress and high scores are stored under names set in the
 * data, so they outlast the object.
 */
#include "minigames/arcade/base_minigame.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/minigame_manager.h"
#include "minigames/arcade/minigame_ui.h"
#include "minigames/arcade/popup_score.h"
#include "platform/haptics.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "utility/pool/object_pooler.h"

namespace {

constexpr float kSecondsToFullDifficulty = 180;
constexpr float kDifficultyAfterRevive = 0.8f;

MinigameUI& UI() { return MinigameManager::Instance()->UI(); }

}  // namespace

void BaseMinigame::Describe(Type<BaseMinigame>& type) {
  using Self = BaseMinigame;
  type.Field("maxFails", &Self::maxFails).Field("maxWins", &Self::maxWins);
  type.Field("difficultyCurve", &Self::difficultyCurve).Field("tutorialTemplate", &Self::tutorialTemplate);
  type.Field("scoreTemplate", &Self::scoreTemplate).Field("scoreByTime", &Self::scoreByTime);
  type.Field("rewardWaitMinutes", &Self::rewardWaitMinutes);
  type.Field("rewardTimerVariable", &Self::rewardTimerVariable);
  type.Field("highscoreVariable", &Self::highscoreVariable);
  type.Field("progressVariable", &Self::progressVariable).Field("musicId", &Self::musicId);
}

// A game with no stored date gets the earliest one, so its first ticket is available at once.
DateTime BaseMinigame::NextReward() const {
  return SaveManager::GetPersistentVariable("Dates", rewardTimerVariable, DateTime::Min());
}

void BaseMinigame::SetNextReward(DateTime value) {
  SaveManager::SetPersistentVariable("Dates", rewardTimerVariable, value);
}

bool BaseMinigame::IsRewardAvailable() const { return NextReward() <= NTimeManager::CurrentTime(); }

void BaseMinigame::ResetRewardWaitTime() {
  SetNextReward(NTimeManager::CurrentTime().AddMinutes(rewardWaitMinutes));
}

int BaseMinigame::Progress() const {
  return SaveManager::GetPersistentVariable("Minigames", progressVariable, 0);
}

void BaseMinigame::SetProgress(int value) {
  SaveManager::SetPersistentVariable("Minigames", progressVariable, value);
}

int BaseMinigame::HighScore() const { return Preferences::GetInt(highscoreVariable); }

void BaseMinigame::SetHighScore(int value) { Preferences::SetInt(highscoreVariable, value); }

// After 90 s the clock gives 0.5. If the curve gives 0.6 for the wins so far, 0.6 counts, and
// after a revive it becomes 0.6 * 0.8 = 0.48.
float BaseMinigame::Difficulty() const {
  return std::max(gameTimer / kSecondsToFullDifficulty, difficultyCurve.At(difficultyProgress)) *
         reviveDifficultyModifier;
}

void BaseMinigame::OnFirstFrame() { CreatePool(*scoreTemplate); }

void BaseMinigame::OnDestroy() {
  // The pooler can be gone before the game is, for instance when everything is torn down together.
  if (ObjectPooler* pooler = ObjectPooler::Instance())
    for (const PooledObject* original : pools) pooler->ClearPool(*original);
}

void BaseMinigame::CreatePool(const PooledObject& original) {
  // A template may be listed twice, to be drawn more often.
  if (std::ranges::count(pools, &original) > 0) return;
  pools.push_back(&original);
  ObjectPooler::Instance()->CreatePool(original);
}

Node& BaseMinigame::Spawn(const PooledObject& original, Vec3 position) {
  Node& copy = ObjectPooler::Instance()->Spawn(original);
  copy.SetPosition(position);
  return copy;
}

void BaseMinigame::AddScore(Vec3 pos, int amount) {
  currentScore += amount;
  Node& popup = Spawn(*scoreTemplate, pos + Vec3(Random::Range(-0.25f, 0.25f), 0, 0));
  popup.SetLocalEuler({0, 0, Random::Range(-15.f, 15.f)});
  popup.Get<PopupScore>()->score->SetText(std::to_string(amount));
  ShowScore();
}

void BaseMinigame::ShowScore() const { UI().UpdateScore(Arcade::ScoreText(currentScore)); }

void BaseMinigame::AddWin(int amount) {
  // All or nothing: with 4 of 5 wins, an amount of 2 adds none. Once the limit is reached, further
  // wins are ignored until Restart.
  if (currentWins + amount > maxWins) return;
  Haptics::Play(Haptics::Pattern::Success);
  for (int i = 0; i < amount; ++i) {
    UI().AddWin();
    difficultyProgress = static_cast<float>(++currentWins) / maxWins;
  }
  // Reaching the limit while the ticket is still on its wait skips the fanfare too.
  if (amount > 0 && currentWins >= maxWins && IsRewardAvailable()) WinsComplete();
}

void BaseMinigame::AddFail(int amount) {
  if (currentFails + amount > maxFails) return;
  Haptics::Play(Haptics::Pattern::Failure);
  for (int i = 0; i < amount; ++i) {
    UI().AddFail();
    // The last heart ends the run from inside the loop. The check above ensures that this can only
    // be the final pass.
    if (++currentFails >= maxFails) GameOver(false);
  }
}

void BaseMinigame::WinsComplete() {
  Arcade::PlaySound("FISHING Fish Fanfare");
  UI().winAnimation->Trigger("win");
  // Tested again because WinsComplete is public and may be called without AddWin. Setting the next
  // date below makes this test fail until the wait is over, so one wait yields one ticket.
  if (!IsRewardAvailable()) return;
  ZukisGameManager::SetTicketsCount(SaturatingAdd(ZukisGameManager::TicketsCount(), 1));
  ResetRewardWaitTime();
}

void BaseMinigame::Restart() {
  // The old routines must stop before the counters are cleared; StartGameLoop overwrites their
  // handles, after which they could no longer be stopped from here.
  StopGameLoop();
  DespawnAllElements();
  UI().ResetWins(maxWins);
  UI().ResetFails(maxFails);
  revivedOnce = false;
  reviveDifficultyModifier = 1;
  gameTimer = difficultyProgress = 0;
  currentScore = currentWins = currentFails = 0;
  ShowScore();
  UI().ShowGameOver(false, false, false, false);
  StartGameLoop();
}

void BaseMinigame::GameOver(bool quitOverride) {
  DespawnAllElements();
  // Marks the game as played once, and leaves higher progress alone.
  if (Progress() <= 0) SetProgress(1);
  // The third argument is true until the run has used its revive. Wins and score are left in place
  // for Revive.
  UI().ShowGameOver(true, currentWins >= maxWins, !revivedOnce, quitOverride);
  StopGameLoop();
}

void BaseMinigame::Revive() {
  reviveDifficultyModifier = kDifficultyAfterRevive;
  revivedOnce = true;
  // Without this, AddFail would ignore hits after the revive, as the count would still stand at
  // its limit.
  currentFails = 0;
  StartGameLoop();
}

void BaseMinigame::StartGameLoop() {
  // Set before the timer routine starts, since that routine ends as soon as it finds this false.
  isRunning = true;
  timerRoutine = Start(UpdateGameTimer());
  loopRoutine = Start(GameLoop());
}

void BaseMinigame::StopGameLoop() {
  isRunning = false;
  timerRoutine.Stop();
  loopRoutine.Stop();
}

Routine BaseMinigame::UpdateGameTimer() {
  float lastPoint = 0;
  while (isRunning) {
    gameTimer += FrameTime::Delta();
    if (scoreByTime && gameTimer - lastPoint > 1) {
      ++currentScore;
      // The next second is counted from this frame, so points come slightly more than a second
      // apart.
      lastPoint = gameTimer;
      ShowScore();
    }
    co_await NextFrame();
  }
}

/*
 * Runs what the tap handlers share: the work done when an activity appears, the tap effect, and
 * the retreat while a minigame is on. Init starts the diary unlock and plans the other activity,
 * each behind its own flag. While enabled, the handler listens to the two world minigame events,
 * and both lead to StandBackFor, which switches the collider and the floating pin together.
 */
#include "game/taps/n_zukiholm_interaction_controller.h"

#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/floating_ow.h"
#include "game/taps/tap_effects.h"
#include "game/taps/world_minigame_events.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/inventory/gifts.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/log.h"
#include "platform/random.h"

using Self = NZukiholmInteractionController;

void NZukiholmInteractionController::Describe(Type<Self>& type) {
  type.Base<NInteractionController>();
  type.Field("unlockDiaryOnInit", &Self::unlockDiaryOnInit)
      .Field("diaryIDToUnlock", &Self::diaryIDToUnlock)
      .Names("diary id")
      .Field("setActivityDateOnInit", &Self::setActivityDateOnInit)
      .Field("activityIDToSet", &Self::activityIDToSet)
      .Field("daysFromNowToAppear", &Self::daysFromNowToAppear)
      .Field("hoursFromNowToAppear", &Self::hoursFromNowToAppear)
      .Field("minutesFromNowToAppear", &Self::minutesFromNowToAppear)
      .Field("tapParticle", &Self::tapParticle)
      .Field("tapParticleGroup", &Self::tapParticleGroup);
  // Two overloads share this name, so the cast picks the one without arguments; a bare address
  // would be ambiguous.
  type.Operation("UnlockDiary", static_cast<void (Self::*)()>(&Self::UnlockDiary));
  type.Check([](const Self& tap, Checker& check) {
    DeclareGift(check, eInventoryType::Diary, tap.diaryIDToUnlock);
  });
}

// A controller whose data is not there counts as no activity, so its id is not asked for.
int NZukiholmInteractionController::ActivityId() const {
  const NActivityController* activity = ActivityController();
  return activity && activity->Data() ? activity->Id() : 0;
}

void NZukiholmInteractionController::Init() {
  NInteractionController::Init();
  // A scene object can hold back this automatic unlock only; the UnlockDiary operation does not
  // ask it.
  if (unlockDiaryOnInit && !NSceneManager::SceneObjectLockingAutomaticDiaries()) UnlockDiary();
  if (setActivityDateOnInit && activityIDToSet >= 1) PlanActivity();
}

void NZukiholmInteractionController::PlanActivity() const {
  const NActivityData* activity = NActivityDatabase::GetActivityById(activityIDToSet);
  if (!activity) return Log::Warning("{} plans the unknown activity {}", GetNode().Name(), activityIDToSet);

  const NExclusionDependencies& rules = activity->ExclusionDependencies();
  const NDateRange range = rules.AppearDateRange();
  // Min and Max both stand for a start that nobody has set. Any other start is kept, so a later
  // Init does not push a planned activity further away.
  const bool isPlanned = range.StartDate() != DateTime::Min() && range.StartDate() != DateTime::Max();
  if (isPlanned) return;
  // Days are folded into hours: 1 day, 2 hours and 30 minutes become 26 hours and 30 minutes. The
  // end of the range stays as it was.
  const TimeSpan wait(daysFromNowToAppear * 24 + hoursFromNowToAppear, minutesFromNowToAppear, 0);
  rules.SetAppearDateRange({NTimeManager::CurrentTime() + wait, range.EndDate()});
}

Routine NZukiholmInteractionController::UnlockDiary(int id) {
  co_await NextFrame();
  if (diaryIDToUnlock >= 0) ZukisGameManager::UnlockDiary(id, GetNode().Get<NActivityController>());
}

void NZukiholmInteractionController::PlayTapParticle(float x, float y) {
  const Vec3 position = TapFXController::EffectPosition(x, y);
  const Quat rotation = FromEuler(Vec3(0, 0, Random::Range(0, 180)));
  // Takes either kind of effect, since both offer the same calls. The position and the turn are
  // worked out once above, so the two effects agree when both are set.
  const auto play = [&](const auto& effect) {
    if (!effect) return;
    effect->GetNode().SetPosition(position);
    effect->GetNode().SetRotation(rotation);
    effect->Play();
  };
  play(tapParticle);
  play(tapParticleGroup);
}

// Each Add here needs its matching Remove in OnDisable. The methods are virtual, so a subclass
// that overrides one gets the event in its place.
void NZukiholmInteractionController::OnEnable() {
  WorldMinigameEvents::onMinigameStart().Add(this, &Self::OnMinigameStart);
  WorldMinigameEvents::onMinigameEnds().Add(this, &Self::OnMinigameEnds);
}

void NZukiholmInteractionController::OnDisable() {
  WorldMinigameEvents::onMinigameStart().Remove(this, &Self::OnMinigameStart);
  WorldMinigameEvents::onMinigameEnds().Remove(this, &Self::OnMinigameEnds);
}

void NZukiholmInteractionController::StandBackFor(int minigameActivityId, bool playing) {
  Collider* collider = GetNode().Get<Collider>();
  // The handler of the activity that hosts the minigame stays as it is. The start and the end must
  // carry the same id, or a different set of handlers would be switched back on.
  if (minigameActivityId == ActivityId() || !collider) return;
  collider->SetEnabled(!playing);
  if (const auto pin = FloatingOW::instance()) pin->ShowPin(!playing);
}

/*
 * Removes the set appear dates of the listed activities, one per frame, and saves a marker when
 * all are gone. Any marker above zero makes later calls of Init return at once.
 */
#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"

namespace {

const PersistentVariable<int> kPatchState("User", "HalloweenDatesPatchFromOldSystem");
constexpr int kDone = 2;

}  // namespace

// Seasonal activities follow the calendar. This forgets, once, any appear dates that older saves gave them.
class HalloweenDatesPatchManager : public DatesPatch {
 public:
  static void Describe(Type<HalloweenDatesPatchManager>& type) {
    type.Base<DatesPatch>();
    type.Field("ids", &HalloweenDatesPatchManager::ids).Names("activity id");
  }

  void Init() override {
    if (kPatchState.Value() > 0) return;
    eResetDatesCorutine.Stop();
    // A pass that is still running is stopped first, so two never go through the ids together.
    eResetDatesCorutine = Start(ResetAppearDatesCorutine());
  }

  Routine ResetAppearDatesCorutine() {
    for (const int id : ids) {
      NActivitiesAppearDates::RemoveSetDate(id, true);
      co_await NextFrame();
    }
    co_await EndOfFrame();
    // If even one date is still set, no marker is saved and the next Init goes through the whole
    // list again.
    if (std::ranges::none_of(ids, &NActivitiesAppearDates::IsDateSet)) kPatchState.SetValue(kDone);
  }

 private:
  std::vector<int> ids;
  RoutineHandle eResetDatesCorutine;
};

REGISTER_TYPE(HalloweenDatesPatchManager);

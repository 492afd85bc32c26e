/*
 * Answers shared story questions from the saved item counts and from the day period that the time
 * configuration gives for the current time.
 */
#include "world/story/story_state.h"

#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"

int StoryState::ItemCount(std::string_view name) {
  return SaveManager::GetPersistentVariable<int>("Items", name);
}

bool StoryState::IsDark() {
  using Quenlow::TimeManager::eDayPeriods;
  const eDayPeriods period = NTimeManager::Config().PeriodAt(NTimeManager::CurrentTime());
  // Sunrise counts as dark too; every other period is light.
  return period == eDayPeriods::Sunrise || period == eDayPeriods::Night;
}

/*
 * Passes the game's named dates to a store held in the run state, whose index keys start with
 * DateKey, as in SavedDateKey_0. UpdateDate also saves, through the store's Set.
 */
#include "utility/dates/dates_manager.h"

#include "platform/run_state.h"
#include "utility/dates/named_date_store.h"

namespace Vadu_Framework {
namespace {

struct Store : NamedDateStore {
  Store() : NamedDateStore(DatesManager::DateKey) {}
};

}  // namespace

void DatesManager::UpdateDate(const std::string& key, DateTime date) { RunState<Store>().Set(key, date); }
DateTime DatesManager::GetDate(const std::string& key) { return RunState<Store>().Get(key); }
void DatesManager::LoadData() { RunState<Store>().Load(); }
void DatesManager::SaveData() { RunState<Store>().Save(); }

}  // namespace Vadu_Framework

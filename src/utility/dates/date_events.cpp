/*
 * Forwards each call to one store of named dates held in the run state. The prefix applies to the
 * numbered index keys alone, such as SavedTime_Key_0; a date itself lies under its bare name,
 * which other lists can share.
 */
#include "utility/dates/date_events.h"

#include "platform/run_state.h"
#include "utility/dates/named_date_store.h"

namespace {

struct Store : NamedDateStore {
  Store() : NamedDateStore("SavedTime_Key_") {}
};

}  // namespace

void DateEvents::UpdateDatePair(const std::string& key, DateTime date) { RunState<Store>().Set(key, date); }
DateTime DateEvents::GetDate(const std::string& key) { return RunState<Store>().Get(key); }
void DateEvents::AddDatePair(const std::string& key, std::string_view dateString) {
  RunState<Store>().Add(key, dateString);
}
void DateEvents::LoadDateData() { RunState<Store>().Load(); }
void DateEvents::SaveDates() { RunState<Store>().Save(); }
std::string DateEvents::DateToString(DateTime date) { return NamedDateStore::ToText(date); }

#include "utility/dates/named_date_store.h"

#include "platform/log.h"
#include "platform/preferences.h"

OrderedMap<std::string, DateTime>& NamedDateStore::Dates() {
  if (!loaded) Load();
  return dates;
}

DateTime NamedDateStore::Get(const std::string& name) {
  const DateTime* date = Dates().Find(name);
  return date ? *date : DateTime::Min();
}

void NamedDateStore::Set(const std::string& name, DateTime date) {
  Dates()[name] = date;
  Save();
}

void NamedDateStore::Add(const std::string& name, std::string_view dateText) {
  if (Dates().Contains(name)) return;
  if (const auto date = DateTime::Parse(dateText)) dates[name] = *date;
}

void NamedDateStore::Load() {
  dates.clear();
  loaded = true;
  for (size_t index = 0; Preferences::HasKey(IndexKey(index)); ++index) {
    const std::string name = Preferences::GetString(IndexKey(index));
    // A kind or text that is no date is told of by the preferences themselves.
    if (!Preferences::HasKey(name)) Log::Error("The saved date {} is missing, and is dropped", name);
    if (const auto date = Preferences::GetDate(name); date && !dates.Contains(name)) dates[name] = *date;
  }
}

void NamedDateStore::Save() {
  size_t index = 0;
  for (const auto& [name, date] : Dates()) {
    Preferences::SetString(IndexKey(index++), name);
    Preferences::SetString(name, ToText(date));
  }

  // Loading stops at the first gap, so one gap ends a list that used to be longer.
  if (!Preferences::HasKey(IndexKey(index))) return;
  const std::string staleName = Preferences::GetString(IndexKey(index));
  if (!dates.Contains(staleName)) Preferences::DeleteKey(staleName);
  Preferences::DeleteKey(IndexKey(index));
}

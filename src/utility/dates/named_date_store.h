#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "platform/date_time.h"

// A few dates by name, kept in the preferences: each name under a numbered key, and each date under its name.
// It loads itself on first use.
class NamedDateStore {
 public:
  explicit NamedDateStore(std::string_view indexPrefix) : indexPrefix(indexPrefix) {}

  // The minimum date for an unknown name.
  DateTime Get(const std::string& name);
  // Saves at once.
  void Set(const std::string& name, DateTime date);
  // Skips a name already there and a text that is no date. Does not save.
  void Add(const std::string& name, std::string_view dateText);
  void Load();
  void Save();

  // To the second, and the same in every language.
  static std::string ToText(DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss"); }

 private:
  OrderedMap<std::string, DateTime>& Dates();
  std::string IndexKey(size_t index) const { return indexPrefix + std::to_string(index); }

  std::string indexPrefix;
  OrderedMap<std::string, DateTime> dates;
  bool loaded = false;
};

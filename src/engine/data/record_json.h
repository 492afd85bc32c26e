#pragma once

#include <optional>
#include <string>

#include "engine/data/describe.h"

// Described values as stored or sent text: compact, in declared order, with enumerations as numbers.

std::string WriteJson(const ValueKind& kind, const void* value, JsonStyle style);
bool ReadJson(std::string_view text, const ValueKind& kind, void* value, JsonStyle style,
              std::string* problem);

template <class V>
std::string ToJson(const V& value, JsonStyle style = JsonStyle::Plain) {
  return WriteJson(KindOf<V>(), &value, style);
}

// Missing members keep their defaults and unknown ones are ignored. Gives nothing, and logs nothing, when the
// text is not JSON or a member has the wrong type.
template <class V>
std::optional<V> FromJson(std::string_view text, JsonStyle style = JsonStyle::Plain,
                          std::string* problem = nullptr) {
  std::optional<V> value(std::in_place);
  if (!ReadJson(text, KindOf<V>(), &*value, style, problem)) value.reset();
  return value;
}

// A record that the game stored under that preference. Empty when missing; text that does not read as one
// logs an error and counts as missing too.
bool ReadStoredJson(std::string_view key, const ValueKind& kind, void* value);
template <class V>
std::optional<V> StoredRecord(std::string_view key) {
  std::optional<V> value(std::in_place);
  if (!ReadStoredJson(key, KindOf<V>(), &*value)) value.reset();
  return value;
}

// A record that a web service sent. Empty, and told of with the service's name, when the text does not read
// as one.
bool ReadReplyJson(std::string_view service, std::string_view text, const ValueKind& kind, void* value);
template <class V>
std::optional<V> ReplyRecord(std::string_view service, std::string_view text) {
  std::optional<V> value(std::in_place);
  if (!ReadReplyJson(service, text, KindOf<V>(), &*value)) value.reset();
  return value;
}

// For text from outside: null when it is not JSON, or is nested deeper than any honest document.
std::shared_ptr<Json> ParseJson(std::string_view text);
// Compact. Bytes that are not UTF-8 become replacement characters.
std::string DumpJson(const Json& json);

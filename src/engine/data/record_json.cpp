/*
 * Turns described values into compact JSON text and back. ReadJson is the one way in: it parses
 * the text with ParseJson, lets the value's kind fill the value through a Reader, and fails if
 * that Reader noted a problem. ReadStoredJson and ReadReplyJson fetch or name the source of the
 * text and log the problem that ReadJson only hands back.
 */
#include "engine/data/record_json.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/preferences.h"

namespace {

// Copying and printing JSON recurse, so depth is the one thing that a hostile text could crash us with.
bool IsTooDeep(std::string_view text) {
  constexpr int kDeepest = 64;
  int depth = 0;
  bool inText = false;
  // Brackets inside strings do not count, and the character after a backslash is skipped so that
  // an escaped quote does not end the string. The loop stops as soon as depth reaches 65, so
  // closing brackets further on cannot bring the count back under the limit.
  for (size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
    if (text[i] == '"') inText = !inText;
    if (inText)
      i += text[i] == '\\';
    else
      depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
  }
  return depth > kDeepest;
}

}  // namespace

std::shared_ptr<Json> ParseJson(std::string_view text) {
  if (IsTooDeep(text)) return nullptr;
  auto json = std::make_shared<Json>(Json::parse(text, nullptr, false));
  return json->is_discarded() ? nullptr : json;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string WriteJson(const ValueKind& kind, const void* value, JsonStyle style) {
  Json json;
  kind.Write(value, json, style);
  return DumpJson(json);
}

// After a failure the value may be partly filled, because members that fitted stay written.
// FromJson and its like therefore drop the whole value.
bool ReadJson(std::string_view text, const ValueKind& kind, void* value, JsonStyle style,
              std::string* problem) {
  Reader reader(style == JsonStyle::Graph ? Reader::Mode::StoredAnyCase : Reader::Mode::Stored);
  if (const auto json = ParseJson(text))
    kind.Read(*json, value, reader);
  else
    reader.Problem(Json(), "not JSON");
  if (problem) *problem = reader.FirstProblem();
  return reader.FirstProblem().empty();
}

bool ReadStoredJson(std::string_view key, const ValueKind& kind, void* value) {
  if (!Preferences::HasKey(key)) return false;
  std::string problem;
  if (ReadJson(Preferences::GetString(key), kind, value, JsonStyle::Plain, &problem)) return true;
  Log::Error("The preference {} cannot be read ({}), and counts as missing", key, problem);
  return false;
}

bool ReadReplyJson(std::string_view service, std::string_view text, const ValueKind& kind, void* value) {
  std::string problem;
  if (ReadJson(text, kind, value, JsonStyle::Plain, &problem)) return true;
  Log::Error("The reply from {} cannot be read ({}): {:.80}", service, problem, text);
  return false;
}

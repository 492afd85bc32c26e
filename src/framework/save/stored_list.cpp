/*
 * Turns the list of set variables into JSON text and back. Write builds the text by appending, and
 * calls on the JSON writer only for a value that needs escaping. Read gathers elements from inside
 * the parser's callback, so the finished JSON tree serves just to tell whether the text was a
 * complete array.
 */
#include "framework/save/stored_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/data/record_json.h"
#include "platform/text_tools.h"

namespace Quenlow::ReroRarededed {

namespace {

// Nearly every value is a number or a date, and skipping the JSON writer for those keeps a save out of sight.
void AppendQuoted(std::string& json, const std::string& text) {
  const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, isPlain))
    json.append("\"").append(text).append("\"");
  else
    json += DumpJson(Json(text));
}

// Names match in any case and other members are ignored. A null or absent value keeps the element,
// as a variable never set; a value that is no string, such as 120 without quotes, rejects it.
std::optional<UserVariableBase> ReadElement(const Json& element) {
  std::optional<Guid> id;
  std::optional<std::string> value;
  for (const auto& [name, member] : element.items()) {
    if (TextTools::EqualsIgnoringCase(name, "IdVariable")) {
      if (member.is_string()) id = Guid::Parse(member.get<std::string>());
    } else if (TextTools::EqualsIgnoringCase(name, "value") && !member.is_null()) {
      if (!member.is_string()) return std::nullopt;
      value = member.get<std::string>();
    }
  }
  if (!id) return std::nullopt;
  return UserVariableBase(id->ToString(), std::move(value));
}

}  // namespace

std::string StoredList::Write(const std::vector<UserVariableBase>& elements) {
  std::string json = "[";
  for (const UserVariableBase& element : elements) {
    if (json.size() > 1) json += ',';
    json += R"({"value":)";
    if (element.value)
      AppendQuoted(json, *element.value);
    else
      json += "null";
    // The id goes in unescaped, so it has to be text without quotes or backslashes, as a GUID is.
    json.append(R"(,"IdVariable":")").append(element.IdText()).append(R"("})");
  }
  json += ']';
  return json;
}

StoredList StoredList::Read(std::string_view text) {
  StoredList list;
  if (TextTools::IsBlank(text)) return list;

  // Each element is taken as the parser completes it, so that damage further on does not cost it.
  std::unordered_set<Guid> seen;
  const auto take = [&](int depth, Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    constexpr int kDeepestOfUse = 3;
    // Inside the outer array, depth 1 is an element itself and depth 2 its members. Start events
    // pass through here, and anything nested deeper than 3 is dropped while parsing.
    if (depth != 1 || (event != Event::object_end && event != Event::array_end && event != Event::value))
      return depth <= kDeepestOfUse;
    const auto element = parsed.is_object() ? ReadElement(parsed) : std::nullopt;
    // The GUIDs are compared parsed, not as text. A repeat is left out and also clears isWhole.
    if (element && seen.insert(element->IdVariable()).second)
      list.elements.push_back(*element);
    else
      list.isWhole = false;
    // Discards the element from the parser's own tree, since what matters was copied.
    return false;
  };
  // Without exceptions, damaged text gives a discarded value, which is no array; the elements
  // taken before the damage stay in the list.
  if (!Json::parse(text, take, false).is_array()) list.isWhole = false;
  return list;
}

}  // namespace Quenlow::ReroRarededed

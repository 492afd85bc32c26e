// What the game keeps in its data folder: preferences, and the calls to the phone services.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"
#include "engine/data/record_json.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/text_tools.h"

namespace {

// A missing key and a key holding an empty string both give "", so a caller that must tell them
// apart has to ask Preferences::Find itself.
std::string PreferenceText(const std::string& key) {
  const auto value = Preferences::Find(key);
  return value ? std::visit([](const auto& held) { return fmt::to_string(held); }, *value) : "";
}

// The store keeps kinds apart, so an existing key keeps its kind and a new one takes the kind its text looks
// like.
void SetPreference(Driver&, Words words) {
  const std::string &key = words[0], &text = words[1];
  const auto old = Preferences::Find(key);
  const auto integer = NumberText::ParseInt(text);
  const auto real = NumberText::ParseFloat(text);
  // Text that is no number can only be a string, and a key that holds a string stays one even for
  // 7. A key that holds a float takes 7 as a float, while a new key takes it as an integer.
  if (!real || (old && std::holds_alternative<std::string>(*old)))
    Preferences::SetString(key, text);
  else if (integer && !(old && std::holds_alternative<float>(*old)))
    Preferences::SetInt(key, *integer);
  else
    Preferences::SetFloat(key, *real);
}

Finding PreferenceEquals(Driver&, Words words) {
  const auto value = Preferences::Find(words[0]);
  // A missing key equals the empty text and nothing else.
  if (!value) return {words[1].empty(), "no such key"};
  const std::string text = PreferenceText(words[0]);
  // Floats are compared as numbers, so 1.50 equals a stored 1.5, and a wanted text that does not
  // parse equals none. Integers and strings are compared as text, so 07 does not equal 7.
  const float* real = std::get_if<float>(&*value);
  return {real ? NumberText::ParseFloat(words[1]) == *real : text == words[1], '"' + text + '"'};
}

// Reads the log afresh at each call, so a condition sees what has been written by then. A missing
// file counts as no calls, and a line that is not a JSON object is passed over.
std::vector<Json> ServiceCalls() {
  std::vector<Json> calls;
  for (const auto& line : TextTools::Split(Files::ReadData("services.jsonl").value_or(""), '\n'))
    if (const auto call = ParseJson(line); call && call->is_object()) calls.push_back(std::move(*call));
  return calls;
}

std::vector<std::string> SentEvents() {
  std::vector<std::string> names;
  // The calls are not const because operator[] adds a null for a missing key; a call with no args
  // then simply contains no event.
  for (Json& call : ServiceCalls())
    if (call["args"].contains("event")) names.push_back(call["args"]["event"].get<std::string>());
  return names;
}

Finding EventWasSent(Driver&, Words words) {
  const std::vector<std::string> names = SentEvents();
  return {std::ranges::count(names, words[0]) > 0, fmt::format("the events [{}]", fmt::join(names, ", "))};
}

// The one word is a list of names, which must all have been sent, and first sent in that order.
Finding EventsCameInOrder(Driver&, Words words) {
  const std::vector<std::string> wanted = TextTools::Split(words[0], ' ');
  std::vector<std::string> found;
  // A name is taken only as often as it is wanted, so repeats and other events do not disturb the
  // order. With "a b" wanted, a a c b gives [a, b] and holds, while b a b gives [b, a] and does
  // not.
  for (const std::string& name : SentEvents())
    if (std::ranges::count(wanted, name) > std::ranges::count(found, name)) found.push_back(name);
  return {found == wanted, fmt::format("the order [{}]", fmt::join(found, ", "))};
}

// Serves both forms of the condition: with two words any such call will do, with a third its text
// must occur in the dumped arguments. Every call of that name is listed in the finding, also those
// without the text.
Finding ServiceWasCalled(Driver&, Words words) {
  std::vector<std::string> found;
  bool holds = false;
  for (Json& call : ServiceCalls()) {
    if (call["service"] != words[0] || call["call"] != words[1]) continue;
    found.push_back(DumpJson(call["args"]));
    holds = holds || words.size() == 2 || found.back().find(words[2]) != std::string::npos;
  }
  return {holds, fmt::format("the calls [{}]", fmt::join(found, ", "))};
}

const DriveCommand kCommands[] = {
    {"set pref KEY VALUE", SetPreference},
    {"print pref KEY", [](Driver&, Words words) { fmt::print("{}\n", PreferenceText(words[0])); }},
};

const DriveCondition kConditions[] = {
    {"pref KEY = VALUE", PreferenceEquals},
    {"event NAME", EventWasSent},
    {"events-in-order NAMES", EventsCameInOrder},
    {"call SERVICE CALL", ServiceWasCalled},
    {"call SERVICE CALL with TEXT", ServiceWasCalled},
};

}  // namespace

/*
 * Builds plain JSON from the members of each modifier and wraps it as a SourceValue again.
 * ExpandModifiers calls ExpandModifier for each one, which passes time windows to ReadWindow and
 * tests to ReadTest. Bad input is reported and a result still comes back, so one pass can find
 * several mistakes. The parts of an expanded modifier carry the origin of the whole modifier, as
 * the trip through JSON drops their own.
 */
#include "cook/short_modifiers.h"

#include <fmt/format.h>

#include <map>
#include <span>

#include "platform/date_time.h"
#include "platform/number_text.h"
#include "platform/text_tools.h"

namespace {

struct WindowKind {
  std::string name;
  int least;
  int most;
};

const std::map<std::string, WindowKind> kWindows = {{"hours", {"hour", 0, 23}},
                                                    {"weekDays", {"day", 0, 6}},
                                                    {"dates", {"date", 1, 366}},
                                                    {"years", {"year", 1, 9999}}};
const std::map<std::string, std::string> kOperations = {{">", "greater"},    {"<", "less"},
                                                        {"==", "equal"},     {">=", "greaterEqual"},
                                                        {"<=", "lessEqual"}, {"!=", "different"}};

// Lets a lone value stand for a list of one. The span only views `value`, which has to outlive it.
std::span<const SourceValue> Each(const SourceValue& value) {
  return value.IsList() ? std::span<const SourceValue>(value.items) : std::span(&value, 1);
}

// A number, or a day/month as its number in a leap year.
std::optional<int> ReadBound(const std::string& text) {
  const std::vector<std::string> parts = TextTools::Split(text, '/');
  if (parts.size() != 2) return NumberText::ParseInt(text);
  // The day comes first: 1/3 is the first of March, day 31 + 29 + 1 = 61. A part that is no number
  // becomes 0, which is no day or month.
  const auto date = DateTime::FromParts(2000, NumberText::ParseInt(parts[1]).value_or(0),
                                        NumberText::ParseInt(parts[0]).value_or(0));
  return date ? std::optional(date->DayOfYear()) : std::nullopt;
}

Json ReadWindow(const SourceValue& written, const WindowKind& kind, Problems& problems) {
  const std::string text = written.Text();
  const size_t dash = text.find('-');
  // An unreadable bound becomes -1, below the least value of each window kind, so the range check
  // reports it too. "17-19" gives 17 and 19; "5" gives 5 twice.
  const int from = ReadBound(text.substr(0, dash)).value_or(-1);
  const int to = dash == text.npos ? from : ReadBound(text.substr(dash + 1)).value_or(-1);
  // Only the limits are checked, not the order: hours 22-2 pass and stay from 22 to 2.
  if (std::min(from, to) < kind.least || std::max(from, to) > kind.most)
    problems.Add(written.origin, fmt::format("\"{}\" is no {} or range of them", text, kind.name));
  return {{"fromLapse", from}, {"toLapse", to}, {"lapseType", kind.name}};
}

Json ReadTest(const SourceValue& written, Problems& problems) {
  const std::vector<std::string> words = TextTools::Split(written.Text(), ' ');
  if (words.size() < 3 || !kOperations.contains(words[1])) {
    problems.Add(written.origin, "expected a test such as \"System/Level >= 2\"");
    return Json::object();
  }
  // The words after the operator are joined again, so a compared text may contain spaces.
  const std::string operand = TextTools::Join({words.begin() + 2, words.end()}, " ");
  Json test = {{"variable", words[0]}, {"operation", kOperations.at(words[1])}};
  if (operand.starts_with('$'))
    test.update({{"compareVar", true}, {"variableToCompare", operand.substr(1)}});
  else
    test["value"] = operand;
  return test;
}

SourceValue ExpandModifier(const SourceValue& written, Problems& problems) {
  Json fields = Json::object();
  if (!written.IsMap())
    problems.Add(written.origin, "expected a modifier such as {hours: 17-19, times: 0.5}");
  for (const SourceValue& member : written.items) {
    if (const auto window = kWindows.find(member.key); window != kWindows.end()) {
      // Windows of all kinds go into one timeLapse list, told apart by lapseType. The first
      // push_back turns the missing field into an array.
      for (const SourceValue& range : Each(member))
        fields["timeLapse"].push_back(ReadWindow(range, window->second, problems));
    } else if (member.key == "if") {
      for (const SourceValue& test : Each(member)) fields["variable"].push_back(ReadTest(test, problems));
    } else if (member.key == "times") {
      fields.update({{"additive", false}, {"priceMultiply", member.scalar}});
    } else {
      fields[member.key == "plus" ? "sellAdditiveAmmount" : member.key] = member.ToJson();
    }
  }
  return SourceValue::From(fields, written.origin);
}

}  // namespace

SourceValue ExpandModifiers(const SourceValue& written, Problems& problems) {
  SourceValue list = SourceValue::From(Json::array(), written.origin);
  for (const SourceValue& modifier : Each(written)) list.items.push_back(ExpandModifier(modifier, problems));
  return list;
}

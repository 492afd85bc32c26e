/*
 * Holds the forms that scripts can use and finds the handler for a line. The constructors of
 * DriveCommand and DriveCondition fill one table each, and RunCommand and TestCondition look a
 * line up in theirs through Dispatch, which tries the forms with Match. The first form that fits
 * gets the arguments; when none does, the line fails with a LineFailure that offers known forms.
 */
#include "drive/vocabulary.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/data/resource_check.h"

namespace {

template <class Result>
using Table = std::map<std::string, std::function<Result(Driver&, Words)>>;

// A static inside the function exists from its first use, so constants in other source files can
// register themselves in whatever order they are initialized.
template <class Result>
Table<Result>& TheTable() {
  static Table<Result> table;
  return table;
}

std::map<std::string, std::string>& Notes() {
  static std::map<std::string, std::string> notes;
  return notes;
}

// Gives the arguments in order, or nothing when the form does not fit. "pref KEY = VALUE" against
// pref coins = 5 gives [coins, 5].
std::optional<std::vector<std::string>> Match(std::string_view form, Words line) {
  std::vector<std::string> arguments;
  size_t next = 0;
  for (const std::string& part : SplitWords(form)) {
    // Also applies to a part ending in "...", which therefore needs at least one word.
    if (next == line.size()) return std::nullopt;
    if (part.ends_with("...")) {
      while (next < line.size()) arguments.push_back(line[next++]);
    } else if (part[0] >= 'A' && part[0] <= 'Z') {
      arguments.push_back(line[next++]);
    } else if (part != line[next++]) {
      return std::nullopt;
    }
  }
  return next == line.size() ? std::optional(arguments) : std::nullopt;
}

template <class Result>
Result Dispatch(std::string_view what, Driver& driver, Words line) {
  std::vector<std::string> forms, sameVerb;
  for (const auto& [form, handler] : TheTable<Result>()) {
    // The handler sees a view of these arguments that ends with the call, so it must copy what it
    // wants to keep.
    if (const auto arguments = Match(form, line)) return handler(driver, *arguments);
    forms.push_back(form);
    // A known first word narrows the suggestions: a bare `event` is offered "event NAME" instead
    // of the whole list.
    if (!line.empty() && form.starts_with(line[0] + " ")) sameVerb.push_back(form);
  }
  throw LineFailure(
      UnknownName(what, fmt::to_string(fmt::join(line, " ")), sameVerb.empty() ? forms : sameVerb));
}

}  // namespace

DriveCommand::DriveCommand(std::string_view form, std::function<void(Driver&, Words)> run,
                           std::string_view note) {
  TheTable<void>().emplace(form, std::move(run));
  if (!note.empty()) Notes().emplace(form, note);
}

DriveCondition::DriveCondition(std::string_view form, std::function<Finding(Driver&, Words)> test) {
  TheTable<Finding>().emplace(form, std::move(test));
}

void RunCommand(Driver& driver, Words line) { Dispatch<void>("command", driver, line); }

Finding TestCondition(Driver& driver, Words condition) {
  const bool negated = !condition.empty() && condition[0] == "not";
  // The bool counts as 0 or 1 here, so exactly the "not" is dropped. The found text stays the same
  // either way.
  Finding finding = Dispatch<Finding>("condition", driver, condition.subspan(negated));
  finding.holds = finding.holds != negated;
  return finding;
}

// The include line is written out by hand because RunScript handles it before the table is asked.
std::string DescribeVocabulary() {
  std::string text = "Commands:\n  include FILE\n";
  for (const auto& [form, run] : TheTable<void>()) {
    const auto note = Notes().find(form);
    text += note == Notes().end() ? fmt::format("  {}\n", form)
                                  : fmt::format("  {:<34} {}\n", form, note->second);
  }
  text += "Conditions, each with an optional `not` in front:\n";
  for (const auto& [form, test] : TheTable<Finding>()) text += "  " + form + "\n";
  return text;
}

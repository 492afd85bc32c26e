// Time, the application's notices, and expectations.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/vocabulary.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace {

TimeSpan ParseSpan(const std::string& word) {
  constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  for (const auto& [unit, seconds] : kUnits)
    if (word.ends_with(unit))
      return TimeSpan::FromSeconds(ParseNumber(word.substr(0, word.size() - 1)) * seconds);
  throw LineFailure(fmt::format("expected a span such as 90s, 5m, 3h or -2d, found \"{}\"", word));
}

void Expect(Driver& driver, Words condition) {
  const Finding finding = TestCondition(driver, condition);
  if (!finding.holds)
    throw LineFailure(fmt::format("expected {}, found {}", fmt::join(condition, " "), finding.found));
}

void Until(Driver& driver, Words condition) {
  if (!driver.WaitUntil([&] { return TestCondition(driver, condition).holds; })) Expect(driver, condition);
}

auto Notice(InputEvent::Kind kind) {
  return [kind](Driver& driver, Words) { driver.Send({.kind = kind}); };
}

const DriveCommand kCommands[] = {
    {"wait SECONDS", [](Driver& driver, Words words) { driver.Wait(ParseNumber(words[0])); }},
    {"skip SPAN", [](Driver&, Words words) { Clock::Skip(ParseSpan(words[0])); }},
    {"pause", Notice(InputEvent::Kind::Pause)},
    {"resume", Notice(InputEvent::Kind::Resume)},
    {"blur", Notice(InputEvent::Kind::Blur)},
    {"focus", Notice(InputEvent::Kind::Focus)},
    {"restart", [](Driver& driver, Words) { driver.Restart(); }},
    {"expect CONDITION...", Expect},
    {"until CONDITION...", Until},
    {"allow-error TEXT", [](Driver& driver, Words words) { driver.AllowError(words[0]); }},
    {"set setting KEY VALUE", [](Driver&, Words words) { Settings::Set(words[0], words[1]); }},
};

const DriveCondition kQuitting("quitting", [](Driver& driver, Words) {
  return Finding{driver.HasQuit(), driver.HasQuit() ? "a game that has quit" : "a running game"};
});

}  // namespace

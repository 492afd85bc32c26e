// Time, the application's notices, and expectations.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/vocabulary.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace {

// The last letter is the unit and the rest is the number, sign included, so "-2d" is -172800
// seconds. A number without a unit is refused.
TimeSpan ParseSpan(const std::string& word) {
  constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  for (const auto& [unit, seconds] : kUnits)
    if (word.ends_with(unit))
      return TimeSpan::FromSeconds(ParseNumber(word.substr(0, word.size() - 1)) * seconds);
  throw LineFailure(fmt::format("expected a span such as 90s, 5m, 3h or -2d, found \"{}\"", word));
}

// The span from now to HH:MM today, negative once it has passed.
TimeSpan SpanToday(const std::string& word) {
  const auto colon = word.find(':');
  // Gives -1 for anything but one or two digits, which the range check below then refuses. In
  // "9:05:30" the second part is "05:30", so it fails. std::stoi sees nothing but digits and
  // cannot throw.
  const auto part = [&](size_t from, size_t count) {
    const std::string digits = word.substr(from, count);
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
      return -1;
    return std::stoi(digits);
  };
  const int hour = colon == std::string::npos ? -1 : part(0, colon);
  const int minute = colon == std::string::npos ? -1 : part(colon + 1, std::string::npos);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
    throw LineFailure(fmt::format("expected a time of day such as 9:05 or 20:05, found \"{}\"", word));
  // At 20:00, "9:05" gives minus 10 hours and 55 minutes.
  return TimeSpan(hour, minute, 0) - Clock::Now().TimeOfDay();
}

// The next moment the device's clock shows HH:MM, today or tomorrow.
TimeSpan SpanTo(const std::string& word) {
  const TimeSpan span = SpanToday(word);
  // A span of exactly zero counts as past, so at 9:05:00 sharp "9:05" means tomorrow.
  return span > TimeSpan() ? span : span + TimeSpan::FromDays(1);
}

void Expect(Driver& driver, Words condition) {
  const Finding finding = TestCondition(driver, condition);
  if (!finding.holds)
    throw LineFailure(fmt::format("expected {}, found {}", fmt::join(condition, " "), finding.found));
}

void Until(Driver& driver, Words condition) {
  // Gives up after WaitUntil's default of 60 seconds. Expect then tests once more, with no frame
  // in between, to throw with what was found.
  if (!driver.WaitUntil([&] { return TestCondition(driver, condition).holds; })) Expect(driver, condition);
}

// Makes a command that sends this one event, and so runs one frame.
auto Notice(InputEvent::Kind kind) {
  return [kind](Driver& driver, Words) { driver.Send({.kind = kind}); };
}

// A player who finds that what they came for is not there leaves, and looks in again later. A curious one
// looks at the sights first, each time.
void ComeBack(Driver& driver, Words words, bool seeingSights) {
  // Both forms of the command hand over the span, then the count, then the words of the condition.
  const TimeSpan away = ParseSpan(words[0]);
  const int most = static_cast<int>(ParseNumber(words[1]));
  // The cast drops a fraction, so comparing with the parsed number refuses a count such as 2.5.
  if (away <= TimeSpan() || most < 1 || most != ParseNumber(words[1]))
    throw LineFailure(fmt::format("expected a span after now and a whole count above 0, found {} and {}",
                                  words[0], words[1]));
  const Words condition = words.subspan(2);
  // As long as the welcome back takes, with its new cast.
  constexpr double kSettle = 2;
  // Seeing the sights plays the game on, so this test can change what it then looks at. The
  // failure message below tests the condition alone.
  const auto holds = [&] {
    if (seeingSights) RunCommand(driver, std::vector<std::string>{"see-sights"});
    return TestCondition(driver, condition).holds;
  };
  // The condition is tested before the first return and after each one, so a count of 3 allows
  // four tests.
  for (int returns = 0; !holds(); ++returns) {
    if (returns == most)
      throw LineFailure(fmt::format("expected {} within {} returns, {} apart, found {}",
                                    fmt::join(condition, " "), most, words[0],
                                    TestCondition(driver, condition).found));
    // The order makes the time pass while the game is out of focus. Each of the two events gets a
    // frame of its own, so the game handles the blur before the clock jumps and the focus after
    // it.
    driver.Send({.kind = InputEvent::Kind::Blur});
    Clock::Skip(away);
    driver.Send({.kind = InputEvent::Kind::Focus});
    driver.Wait(kSettle);
  }
}

// The skip commands move the clock and run no frame themselves, so the game first steps at the new
// time when a later line runs one.
const DriveCommand kCommands[] = {
    {"wait SECONDS", [](Driver& driver, Words words) { driver.Wait(ParseNumber(words[0])); }},
    {"skip SPAN", [](Driver&, Words words) { Clock::Skip(ParseSpan(words[0])); }},
    {"skip to TIME", [](Driver&, Words words) { Clock::Skip(SpanTo(words[0])); }},
    // A visit at a set hour that an earlier wait has already run past starts at once, not a day later.
    {"skip to TIME today",
     [](Driver&, Words words) { Clock::Skip(std::max(SpanToday(words[0]), TimeSpan())); }},
    {"come-back every SPAN at-most TIMES until CONDITION...",
     [](Driver& driver, Words words) { ComeBack(driver, words, false); }},
    {"come-back every SPAN at-most TIMES seeing-sights until CONDITION...",
     [](Driver& driver, Words words) { ComeBack(driver, words, true); }},
    {"pause", Notice(InputEvent::Kind::Pause)},
    {"resume", Notice(InputEvent::Kind::Resume)},
    {"blur", Notice(InputEvent::Kind::Blur)},
    {"focus", Notice(InputEvent::Kind::Focus)},
    {"restart", [](Driver& driver, Words) { driver.Restart(); }},
    {"print now", [](Driver&, Words) { fmt::print("{}\n", Clock::Now().ToString("ddd yyyy-MM-dd HH:mm")); }},
    {"print frames", [](Driver& driver, Words) { fmt::print("frames {}\n", driver.FramesRun()); }},
    {"expect CONDITION...", Expect},
    {"until CONDITION...", Until},
    {"allow-error TEXT", [](Driver& driver, Words words) { driver.AllowError(words[0]); }},
    {"set setting KEY VALUE", [](Driver&, Words words) { Settings::Set(words[0], words[1]); }},
};

// Runs no frame, so it can still be asked once the game has quit, when a further frame would
// throw. "until quitting" works for the same reason: WaitUntil tests again right after the frame
// in which the game quit.
const DriveCondition kQuitting("quitting", [](Driver& driver, Words) {
  return Finding{driver.HasQuit(), driver.HasQuit() ? "a game that has quit" : "a running game"};
});

}  // namespace

/*
 * Checks dates, durations, the clock and timers against exact expected values. The DateTime and
 * TimeSpan tests work on plain values, while the clock and timer tests run on the FreshRun
 * fixture. In virtual time a test moves the clock itself through Advance and Skip, and Advance
 * also fires the timers that fall due, so results can be compared exactly. The last test switches
 * to real time, where a timer calls back on another thread and the test has to wait for it.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/clock.h"
#include "platform/fresh_run.h"
#include "platform/settings.h"
#include "platform/timer.h"

namespace {

using namespace std::chrono_literals;
using Clocks = FreshRun;

TEST(DateTime, SpansTheWholeCalendarAndStopsAtItsEnds) {
  EXPECT_EQ(DateTime::Min().ToString(), "0001-01-01 00:00:00.0000000");
  EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(DateTime::Parse(DateTime::Max().ToString()), DateTime::Max());
  EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
  // Arithmetic past either end clamps to that end instead of overflowing or failing.
  EXPECT_EQ(DateTime::Max().AddDays(1e30), DateTime::Max());
  EXPECT_EQ(DateTime::Min().AddMonths(-1), DateTime::Min());
  // The gap is one tick short of 3652059 days, and Days() cuts toward zero. Rounding down would
  // give -3652059 here.
  EXPECT_EQ((DateTime::Min() - DateTime::Max()).Days(), -3652058);
  // A day the target month lacks becomes that month's last day, and the time of day is kept.
  EXPECT_EQ(DateTime(2028, 1, 31, 9).AddMonths(1), DateTime(2028, 2, 29, 9));
  EXPECT_EQ(DateTime(2028, 2, 29).AddYears(-1), DateTime(2027, 2, 28));
}

TEST(DateTime, ParsesTheFormsThatSavesAndServersUse) {
  // Single digits, outer spaces and several orders are accepted. With AM, hour 12 means midnight,
  // so 12:30:00 AM is 0:30.
  const std::pair<const char*, DateTime> cases[] = {{"2026-1-5 9:5:4.007", {2026, 1, 5, 9, 5, 4, 7}},
                                                    {"1-1-1 0:0:0.000", {}},
                                                    {" 2030-03-10 ", {2030, 3, 10}},
                                                    {"2030-03-10T13:00:05Z", {2030, 3, 10, 13, 0, 5}},
                                                    {"2030/03/10 13:04", {2030, 3, 10, 13, 4}},
                                                    {"3/10/2030 12:30:00 AM", {2030, 3, 10, 0, 30}},
                                                    {"Sunday, 10 March 2030", {2030, 3, 10}},
                                                    {"Sunday, March 10, 2030", {2030, 3, 10}},
                                                    {"Monday, January 1, 0001", {}}};
  for (auto [text, date] : cases) EXPECT_EQ(DateTime::Parse(text), date) << text;
  // Refusal covers impossible dates, hour 24, year 0, trailing text and a missing gap between date
  // and time; none of them is rounded to a near value.
  for (auto text :
       {"", "soon", "2030-02-30", "2030-03-10 24:00", "2030-03-10 13:00 x", "0-1-1", "2030-03-1012:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, FollowsPatterns) {
  DateTime date(2030, 3, 10, 12, 5);
  EXPECT_EQ(date.ToString("dd/MM/yyyy hh:mm tt"), "10/03/2030 12:05 PM");
  // Quoted text and a character after a backslash are copied as they are, so the last h is a
  // letter and not an hour field.
  EXPECT_EQ(date.ToString("dddd d MMM 'at' H\\h"), "Sunday 10 Mar at 12h");
  EXPECT_EQ(DateTime::ParseExact("10/03/2030 12:05 PM", "dd/MM/yyyy hh:mm tt"), date);
  // hh is a twelve-hour field. With no tt to say otherwise, 12:05 is read as five past midnight,
  // and 13 on the next line is out of range.
  EXPECT_EQ(DateTime::ParseExact("10/03/2030 12:05:00", "dd/MM/yyyy hh:mm:ss"), date.AddHours(-12));
  EXPECT_FALSE(DateTime::ParseExact("10/03/2030 13:05:00", "dd/MM/yyyy hh:mm:ss"));
  EXPECT_FALSE(DateTime::ParseExact("1/03/2030", "dd/MM/yyyy"));
}

TEST(TimeSpan, ReadsWhatItWrites) {
  // The sign covers the whole span: minus 26 hours and 1 second is minus (1 day, 2 hours, 1
  // second). A fraction is written with seven digits, and left out when it is zero.
  const std::pair<TimeSpan, const char*> cases[] = {{{0, 0, 0}, "00:00:00"},
                                                    {{-26, 0, -1}, "-1.02:00:01"},
                                                    {TimeSpan::FromSeconds(0.25), "00:00:00.2500000"}};
  for (auto [span, text] : cases) {
    EXPECT_EQ(span.ToString(), text);
    EXPECT_EQ(TimeSpan::Parse(text), span);
  }
}

TEST(TimeSpan, CountsDownInMinutesAndSecondsWithinADay) {
  EXPECT_EQ(TimeSpan(1, 15, 9).CountdownText(), "75:09");
  EXPECT_EQ(TimeSpan::FromSeconds(9.9).CountdownText(' '), "0 09");
  // Whole days are dropped before hours turn into minutes: 25 hours leave 1 hour, hence 60
  // minutes.
  EXPECT_EQ(TimeSpan(25, 0, 3).CountdownText(), "60:03");
}

TEST_F(Clocks, VirtualTimeDoesNotDriftAndSkippingMovesOnlyTheDate) {
  Clock::UseVirtual({2030, 1, 1});
  Settings::Set("device.utcOffset", "-3.5");
  // 216000 steps of 1/60 second must come to exactly one hour. Adding up rounded doubles could
  // miss that, and the comparisons below allow no tolerance.
  for (int frame = 0; frame < 60 * 3600; ++frame) Clock::Advance(1.0 / 60);
  Clock::Skip({5, 0, 0});
  // One hour advanced plus five skipped makes 6:00 local time. UTC is 3.5 hours ahead of it, and
  // RealSeconds leaves the skipped hours out.
  EXPECT_EQ(Clock::Now(), DateTime(2030, 1, 1, 6));
  EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 1, 1, 9, 30));
  EXPECT_EQ(Clock::RealSeconds(), 3600);
}

TEST_F(Clocks, VirtualTimersFireOnceInOrderAtTheirMoment) {
  std::vector<double> moments;
  auto note = [&] { moments.push_back(Clock::RealSeconds()); };
  Timer restarted(note), early(note), stopped(note);
  std::unique_ptr<Timer> selfDestroying = std::make_unique<Timer>([&] {
    // The callback destroys its own timer and then goes on using its captures, so the callable has
    // to outlive the Timer while it runs.
    selfDestroying.reset();
    note();
  });
  restarted.Start(2);
  selfDestroying->Start(4);
  early.Start(2.5);
  stopped.Start(2);
  Clock::Advance(1);
  // Starting again replaces the earlier deadline: at second 1 a delay of 2 moves the firing from 2
  // to 3.
  restarted.Start(2);
  stopped.Stop();
  Clock::Skip({9, 0, 0});
  // One jump from 1 to 11 passes three deadlines. Each callback must see the clock at its own
  // deadline, not at 11, and the skipped nine hours must not have fired anything.
  Clock::Advance(10);
  EXPECT_THAT(moments, testing::ElementsAre(2.5, 3, 4));

  early.Start(1);
  EndRunState();
  EXPECT_FALSE(early.IsRunning());
}

TEST_F(Clocks, ARealTimerCanBeBroughtForwardAndItsDestructorWaitsForIt) {
  Clock::UseReal();
  // The promise and the flag are declared before the timer's scope, so they still exist while its
  // destructor waits. A second firing would make set_value throw.
  std::promise<std::thread::id> began;
  std::atomic<bool> finished = false;
  {
    Timer timer([&] {
      began.set_value(std::this_thread::get_id());
      std::this_thread::sleep_for(30ms);
      finished = true;
    });
    timer.Start(1000);
    std::this_thread::sleep_for(5ms);
    // The first delay of 1000 seconds is far longer than the 20 seconds allowed below, so the test
    // can pass only if this restart replaces it.
    timer.Start(0.01);
    auto thread = began.get_future();
    ASSERT_EQ(thread.wait_for(20s), std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
  }
  // The callback sets the flag 30 ms after it signals, so it is true here only because leaving the
  // scope waited for the callback to end.
  EXPECT_TRUE(finished);
}

}  // namespace

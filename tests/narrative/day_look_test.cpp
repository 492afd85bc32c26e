/*
 * Checks that a DayLook tint follows the hour of the game's clock, at once when spawned and
 * gradually when the clock moves on.
 */
#include "engine/render/drawable.h"
#include "framework/time/n_time_manager.h"
#include "support/engine_test.h"

namespace {

class DayLookTest : public EngineTest {
 protected:
  // Shifts the overwritten time by the gap between wanted and current time, so earlier shifts do
  // not add up.
  static void SetHour(double hour) {
    const DateTime wanted = DateTime(2030, 1, 1) + TimeSpan::FromHours(hour);
    NTimeManager::OverwriteCurrentTime(NTimeManager::OverwrittenTime() +
                                       (wanted - NTimeManager::CurrentTime()));
  }
  Tint& SpawnLamp() { return *Spawn(R"(DayLook: {day: "#ffffff00", dusk: "#ffffff80"})").Get<Tint>(); }
};

TEST_F(DayLookTest, StartsInTheColourOfTheHour) {
  // Alpha 0 is day, 0.5 is dusk (hex 80) and 1 is night.
  const std::pair<double, float> cases[] = {{0.5, 1},  {6.9, 1},    {7.1, 0.5}, {8.1, 0},
                                            {18.9, 0}, {19.1, 0.5}, {20.1, 1},  {23.5, 1}};
  for (const auto& [hour, alpha] : cases) {
    SetHour(hour);
    EXPECT_NEAR(SpawnLamp().GetColor().a, alpha, 0.01) << hour;
  }
}

TEST_F(DayLookTest, EasesToTheNextColourAsTheClockPasses) {
  SetHour(12);
  const Tint& lamp = SpawnLamp();
  SetHour(22);
  Wait(1.5);
  EXPECT_NEAR(lamp.GetColor().a, 0.5, 0.05);
  Wait(2);
  EXPECT_FLOAT_EQ(lamp.GetColor().a, 1);
}

}  // namespace

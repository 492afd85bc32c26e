/*
 * Spawns the clock panel and checks both directions of its link with the time manager. One test
 * sets the offset in the manager and reads the bracket that the label shows; the other types into
 * the panel's field, clicks its button and reads the offset back.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "framework/time/n_time_manager.h"
#include "support/engine_test.h"

namespace {

class TimeDebugTest : public EngineTest {
 protected:
  void SetUp() override {
    clock =
        &Spawn("{extends: UI/Canvas, children: {Clock: {extends: Cheats/_Clock, active: true}}}").Child(0);
  }
  // Runs frames first so that the label can catch up with the offset, then cuts its text from the
  // opening bracket on. A label without one makes substr throw.
  std::string Bracket() {
    Frames(2);
    const std::string text = clock->FindChild("Time")->Get<Label>()->Text();
    return text.substr(text.find(" ("));
  }
  void SetHours(const std::string& text) {
    clock->FindChild("Hours")->Get<TextField>()->SetText(text);
    clock->FindChild("SetHours")->Get<Button>()->Click();
  }

  Node* clock = nullptr;
};

TEST_F(TimeDebugTest, TheReadoutSignsOnlyAnOffsetOfAnHourOrMorePastWholeDays) {
  // The sign depends on what is left after whole days: 24 hours leave nothing and get no plus, 25
  // leave one hour and do. Half an hour is too little for a sign.
  const struct {
    double hours;
    const char* bracket;
  } cases[] = {{0, " (00:00:00)"},     {5, " (+05:00:00)"},  {24, " (1.00:00:00)"},
               {25, " (+1.01:00:00)"}, {-3, " (-03:00:00)"}, {0.5, " (00:30:00)"}};
  for (const auto& c : cases) {
    NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(c.hours));
    EXPECT_EQ(Bracket(), c.bracket) << c.hours;
  }
}

TEST_F(TimeDebugTest, TheFieldReplacesTheOffsetOnlyWithWholeHours) {
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(7));
  // No text here is a whole number that fits a 32-bit int, so the 7 hours set above must survive
  // each click.
  for (const char* text : {"", "abc", "1.5", "99999999999"}) {
    SetHours(text);
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::FromHours(7)) << text;
  }
  SetHours("-2");
  EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::FromHours(-2));
  EXPECT_EQ(Bracket(), " (-02:00:00)");
}

}  // namespace

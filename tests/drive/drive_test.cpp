// The play scripts are only worth something if the program that runs them can fail.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/files.h"

namespace {

using testing::HasSubstr;

class DriveTest : public testing::Test {
 public:
  // Runs the real program on that text, as the file `try.play`, and gives its exit code.
  int Play(const std::string& script, const std::string& options = "--scene Gallery") {
    Files::Write(In("try.play"), script);
    const std::string command = fmt::format("cd '{0}' && TMPDIR='{0}' '{1}' {2} try.play >out 2>err",
                                            folder.Path().string(), DRIVE_PROGRAM, options);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path In(const std::string& name) const { return folder.Path() / name; }
  std::string Text(const std::string& name) const { return Files::Read(In(name)).value_or(""); }

 private:
  TemporaryFolder folder;
};

TEST_F(DriveTest, AFailedLineStopsTheScriptAndLeavesEvidence) {
  Files::Write(In("check.play"), "# A comment counts as a line.\nexpect pref Tide = low\n");
  EXPECT_EQ(Play("set pref Tide high\nprint pref Tide\ninclude check.play\nprint pref Tide\n"), 1);
  EXPECT_EQ(Text("out"), "high\n");
  EXPECT_THAT(Text("err"), HasSubstr("check.play:2: expected pref Tide = low, found \"high\""));
  EXPECT_THAT(Text("err"), HasSubstr(In("zukiholm-try-failure.png").string()));
  EXPECT_THAT(Text("zukiholm-try-failure.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(DriveTest, EveryKindOfBadLineFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"tapp Zuki", "try.play:1: unknown command"},
      {"tap Nobody", "try.play:1: expected"},
      {"tap Menu\nwait 0.5\ntap Zuki", "try.play:3: expected"},
      {"expect not visible Zuki", "Zuki on screen"},
      {"expect free", "expected free, found no place yet"},
      {"until text Never", "expected text Never, found"},
      {"type \"open", "expected a closing quote"},
      {"include try.play", "including itself"},
      {"skip to 24:00", "expected a time of day"},
      {"come-back every 0s at-most 2 until scene 1", "expected a span after now"},
      {"come-back every 1h at-most 1.5 until scene 1", "a whole count"},
  };
  for (const auto& [script, complaint] : cases) {
    EXPECT_EQ(Play(script), 1) << script;
    EXPECT_THAT(Text("err"), HasSubstr(complaint));
  }
}

TEST_F(DriveTest, BadUsageHasItsOwnExitCode) {
  for (const char* options : {"--nonsense", "--now someday", "--size 540x960px", "--set colour"})
    EXPECT_EQ(Play("", options), 2) << options;
  EXPECT_EQ(Play("", "--help"), 0);
}

TEST_F(DriveTest, AnErrorFailsUnlessAnnouncedEvenWhenTheStartLogsIt) {
  const auto startOnDamagedSave = [&](const std::string& script) {
    EXPECT_EQ(Play("allow-error damaged\nset pref CollectionN rubbish", "--scene Gallery --data-dir data"),
              0);
    return Play(script, "--scene Game --data-dir data");
  };
  EXPECT_EQ(startOnDamagedSave("allow-error \"something else\"\nwait 0"), 1);
  EXPECT_THAT(Text("err"), HasSubstr("try.play:2: expected no error, found: The save is damaged"));
  EXPECT_EQ(startOnDamagedSave("# No lines at all."), 1);
  EXPECT_EQ(startOnDamagedSave("# First a comment.\n\nallow-error other\nallow-error damaged\nwait 0"), 0)
      << Text("err");
}

// Gogo is there only when forced, so a new hour's cast has him gone.
TEST_F(DriveTest, ComingBackStopsOnceTheConditionHoldsAndFailsAfterTheLastReturn) {
  const std::string gogo = fmt::format("include {}/after_tutorial.play\ngo-to 1 1106\n", PLAY_SCRIPTS);
  const std::string game = "--scene Game --now \"2030-03-12 13:05:00\"";
  EXPECT_EQ(Play(gogo + "come-back every 1h at-most 1 until spawned 1106\nexpect spawned 1106\n"
                        "come-back every 1h at-most 2 until not spawned 1106\nexpect not spawned 1106\n",
                 game),
            0)
      << Text("err");
  EXPECT_EQ(Play(gogo + "come-back every 10m at-most 2 until not spawned 1106\n", game), 1);
  EXPECT_THAT(Text("err"),
              HasSubstr("try.play:3: expected not spawned 1106 within 2 returns, 10m apart, found the cast"));
}

TEST_F(DriveTest, SkippingToAnHourTodayNeverLosesADay) {
  EXPECT_EQ(Play("skip to 14:05 today\nprint now\nskip to 14:05 today\nprint now\nskip to 14:05\nprint now\n"
                 "skip to 9:05 today\nprint now\nskip to 9:05\nprint now\n",
                 "--scene Gallery --now \"2030-03-12 13:05:00\""),
            0)
      << Text("err");
  EXPECT_EQ(Text("out"),
            "Tue 2030-03-12 14:05\nTue 2030-03-12 14:05\nWed 2030-03-13 14:05\nWed 2030-03-13 14:05\n"
            "Thu 2030-03-14 09:05\n");
}

// A pattern must cover the whole text, and a group may be asked to repeat.
TEST_F(DriveTest, AVariableMatchesAPatternOnlyWhole) {
  const std::string record = "set var System/AfterTutorialActivitiesSet \"On 2030-03-12 [ 2030-03-12 ]\"\n";
  const std::string same = R"(expect var System/AfterTutorialActivitiesSet matches "On (\S+) \[ \1 \]")";
  EXPECT_EQ(Play(record + same +
                 "\nexpect not var System/AfterTutorialActivitiesSet matches 2030\n"
                 "expect var System/AfterTutorialActivitiesSet matches \"(\"\n"),
            1);
  EXPECT_THAT(Text("err"), HasSubstr("try.play:4: expected a pattern, found \"(\""));
  EXPECT_EQ(Play("set var System/AfterTutorialActivitiesSet \"On 2030-03-12 [ 03/12/2030 ]\"\n" + same), 1);
  EXPECT_THAT(Text("err"), HasSubstr("found \"On 2030-03-12 [ 03/12/2030 ]\""));
}

// Crab and Zuki are everyday life, Otto's bolt is a story, and Zuki's entry here is had already.
TEST_F(DriveTest, SeeingTheSightsTapsEverydayLifeOnlyForEntriesNotYetHad) {
  const std::string script = fmt::format(
      "include {}/after_tutorial.play\n"
      "set var Diary/Diary_54_FirstInTheQueue 1\n"
      "go-to 2 2523 2526 2203\n"
      "see-sights\n"
      "expect var Diary/Diary_51_HalfTheTown = 1\n"
      "expect var Diary/Diary_60_VerySmallBolt = 0\n"
      "expect not visible DiaryRUZ\n"
      "see-sights\n"
      "expect var User/TotalTownDiaries >= 1\n"
      "expect not var User/TotalTownDiaries >= 3\n"
      "expect var User/TotalTownDiaries >= lots\n",
      PLAY_SCRIPTS);
  EXPECT_EQ(Play(script, "--scene Game --now \"2030-03-12 13:05:00\""), 1) << Text("err");
  EXPECT_EQ(Text("out"), "activity:2523\n");
  EXPECT_THAT(Text("err"), HasSubstr("try.play:11: expected a number, found \"lots\""));
}

// Crab and Zuki are everyday life, seen at the first look; Otto's bolt is a story, which no look taps.
TEST_F(DriveTest, ComingBackSeeingTheSightsLooksBeforeEachTest) {
  const std::string town = fmt::format("include {}/after_tutorial.play\ngo-to 2 2523 2526\n", PLAY_SCRIPTS);
  const std::string game = "--scene Game --now \"2030-03-12 13:05:00\"";
  EXPECT_EQ(
      Play(town + "come-back every 1h at-most 1 seeing-sights until var Diary/Diary_51_HalfTheTown = 1\n"
                  "expect spawned 2523\n",
           game),
      0)
      << Text("err");
  EXPECT_EQ(Text("out"), "activity:2523\nactivity:2526\n");
  EXPECT_EQ(
      Play(town + "come-back every 1h at-most 1 seeing-sights until var Diary/Diary_60_VerySmallBolt = 1\n",
           game),
      1);
  EXPECT_THAT(Text("err"),
              HasSubstr("try.play:3: expected var Diary/Diary_60_VerySmallBolt = 1 within 1 returns"));
}

TEST_F(DriveTest, TheSameSeedGivesTheSameRun) {
  const auto outcome = [&](int seed) {
    EXPECT_EQ(Play("monkey 600\nprint tree\nshot end.png", fmt::format("--scene Gallery --seed {}", seed)),
              0);
    return Text("out") + Text("end.png");
  };
  const std::string first = outcome(5);
  EXPECT_TRUE(outcome(5) == first);
  EXPECT_FALSE(outcome(6) == first);
}

}  // namespace

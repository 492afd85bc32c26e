// The play scripts are only worth something if the program that runs them can fail.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace {

using testing::HasSubstr;

// Each test runs the program as a child process in a folder of its own. Every Play overwrites
// `try.play`, `out` and `err`, so Text("out") and Text("err") tell of the last run only, while
// other files and a data folder stay from one Play to the next.
class DriveTest : public testing::Test {
 public:
  // Runs the real program on that text, as the file `try.play`, and gives its exit code.
  int Play(const std::string& script, const std::string& options = "--scene Gallery") {
    // The script is named to the program by its bare file name, so complaints begin with
    // "try.play:" and the line, wherever the folder is.
    Files::Write(In("try.play"), script);
    // TMPDIR points at the same folder so that a failure's picture lands where In() finds it. The
    // options go in unquoted for the shell to split, so a value with a space must bring its own
    // quotes, as `--now "2030-03-12 13:05:00"` does.
    const std::string command = fmt::format("cd '{0}' && TMPDIR='{0}' '{1}' {2} try.play >out 2>err",
                                            folder.Path().string(), DRIVE_PROGRAM, options);
    // std::system gives a wait status, not an exit code, hence the macros. A program ended by a
    // signal comes back from the shell as 128 or more, and a shell that did not exit normally as
    // -1, so neither passes for the 0, 1 or 2 that the tests expect.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path In(const std::string& name) const { return folder.Path() / name; }
  // A file that cannot be read counts as empty text, so a missing picture shows up as a failed
  // comparison.
  std::string Text(const std::string& name) const { return Files::Read(In(name)).value_or(""); }

 private:
  TemporaryFolder folder;
};

// The first two lines pass and the include fails. Had the script gone on, `out` would hold "high"
// twice.
TEST_F(DriveTest, AFailedLineStopsTheScriptAndLeavesEvidence) {
  Files::Write(In("check.play"), "# A comment counts as a line.\nexpect pref Tide = low\n");
  EXPECT_EQ(Play("set pref Tide high\nprint pref Tide\ninclude check.play\nprint pref Tide\n"), 1);
  EXPECT_EQ(Text("out"), "high\n");
  EXPECT_THAT(Text("err"), HasSubstr("check.play:2: expected pref Tide = low, found \"high\""));
  EXPECT_THAT(Text("err"), HasSubstr(In("zukiholm-try-failure.png").string()));
  // These are the first four bytes of every PNG. The hex escape ends before the P, which is no hex
  // digit.
  EXPECT_THAT(Text("zukiholm-try-failure.png"), testing::StartsWith("\x89PNG"));
}

// Every case is a run of its own, because the first bad line ends a script. Where a line number is
// expected, as in "try.play:3", it also proves that the lines before it passed.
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

// A command line that cannot be understood gives 2, which keeps it apart from the 1 of a failed
// script. The script is empty, so the options alone decide.
TEST_F(DriveTest, BadUsageHasItsOwnExitCode) {
  for (const char* options : {"--nonsense", "--now someday", "--size 540x960px", "--set colour"})
    EXPECT_EQ(Play("", options), 2) << options;
  EXPECT_EQ(Play("", "--help"), 0);
}

TEST_F(DriveTest, LaterOptionsWinOverEarlierOnes) {
  EXPECT_EQ(Play("print now\nprint tree",
                 "--scene Camera --now \"2030-03-12 11:05:00\" --size 540x960 --scene Gallery --size 360x800 "
                 "--now \"2030-12-20 21:10:00\""),
            0)
      << Text("err");
  // The date and the canvas size both come from the second set of options: 20 December and
  // 360x800, not 12 March and 540x960.
  EXPECT_THAT(Text("out"), testing::StartsWith("Fri 2030-12-20 21:10\n"));
  EXPECT_THAT(Text("out"), HasSubstr("\n  Canvas [0 0 360x800]\n"));
  // A good earlier value does not make up for a malformed later one: the last size has no height.
  EXPECT_EQ(Play("", "--size 540x960 --size 540"), 2);
}

// Shares of a box count from its top left, so the Volume's left and right, the Tick above and the Tide below,
// and a drag that ends above the list all land alike whatever the screen's shape and pixels.
TEST_F(DriveTest, GesturesThatNameANodeLandAlikeOnEveryScreen) {
  // Each change of the Volume is followed by a print, giving 8, 3, 0 and 10 in turn. The drag
  // starts at 0.9 of the height of Shells and ends at -0.2, above its top edge, and a fifth print
  // shows the rows it brought in.
  const std::string script =
      "tap Menu\nwait 0.5\n"
      "slide Volume 0.8\nprint tree\nslide Volume 0.3\nprint tree\n"
      "tap-in Volume 0.1 0.5\nprint tree\ntap-in Volume 0.9 0.5\nprint tree\n"
      "drag-in Shells 0.5 0.9 0.5 -0.2 1\nwait 1\nprint tree\n"
      "tap-in Controls 0.5 0.1\nexpect not visible Crab\n"
      "tap-in Controls 0.5 0.9\nexpect text \"Spring tide\"\n";
  // What the speech bubble says of the Volume, and which rows of the list are in view, without their boxes.
  const auto seen = [&] {
    std::string lines;
    std::istringstream out(Text("out"));
    for (std::string line; std::getline(out, line);) {
      if (line.find("Status \"") == std::string::npos && line.find("Caption \"Shell") == std::string::npos)
        continue;
      // Drops the indentation and everything from " [" on, where the box begins, since boxes
      // differ between screens. So `    Status "8" [0 0 90x20]` becomes `Status "8"`.
      const size_t start = line.find_first_not_of(' ');
      lines += line.substr(start, line.find(" [") - start) + "\n";
    }
    return lines;
  };
  // Four prints come before the drag, all with rows 1 to 3 in view and only the Volume changing.
  // The fifth keeps the Volume at 10 and has the rows moved on by three.
  std::string expected;
  for (const char* volume : {"8", "3", "0", "10"})
    expected += fmt::format(
        "Status \"{}\"\nCaption \"Shell no. 1\"\nCaption \"Shell no. 2\"\nCaption \"Shell no. 3\"\n", volume);
  // A list reuses its rows, so the one that came round to the bottom is listed last.
  expected +=
      "Status \"10\"\nCaption \"Shell no. 5\"\nCaption \"Shell no. 6\"\nCaption \"Shell no. 7\"\n"
      "Caption \"Shell no. 4\"\n";
  // The shapes are 9:16, 9:20, 9:20 and 3:4. The third is the second with three times the pixels
  // each way, so it tests pixels apart from shape.
  for (const char* size : {"540x960", "360x800", "1080x2400", "768x1024"}) {
    EXPECT_EQ(Play(script, fmt::format("--scene Gallery --size {}", size)), 0) << size << Text("err");
    EXPECT_EQ(seen(), expected) << size;
  }
}

TEST_F(DriveTest, AGestureOnANodeFailsWhereAFingerWouldMissIt) {
  const std::string menu = "tap Menu\nwait 0.5\n";
  // The scripts are held as strings because those built from `menu` are temporaries, which a bare
  // pointer would outlive. The menu lies over Zuki, and an open Tide puts its Popup/Outside over
  // the other controls, which is what makes those targets covered.
  const std::pair<std::string, const char*> cases[] = {
      {"slide Zuki 0.5", "expected a slider with a knob, found Gallery/Zuki without"},
      {menu + "slide Volume 1.5", "expected a share from 0 to 1, found 1.5"},
      {"tap-in Drop 0.5 -0.2", "expected a share from 0 to 1, found -0.2"},
      {"press-in Nobody 0.5 0.5", "expected an active node"},
      {"tap-in Sand 0 0.5",
       "expected to tap Gallery/Cove/Sand at 0 0.5 of its box, found that point, -980 770, off"},
      {menu + "tap-in Zuki 0.5 0.5",
       "expected to tap Gallery/Zuki at 0.5 0.5 of its box, found it covered there"},
      {menu + "tap Tide\nslide Volume 0.5",
       "Volume by its knob, found it covered there by "
       "Gallery/Canvas/Widgets/Top/Controls/Tide/Popup/Outside"},
      {menu + "tap Tide\ndrag-in Shells 0.5 0.5 0.5 0 0.1",
       "expected to drag Gallery/Canvas/Widgets/Shells at"},
      {"tap-in-vain Menu", "expected a tap on Gallery/Canvas/Menu to be lost, found that it reaches it"},
  };
  for (const auto& [script, complaint] : cases) {
    EXPECT_EQ(Play(script), 1) << script;
    EXPECT_THAT(Text("err"), HasSubstr(complaint)) << script;
  }
  // While a fade blocks input, a tap on a node is refused, and one meant to be lost is lost.
  EXPECT_EQ(Play("tap Fade\nwait 0.1\ntap-in Read 0.5 0.5", "--scene Services"), 1);
  EXPECT_THAT(Text("err"),
              HasSubstr("expected to tap MainCanvas/MainMenu/Read at 0.5 0.5 of its box, found input"));
  // The second's wait gives a tap that did get through time to open the letter, so its absence
  // means something.
  EXPECT_EQ(Play("tap Fade\nwait 0.1\ntap-in-vain Read\nwait 1\nexpect not visible Letter/Window",
                 "--scene Services"),
            0)
      << Text("err");
}

TEST_F(DriveTest, AnErrorFailsUnlessAnnouncedEvenWhenTheStartLogsIt) {
  // Two runs share the data folder `data`: the first stores rubbish in the save, the second starts
  // the game on it. Only the second script's exit code and errors are left to look at.
  const auto startOnDamagedSave = [&](const std::string& script) {
    EXPECT_EQ(Play("allow-error damaged\nset pref CollectionN rubbish", "--scene Gallery --data-dir data"),
              0);
    return Play(script, "--scene Game --data-dir data");
  };
  EXPECT_EQ(startOnDamagedSave("allow-error \"something else\"\nwait 0"), 1);
  EXPECT_THAT(Text("err"), HasSubstr("try.play:2: expected no error, found: The save is damaged"));
  EXPECT_EQ(startOnDamagedSave("# No lines at all."), 1);
  // Announcements may follow comments and blank lines, several may stand together, and one that
  // matches nothing, like `other`, does no harm.
  EXPECT_EQ(startOnDamagedSave("# First a comment.\n\nallow-error other\nallow-error damaged\nwait 0"), 0)
      << Text("err");
}

// Gogo is there only when forced, so a new hour's cast has him gone.
TEST_F(DriveTest, ComingBackStopsOnceTheConditionHoldsAndFailsAfterTheLastReturn) {
  const std::string gogo = fmt::format("include {}/after_tutorial.play\ngo-to 1 1106\n", PLAY_SCRIPTS);
  const std::string game = "--scene Game --now \"2030-03-12 13:05:00\"";
  // The first condition holds at once, so no return is made. A return would bring the next hour's
  // cast, and the expectation after it would fail.
  EXPECT_EQ(Play(gogo + "come-back every 1h at-most 1 until spawned 1106\nexpect spawned 1106\n"
                        "come-back every 1h at-most 2 until not spawned 1106\nexpect not spawned 1106\n",
                 game),
            0)
      << Text("err");
  // Two returns of 10 minutes lead from 13:05 to 13:25, still within the hour, so the cast stays
  // the same and the returns run out.
  EXPECT_EQ(Play(gogo + "come-back every 10m at-most 2 until not spawned 1106\n", game), 1);
  EXPECT_THAT(Text("err"),
              HasSubstr("try.play:3: expected not spawned 1106 within 2 returns, 10m apart, found the cast"));
}

TEST_F(DriveTest, SkippingToAnHourTodayNeverLosesADay) {
  // With `today`, an hour already reached or past leaves the clock alone: the second skip stays at
  // 14:05, and 9:05 does not turn Wednesday back. Without it, the clock goes to the next such hour
  // after now, so 14:05 at 14:05 means tomorrow.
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
  // The `\1` asks for the very text that the first group took, so both dates must be written
  // alike.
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
  // The look comes before the first test, so the entry is there without any return, and 2523 is
  // still in town afterwards.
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
  // The outcome joins the printed tree with the bytes of the picture, so a difference in either
  // one counts.
  const auto outcome = [&](int seed) {
    EXPECT_EQ(Play("monkey 600\nprint tree\nshot end.png", fmt::format("--scene Gallery --seed {}", seed)),
              0);
    return Text("out") + Text("end.png");
  };
  const std::string first = outcome(5);
  // Compared as a plain truth so that a failure does not print the picture's bytes. The other seed
  // below shows that the seed has an effect at all.
  EXPECT_TRUE(outcome(5) == first);
  EXPECT_FALSE(outcome(6) == first);
}

}  // namespace

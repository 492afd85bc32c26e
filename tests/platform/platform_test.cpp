/*
 * Starts whole Platform objects on temporary folders, headless and with a fixed start time and
 * seed, and checks what a game would see through Preferences, Settings, Random, Files and others.
 * A test adjusts the options in OneRun and builds a Platform from them; destroying it ends the
 * run, so a second one on the same data folder acts as the next start of the game. Cases that
 * change the environment or a process-wide limit run in a child process through EXPECT_EXIT.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <set>
#include <thread>

#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/fresh_run.h"
#include "platform/guid.h"
#include "platform/input_event.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/shared_library.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OneRun : public FreshRun {
 protected:
  // Tries to start and returns the message of the StartError, or an empty text if the start went
  // through. A platform that did start is gone again on return.
  std::string Refusal() const {
    try {
      Platform platform(options);
      return "";
    } catch (const StartError& error) {
      return error.what();
    }
  }

  // The folders are declared before the options because members are initialised in that order and
  // the options take their paths.
  TemporaryFolder data, resources;
  PlatformOptions options{.dataFolder = data.Path(),
                          .resourceFolder = resources.Path(),
                          .headless = true,
                          .virtualStart = DateTime(2030, 3, 10),
                          .seed = 7};
};

TEST_F(OneRun, KeepsWhatGameStateWritesAsItIsReleased) {
  // Its destructor writes a preference, so the run's state has to be released while Preferences
  // can still save.
  struct SavesOnExit {
    ~SavesOnExit() { Preferences::SetInt("farewell", 1); }
  };
  std::string id;
  {
    Platform platform(options);
    // Asking for the state is what creates it, and so what makes its destructor run at the end.
    RunState<SavesOnExit>();
    id = Device::Id();
  }
  // With another seed, an equal id shows that it was kept in the data folder and not drawn again
  // from the same sequence.
  options.seed = 8;
  Platform platform(options);
  EXPECT_EQ(Preferences::GetInt("farewell"), 1);
  EXPECT_EQ(Device::Id(), id);
}

TEST_F(OneRun, LoadsSoonOnceForEachNameAndTheRunsEndWaitsForIt) {
  // Both outlive the platform, since the load uses them until the run has ended.
  std::atomic<int> loads = 0;
  std::atomic<bool> release = false;
  {
    Platform platform(options);
    // This load cannot finish before release is set, so the second request for the same name
    // surely comes while the first is pending.
    LoadSoon("slow", [&] {
      while (!release) std::this_thread::yield();
      ++loads;
    });
    // Adds ten and not one, so the total tells which of the two ran: 1 means the first alone.
    LoadSoon("slow", [&] { loads += 10; });
    EXPECT_TRUE(IsLoadingSoon("slow"));
    EXPECT_FALSE(IsLoadingSoon("never asked"));
    release = true;
  }
  EXPECT_EQ(loads, 1) << "the second was not run, and the first was waited for";
  EXPECT_FALSE(IsLoadingSoon("slow"));
}

TEST_F(OneRun, RefusesASecondCopyWithoutHarmingTheFirst) {
  Platform first(options);
  Preferences::SetInt("count", 1);
  EXPECT_THAT(Refusal(), HasSubstr("already running"));
  // Read after the refusal, since a failed start that cleaned up too much would close or empty the
  // preferences of the first.
  EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(OneRun, RefusesAnUnwritableFolderOrAMissingDisplay) {
  Files::Write(data.Path() / "file", "");
  // A regular file stands where a folder is needed, so creating one below it fails for every user,
  // even one whom permissions would not stop.
  options.dataFolder = data.Path() / "file" / "below";
  EXPECT_THAT(Refusal(), HasSubstr("Cannot write to the data folder"));

  options.dataFolder = data.Path();
  options.headless = false;
  // Runs in a child, so the variables stay set for the other tests. The message goes to the error
  // stream, where EXPECT_EXIT looks for it, and _exit leaves without running the destructors
  // copied from the parent.
  auto startWithoutDisplay = [this] {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    std::cerr << Refusal();
    _exit(0);
  };
  EXPECT_EXIT(startWithoutDisplay(), testing::ExitedWithCode(0), "no display");
}

TEST_F(OneRun, TurnsASignalIntoAQuitEvent) {
  Platform platform(options);
  for (int signal : {SIGINT, SIGTERM}) {
    std::raise(signal);
    platform.Poll();
    // The second Poll checks that one signal gives one event: after a single Pop the queue must be
    // empty.
    platform.Poll();
    EXPECT_EQ(InputQueue::Pop().value().kind, InputEvent::Kind::Quit);
    EXPECT_TRUE(InputQueue::IsEmpty());
  }
}

TEST_F(OneRun, LayersSettings) {
  std::filesystem::create_directory(resources.Path() / "Settings");
  Files::Write(resources.Path() / "Settings.json",
               R"({"web": {"host": "a", "codes": ["x", 2]}, "device": {"memory": 1}})");
  Files::Write(resources.Path() / "Settings" / "Ads.json", R"({"web": {"on": true, "key": "default"}})");
  // A file that cannot be parsed is passed over and does not keep the others from loading.
  Files::Write(resources.Path() / "Settings" / "Broken.json", "{");
  Files::Write(data.Path() / "settings.json",
               R"({"web.key": "mine", "device": {"memory": 2, "language": "es_AR"}})");
  // The strongest layer. The memory is 1 in the resources, 2 in the player's file and 3 here, and
  // 3 wins. Layers merge key by key: the host "a" survives although Ads.json has a "web" object
  // too.
  options.settings = {{"device.memory", "3"}};
  Platform platform(options);
  EXPECT_EQ(Settings::GetString("web.host"), "a");
  // Text that is no number gives the caller's fallback.
  EXPECT_EQ(Settings::GetInt("web.host", 9), 9);
  EXPECT_TRUE(Settings::GetBool("web.on"));
  EXPECT_THAT(Settings::GetList("web.codes"), ElementsAre("x", "2"));
  EXPECT_EQ(Settings::GetString("web.key"), "mine");
  EXPECT_EQ(Device::MemoryMegabytes(), 3);
  EXPECT_EQ(Device::Language(), "Spanish");
}

// The player's own file, damaged: what still reads is kept, and the rest is told of and falls back.
TEST_F(OneRun, ToldOfADamagedSettingsFileAndKeepsTheDefaults) {
  const std::string good = R"({"web": {"host": "mine"}, "device": {"memory": 2, "language": "es_AR"}})";
  // The cut falls after the whole "host" entry, yet nothing of it is used: a file that does not
  // parse counts as absent, and web.host reads as empty below.
  const std::string cut = good.substr(0, good.size() / 2), bytes = "\x93q\xfa{\x01\"";
  const struct {
    std::string text;
    const char* complaint;
  } damaged[] = {
      {cut, "not a JSON object"},
      {bytes, "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"device": {"memory": "lots"}, "audio": {"muted": "maybe"}})", "device.memory is \"lots\""},
      {R"({"device": {"memory": [2]}, "audio": {"muted": 3.5}})", "audio.muted is \"3.5\""},
  };
  for (const auto& [text, complaint] : damaged) {
    Files::Write(data.Path() / "settings.json", text);
    std::vector<std::string> errors;
    Log::SetListener([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    {
      Platform platform(options);
      // No row holds a 7, so it can only be the fallback.
      EXPECT_EQ(Settings::GetInt("device.memory", 7), 7) << text;
      EXPECT_FALSE(Settings::GetBool("audio.muted"));
      EXPECT_EQ(Settings::GetString("web.host"), "") << text;
    }
    Log::SetListener(nullptr);
    // Contains, because a row with two wrong values may log more than the complaint looked for.
    EXPECT_THAT(errors, testing::Contains(HasSubstr(complaint))) << text;
    EndRunState();
  }
}

TEST_F(OneRun, RepeatsWithTheSameSeedAndStartTime) {
  // One whole run, giving the first Guid and the first number drawn in it.
  auto play = [this] {
    Platform platform(options);
    return std::pair(Guid::New(), Random::Range(0, INT_MAX));
  };
  auto first = play();
  EXPECT_EQ(play(), first);
  EXPECT_EQ(Guid::Parse(first.first.ToString()), first.first);
  // The Guid has to change with the start time, by as little as a second, and the number with the
  // seed.
  options.virtualStart = options.virtualStart->AddSeconds(1);
  EXPECT_NE(play().first, first.first);
  options.seed = 8;
  EXPECT_NE(play().second, first.second);
}

TEST_F(OneRun, DrawsIntegersBelowTheTop) {
  std::set<int> seen;
  // The top is left out, so -1 to 2 gives three values. In 200 draws the chance of missing one of
  // them is negligible.
  for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
  // The width of this range is 4294967295, which would overflow if it were worked out as an int.
  EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(OneRun, ConfinesNamesToTheDataFolder) {
  // Refused are names that climb out, absolute paths, and names that come down to the folder
  // itself, such as "a/..". The "..a" below is an ordinary name that merely begins with dots, so
  // looking for ".." in the text would not do.
  for (auto name : {"../x", "a/../../x", "/tmp/x", "", "a/.."}) EXPECT_FALSE(Files::DataPath(name)) << name;
  EXPECT_TRUE(Files::WriteData("photos/..a", "1"));
  EXPECT_TRUE(Files::AppendData("photos/..a", "2"));
  EXPECT_EQ(Files::ReadData("photos/..a"), "12");
  EXPECT_THAT(Files::ListData("photos"), ElementsAre("..a"));
  EXPECT_FALSE(Files::ReadData("photos"));
}

TEST_F(OneRun, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
  // In a process of its own, since the limit is process-wide.
  auto appendOnAFullDisk = [this] {
    Platform platform(options);
    // Writing past the limit raises this signal, which by default kills the process. Ignored, it
    // lets the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    Files::AppendData("log", "first\n");
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered, so it can be raised again. The file holds 6 bytes and 8001
    // more do not fit in 4096, so whatever part was written has to be taken back. The exit codes 1
    // to 3 tell which step failed.
    rlimit tight{4096, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    if (Files::AppendData("log", std::string(8000, 'x') + "\n")) _exit(1);
    if (Files::ReadData("log") != "first\n") _exit(2);
    setrlimit(RLIMIT_FSIZE, &roomy);
    _exit(Files::AppendData("log", "second\n") && Files::ReadData("log") == "first\nsecond\n" ? 0 : 3);
  };
  EXPECT_EXIT(appendOnAFullDisk(), testing::ExitedWithCode(0), "");
}

TEST_F(OneRun, OpensOnlyWebAndMailAddresses) {
  // The https address is turned down for the line break at its end, which leaves the mail address
  // alone.
  for (auto url : {"--help", "file:///bin/sh", "/bin/sh", "https://a\n", "mailto:otter@example.org"})
    Desktop::OpenUrl(url);
  EXPECT_THAT(Desktop::OpenedUrls(), ElementsAre("mailto:otter@example.org"));
}

}  // namespace

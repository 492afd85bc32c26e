// The real game on a data folder that fills up or cannot be written, by way of a library loaded into it.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <set>

#include "platform/files.h"
#include "platform/text_tools.h"

namespace {

using testing::HasSubstr;

class HostileDisk : public testing::Test {
 protected:
  struct Outcome {
    int exitCode = -1;
    std::vector<std::string> holdings;
    std::string errors;
  };

  // Plays a script of the soak's on the island, with that hostility.
  Outcome Play(const std::string& script, const std::string& hostility = "") {
    const std::string command = fmt::format(
        "cd '{0}' && TMPDIR='{0}' {1} '{2}' --data-dir island --scene Game --now '2030-03-13 14:05:00' '{3}' "
        ">out 2>err",
        folder.Path().string(), hostility, DRIVE_PROGRAM, script);
    const int status = std::system(command.c_str());
    Outcome outcome{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    .errors = Files::Read(folder.Path() / "err").value_or("")};
    for (const std::string& line : TextTools::Split(Files::Read(folder.Path() / "out").value_or(""), '\n'))
      if (line.starts_with("holdings")) outcome.holdings.push_back(line);
    return outcome;
  }
  Outcome Play(const char* script, const std::string& hostility = "") {
    return Play(fmt::format("{}/kill_soak/{}", PLAY_SCRIPTS, script), hostility);
  }

  std::string Hostile(const std::string& setting) const {
    // A sanitized game would refuse a library loaded before the sanitizer's own.
    return fmt::format(
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD='{}' HOSTILE_FOLDER='{}' {}",
        HOSTILE_DISK, Island().string(), setting);
  }
  std::filesystem::path Island() const { return folder.Path() / "island"; }
  bool HasDamage() const {
    for (const std::string& name : Files::List(Island()))
      if (name.find("damaged") != std::string::npos) return true;
    return false;
  }

  TemporaryFolder folder;
};

// However much room is left, the game plays on, says that it cannot save, and the next start finds the island
// as it was after one of the steps.
TEST_F(HostileDisk, AFullDiskCostsOnlyWhatWasPlayedOnIt) {
  const std::string round = (folder.Path() / "round.play").string();
  Files::Write(round,
               fmt::format("allow-error \"Cannot save\"\ninclude {}/kill_soak/round.play\n", PLAY_SCRIPTS));
  for (const long room : {0L, 1'500L, 6'000L, 40'000L, 400'000L}) {
    std::filesystem::remove_all(Island());
    const Outcome setup = Play("setup.play");
    ASSERT_EQ(setup.exitCode, 0) << setup.errors;

    const Outcome full = Play(round, Hostile(fmt::format("HOSTILE_ROOM={}", room)));
    EXPECT_EQ(full.exitCode, 0) << room << full.errors;
    if (room == 0) {
      EXPECT_THAT(full.errors, HasSubstr("Cannot save the game"));
    }

    const Outcome after = Play("look.play");
    ASSERT_EQ(after.exitCode, 0) << room << after.errors;
    std::set<std::string> possible(full.holdings.begin(), full.holdings.end());
    possible.insert(setup.holdings.back());
    EXPECT_TRUE(possible.contains(after.holdings.at(0))) << room << "\n" << after.holdings.at(0);
    EXPECT_FALSE(HasDamage()) << room;
  }
}

TEST_F(HostileDisk, AReadOnlyFolderIsRefusedAndLeftAsItWas) {
  ASSERT_EQ(Play("setup.play").exitCode, 0);
  const std::string before = Play("look.play").holdings.at(0);
  const Outcome refused = Play("look.play", Hostile("HOSTILE_READ_ONLY=1"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.errors, HasSubstr("Cannot write to the data folder"));
  EXPECT_TRUE(refused.holdings.empty());
  EXPECT_EQ(Play("look.play").holdings.at(0), before);
}

}  // namespace

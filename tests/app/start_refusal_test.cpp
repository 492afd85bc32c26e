// The real program, refused at the start: what the player is told, and what is left of the island.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace {

using testing::HasSubstr;

TEST(StartRefusal, ASecondCopySaysSoAndLeavesTheFirstToSave) {
  TemporaryFolder data;
  const PlatformOptions options{.dataFolder = data.Path(), .headless = true, .seed = 1};
  {
    Platform first(options);
    Preferences::SetInt("count", 1);
    ASSERT_TRUE(Preferences::CommitNow());

    // No display, so that the message window cannot wait for a player.
    const std::string command = fmt::format("SDL_VIDEODRIVER=dummy '{}' --data-dir '{}' 2>'{}'", GAME_PROGRAM,
                                            data.Path().string(), (data.Path() / "refusal").string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(Files::Read(data.Path() / "refusal").value_or(""), HasSubstr("already running"));

    Preferences::SetInt("count", 2);
    EXPECT_TRUE(Preferences::CommitNow());
  }
  Platform again(options);
  EXPECT_EQ(Preferences::GetInt("count"), 2);
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.db.damaged"));
}

}  // namespace

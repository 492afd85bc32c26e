#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace {

const PersistentVariable<int> kShells("Currency", "Currency_0_Shells");

// Picks up a shell after 0, 5, 10 and 11 seconds, and is killed at the given time.
[[noreturn]] void PlayUntilKilled(const PlatformOptions& options, int lifetime) {
  Platform platform(options);
  Engine engine;
  Node::Create("Hub").Add<NTimeManager>();
  for (int tenths = 0; tenths < lifetime * 10; ++tenths) {
    if (tenths == 0 || tenths == 50 || tenths == 100 || tenths == 110) {
      Preferences::SetInt("Taken", Preferences::GetInt("Taken") + 1);
      Preferences::Flush();
      kShells.SetValue(kShells.Value() + 1);
    }
    Clock::Advance(0.1);
    platform.Poll();
    engine.Frame(0.1);
  }
  // Time for whatever commit has begun to reach the disk.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::raise(SIGKILL);
  _exit(1);
}

TEST(SaveKillTest, AShellIsNeverTakenButUnpaid) {
  for (const auto& [lifetime, mostSaved] : {std::pair{2, 0}, {7, 1}, {13, 2}, {16, 4}}) {
    const PlatformOptions options{.dataFolder = testing::TempDir() + "save-kill-" + std::to_string(getpid()),
                                  .headless = true,
                                  .virtualStart = DateTime(2030, 3, 10)};
    const pid_t player = fork();
    if (player == 0) PlayUntilKilled(options, lifetime);
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    {
      Platform platform(options);
      Engine engine;
      EXPECT_EQ(kShells.Value(), Preferences::GetInt("Taken")) << "killed after " << lifetime;
      // A slow disk may lose the latest commit, but nothing may get there early.
      EXPECT_LE(kShells.Value(), mostSaved);
    }
    std::filesystem::remove_all(options.dataFolder);
  }
}

}  // namespace

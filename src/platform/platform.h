#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/date_time.h"
#include "platform/start_error.h"
#include "platform/window.h"

struct PlatformOptions {
  // Empty: the player's usual folder, or a temporary one when headless.
  std::filesystem::path dataFolder;
  // Empty: found from the program's own place.
  std::filesystem::path resourceFolder;
  bool headless = false;
  std::optional<PixelSize> viewSize;
  // With a start time the clock is virtual, and whoever runs the frames calls Clock::Advance.
  std::optional<DateTime> virtualStart;
  std::optional<uint64_t> seed;
  // Keys and values that override the settings files.
  std::vector<std::pair<std::string, std::string>> settings;
  bool vsync = true;
  // Work to start on other threads while the window opens, which takes most of a start. The settings, files
  // and preferences are ready by then, and Window::Size() is the size asked of the display.
  std::function<void()> whileWindowOpens;
};

// One run of the game on this machine. Making it ends any earlier run state and opens the data folder,
// settings, clock, preferences and window; it throws StartError if it cannot. Destroying it releases the
// game's run state, then commits the preferences and closes the rest.
class Platform {
 public:
  explicit Platform(const PlatformOptions& options);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  // Once between frames: fills the InputQueue, delivers web replies and starts a commit if one is due.
  void Poll();
  // In place of a frame while minimised: sleeps until there is input or a moment has passed, then polls.
  void Wait();

 private:
  struct Claims;

  void Open(const PlatformOptions& options);

  std::unique_ptr<Claims> claims;
};

// Hands the allocator's free pages back to the system. For after a load that let go of much at once: what
// other threads allocated stays with them otherwise, counted in the process's memory. About a millisecond.
void GiveBackFreeMemory();

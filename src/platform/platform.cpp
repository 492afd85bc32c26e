#include "platform/platform.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/file.h>

#include <cstring>
#include <random>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/guid.h"
#include "platform/http.h"
#include "platform/input_event.h"
#include "platform/local_notifications.h"
#include "platform/picture.h"
#include "platform/preferences.h"
#include "platform/quit_signals.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/timer_queue.h"

namespace fs = std::filesystem;

// What the run holds of the operating system. It outlasts the run state, which still has saving to do.
struct Platform::Claims {
  explicit Claims(const PlatformOptions& options) : dataFolder(options.dataFolder) {
    if (dataFolder.empty())
      dataFolder = options.headless ? temporary.emplace().Path() : Files::DefaultDataFolder();
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error) RefuseFolder(error.message());
    if (access(dataFolder.c_str(), W_OK | X_OK) != 0) RefuseFolder(std::strerror(errno));
    if (!lock.emplace(dataFolder / "lock", O_RDWR | O_CREAT).IsOpen()) RefuseFolder(std::strerror(errno));
    // The system lets go of this lock however the process ends, so it is never stale.
    if (flock(lock->number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      throw StartError(
          fmt::format("Zukiholm is already running on the data folder {}.", dataFolder.string()));
    }
  }

  [[noreturn]] void RefuseFolder(std::string_view reason) const {
    throw StartError(fmt::format("Cannot write to the data folder {}: {}.", dataFolder.string(), reason));
  }

  fs::path dataFolder;
  std::optional<TemporaryFolder> temporary;
  std::optional<Descriptor> lock;
  QuitSignals signals;
};

namespace {

// The allocator raises its bar for giving a large block straight back to the system each time one is freed,
// so pages and pictures let go of would stay in the process and raise its peak. A fixed bar keeps them going
// back at once.
constexpr int kLargeBlock = 256 * 1024;

}  // namespace

void GiveBackFreeMemory() { malloc_trim(0); }

Platform::Platform(const PlatformOptions& options) {
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  try {
    claims = std::make_unique<Claims>(options);
    Open(options);
  } catch (const std::exception& error) {
    // Without the claims, any run state belongs to the run that has them.
    if (claims) EndRunState();
    throw StartError(error.what());
  }
}

// Run state is released newest first, so all that is made here outlives the game's.
void Platform::Open(const PlatformOptions& options) {
  EndRunState();
  Files::SetDataFolder(claims->dataFolder);
  if (!options.resourceFolder.empty()) Files::SetResourceFolder(options.resourceFolder);

  Settings::LoadDefaults(Files::ResourceFolder());
  Settings::LoadFile(Files::DataFolder() / "settings.json");
  for (const auto& [key, value] : options.settings) Settings::Set(key, value);

  if (options.virtualStart) {
    Clock::UseVirtual(*options.virtualStart);
  } else {
    Clock::UseReal();
  }
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  // With the start time mixed in, a seeded restart does not hand out the same GUIDs again.
  if (options.seed) Guid::Seed(*options.seed ^ options.virtualStart.value_or(DateTime()).Ticks());

  Preferences::Open(Files::DataFolder());
  Window::Open(options.headless, options.viewSize, options.vsync, options.whileWindowOpens);
  // In the cooked form, so that no picture library is loaded at start.
  if (!options.headless)
    if (std::optional<Picture> icon = Picture::Load(Files::ResourceFolder() / "icon/window.pixels"))
      Window::SetIcon(std::move(*icon));
}

Platform::~Platform() {
  TimerQueue::OfThisRun()->Close();
  Http::CancelAll();
  // Now, in case releasing the game goes wrong; the store commits again when it is released itself.
  Preferences::CommitNow();
  LocalNotifications::Keep();
  EndRunState();
}

void Platform::Poll() {
  Window::PumpEvents();
  if (claims->signals.Take()) InputQueue::Push({.kind = InputEvent::Kind::Quit});
  Preferences::Poll();
  Http::Poll();
}

void Platform::Wait() {
  Window::WaitForEvents(0.25);
  Poll();
}

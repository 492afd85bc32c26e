/*
 * Runs the game frame by frame for a script. Waits and input events come down to Frames, which
 * steps the run and then throws if an unannounced error was logged. The log listener fills the
 * list of errors under a mutex, and FailOnErrors empties it. Quit ends the run but keeps the
 * options, from which Restart boots the next one.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>
#include <csignal>

#include "drive/script.h"
#include "engine/core/application.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"

Driver::Driver(PlatformOptions given, std::string scene, bool windowed)
    : options(std::move(given)), scene(std::move(scene)) {
  options.headless = !windowed;
  // The temporary folder belongs to the driver and not to the run, so a restarted game finds the
  // data it saved.
  if (options.dataFolder.empty()) options.dataFolder = temporaryData.emplace().Path();
  Log::SetListener([this](LogLevel level, std::string_view line) {
    std::lock_guard lock(errorsMutex);
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // The destructor does not run when a constructor throws, so the listener, which holds this
  // object, has to be taken off here.
  try {
    Boot();
  } catch (...) {
    Log::SetListener(nullptr);
    throw;
  }
}

Driver::~Driver() {
  // The run ends first, while the listener can still take what it logs on closing.
  run.reset();
  Log::SetListener(nullptr);
}

// The first frame loads the scene, so a script's first line already has something to look at.
void Driver::Boot() {
  run.emplace(options, scene);
  run->Step(kFrameSeconds);
}

void Driver::Frames(int count) {
  constexpr double kLongestReply = 5;
  for (int i = 0; i < count; ++i) {
    if (HasQuit()) throw LineFailure("expected a running game, found that it has quit");
    Http::WaitForReplies(kLongestReply);
    if (beforeFrame) beforeFrame();
    run->Step(kFrameSeconds);
    if (afterFrame) afterFrame();
    ++framesRun;
    if (framesRun == killAt) std::raise(SIGKILL);
    FailOnErrors();
    // The line that made the game quit has done its work; only a later one is at fault.
    if (HasQuit()) return;
  }
}

// Rounds to whole frames: 0.1 seconds are 6 frames, and less than half a frame is none.
void Driver::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
  // The test comes before the first frame and again after the last, so one second means up to 60
  // frames and 61 tests.
  for (auto left = std::lround(seconds / kFrameSeconds); !done(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

void Driver::Send(InputEvent event) {
  InputQueue::Push(std::move(event));
  Frames();
}

bool Driver::HasQuit() const { return Application::IsQuitting(); }

void Driver::Quit() {
  if (!run) return;
  // The next run starts at the virtual time at which this one ended.
  options.virtualStart = Clock::Now();
  run.reset();
}

void Driver::KeepSetting(const std::string& key, const std::string& value) {
  options.settings.emplace_back(key, value);
  Settings::Set(key, value);
}

void Driver::Restart() {
  Quit();
  // A real second start would not draw the same numbers and GUIDs again.
  options.seed = Seed() + 1;
  Boot();
}

void Driver::FailOnErrors() {
  std::lock_guard lock(errorsMutex);
  // The list is emptied before anything is thrown, so an error fails one line of the script and
  // not the next as well.
  for (const std::string& line : std::exchange(errors, {})) {
    const auto announces = [&](const std::string& text) { return line.find(text) != std::string::npos; };
    if (std::ranges::none_of(allowedErrors, announces))
      throw LineFailure("expected no error, found: " + line);
  }
}

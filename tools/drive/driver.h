#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "app/game_run.h"
#include "engine/core/geometry.h"
#include "platform/files.h"
#include "platform/input_event.h"

class DevServer;

// The real game without a display, on virtual time, for a script to play.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // A windowed driver draws every frame into a real window, as the game does.
  Driver(PlatformOptions options, std::string scene, bool windowed = false);
  ~Driver();

  // Each throws LineFailure as soon as an error is logged that the script did not announce.
  void Frames(int count = 1);
  void Wait(double seconds);
  // Gives up after that many seconds.
  bool WaitUntil(const std::function<bool()>& done, double seconds = 60);
  // Queues the event and runs a frame.
  void Send(InputEvent event);

  // Runs the quit steps and closes the data folder.
  void Quit();
  void Restart();
  bool IsOpen() const { return run.has_value(); }
  // The game itself has asked to quit, and runs no more frames.
  bool HasQuit() const;
  int64_t FramesRun() const { return framesRun; }
  uint64_t Seed() const { return options.seed.value_or(0); }

  // Ends the process with SIGKILL as that frame ends, as a crash there would.
  void KillAtFrame(int64_t frame) { killAt = frame; }

  // Holds from now on, also after a restart.
  void KeepSetting(const std::string& key, const std::string& value);

  void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
  void FailOnErrors();

  // Called on each side of every frame, so that a benchmark can tell the frame's work from the script's.
  std::function<void()> beforeFrame, afterFrame;

  // The script's line being carried out, as "folder/file.play:12 words", for a benchmark to name its frames
  // by.
  std::string line;
  // Where the script's finger last was, in view pixels from the bottom left.
  Vec2 finger{0};
  // Empty until the script asks for one.
  std::shared_ptr<DevServer> server;

 private:
  void Boot();

  std::optional<TemporaryFolder> temporaryData;
  PlatformOptions options;
  std::string scene;
  int64_t framesRun = 0;
  std::optional<int64_t> killAt;
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  std::vector<std::string> allowedErrors;
  std::optional<GameRun> run;
};

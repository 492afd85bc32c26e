#pragma once

#include <string>

#include "engine/core/engine.h"
#include "platform/platform.h"

// One run of the game, from start to quit: the platform, the engine on it, and the first scene.
class GameRun {
 public:
  // An empty name starts the game proper. Throws StartError.
  GameRun(const PlatformOptions& options, const std::string& scene);

  // One frame of that length.
  void Step(double seconds);
  // Frames in real time until something asks to quit.
  void Play();

 private:
  Platform platform;
  Engine engine;
};

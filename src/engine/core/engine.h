#pragma once

#include <string>

// The frame loop's body, and the lifetime of everything in the scenes. One at a time; it needs no Platform,
// and without one runs on the platform's in-memory defaults.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  // Runs the quit steps, commits the preferences, then takes every scene down.
  ~Engine();

  // Before the engine is made, as the window opens: starts reading the scene (empty: the first in order) with
  // its list, the atlas's index and the libraries of its first frames on other threads, for the engine to
  // find ready.
  static void ReadAhead(std::string scene);

  // Takes in the queued input and, unless paused, runs one frame of that many real seconds.
  void Frame(double seconds);

 private:
  void TakeInput();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Leave();
  void FinishFrame();
};

#pragma once

// The frame loop's body, and the lifetime of everything in the scenes. One at a time; it needs no Platform,
// and without one runs on the platform's in-memory defaults.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  // Runs the quit steps, commits the preferences, then takes every scene down.
  ~Engine();

  // Takes in the queued input and, unless paused, runs one frame of that many real seconds.
  void Frame(double seconds);

 private:
  void TakeInput();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Leave();
  void FinishFrame();
};

#pragma once

#include "engine/core/event.h"

// The running program, as game code sees it.
class Application {
 public:
  // Asks to quit after this frame; the quit steps still run.
  static void Quit();
  static bool IsQuitting();
  static bool IsPaused();
  static bool HasFocus();

  // Raised after the components' pause, focus-loss and quit steps and before the preferences are committed:
  // the last chance to put state into the store.
  static Event<>& OnLeaving();

  // 0 leaves the pace to the display.
  static void SetFrameRateCap(int framesPerSecond);
  static int FrameRateCap();

 private:
  friend class Engine;

  bool quitting = false;
  bool paused = false;
  bool focused = true;
  int frameRateCap = 0;
  Event<> onLeaving;
};

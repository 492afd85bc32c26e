#pragma once

#include <bitset>
#include <optional>
#include <utility>

#include "engine/input/input.h"

// Folds the platform's events into what Input reports and what the EventSystem dispatches. Only the frame
// loop changes it.
class InputState {
 public:
  // One for each key, then one for each mouse button.
  using Slots = std::bitset<static_cast<size_t>(Key::Count) + 3>;
  struct Changes {
    Slots pressed, released;
  };

  static size_t SlotOf(Key key) { return static_cast<size_t>(key); }
  static size_t SlotOf(MouseButton button) { return SlotOf(Key::Count) + static_cast<size_t>(button); }

  // Forgets what the previous frame saw.
  void BeginFrame();
  void Take(const InputEvent& event);
  void BeginFixedStep() { inStep = std::exchange(sinceStep, {}); }
  void EndFixedStep() { inStep.reset(); }

  const Changes& Recent() const { return inStep ? *inStep : inFrame; }

  Slots held;
  std::vector<Touch> touches;
  Vec2 mousePosition{0};
  float wheel = 0;
  std::vector<Keystroke> keystrokes;
  // In order, with each finger's run of moves folded into one. Blur stands for "everything was let go".
  std::vector<InputEvent> pointerEvents;

 private:
  void SetHeld(size_t slot, bool down);
  void TakePointer(const InputEvent& event);
  void TakeTouch(const InputEvent& event);
  void EndTouch(size_t index, TouchPhase phase);
  void Type(Key key, std::string text);
  void ReleaseEverything();

  Changes inFrame, sinceStep;
  std::optional<Changes> inStep;
  // For each touch, the end that came in the frame of its beginning and so waits for the next.
  std::vector<std::optional<TouchPhase>> lateEnds;
};

#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

class TextView;

// How one line is said.
struct SayOptions {
  bool clearPrevious = true;
  bool waitForInput = true;
  bool fadeWhenDone = true;
  bool stopVoiceover = true;
  bool waitForVO = false;
  SoundClip voiceOverClip;
};

// Types a line out glyph by glyph. Its own tags are {pause 0.5}, {speed 10} up to a plain {speed}, and {tap}.
// A tap while it types shows the rest, as far as the next {tap}.
class Writer : public Component {
 public:
  static void Describe(Type<Writer>& type);

  // A line still being written is dropped, and never completes.
  void Write(std::string_view line, const SayOptions& options, Action onComplete);
  void Tap();
  // Stops and clears, without completing.
  void Reset();

  // From Write until the line is complete, which includes the wait for its tap.
  bool IsWriting() const { return writing; }
  bool IsWaitingForInput() const { return waitingForInput; }
  // Counts the lines begun.
  int LineNumber() const { return lineNumber; }

  void OnDisable() override { Reset(); }

  Event<> onReset;
  // Glyphs a second.
  float writingSpeed = 45;
  // Seconds after a mark that ends a sentence or a clause.
  float punctuationPause = 0.18f;

 private:
  struct Cue;

  Routine TypeOut(std::vector<Cue> cues, int from, SayOptions options, Action onComplete);
  Routine Pause(float seconds);
  Routine WaitForTap();

  Handle<TextView> targetText;
  RoutineHandle typing;
  // Frame time that has passed but has not been spent on glyphs yet.
  float spareSeconds = 0;
  int lineNumber = 0;
  bool writing = false;
  bool waitingForInput = false;
  bool hurried = false;
};

// Passes the taps on a dialog to its writer.
class DialogInput : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;
};

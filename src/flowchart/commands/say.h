#pragma once

#include "flowchart/character.h"
#include "flowchart/command.h"
#include "flowchart/dialogs/say_dialog.h"
#include "flowchart/script/script_text.h"

// Has a character say a line, and goes on when the player has read it.
class Say : public Command {
 public:
  static void Describe(Type<Say>& type);

  // The parts of `- Zuki (wave, happy): ...`, before any field is read. Each is false for a word that it does
  // not know. Here the speaker is a character and a direction is one of its portraits.
  virtual bool ReadSpeaker(const std::string& name, Reader& reader);
  virtual bool ReadDirection(const std::string& direction);
  // The line is a question: it stays up, and the menu follows without a tap.
  void LeadIntoMenu() { waitForClick = fadeWhenDone = false; }

  void OnEnter() override;
  void OnStopExecuting() override { line.Cancel(); }
  void OnReset() override { executionCount = 0; }
  std::string GetSummary() const override;

 protected:
  // The character's own dialog becomes the active one, or this command's if it has one.
  void ChooseActiveSayDialog() const;
  // Says the finished text with this command's settings and then continues. Stopping the block cuts it short.
  void SayOn(SayDialog& dialog, const std::string& text);

  ScriptText storyText;
  Handle<Character> character;
  Sprite portrait;
  SoundClip voiceOverClip;
  bool showAlways = true;
  int showCount = 1;
  bool extendPrevious = false;
  bool fadeWhenDone = true;
  bool waitForClick = true;
  bool stopVoiceover = true;
  bool waitForVO = false;
  Handle<SayDialog> setSayDialog;
  int executionCount = 0;

 private:
  SpokenLine line;
};

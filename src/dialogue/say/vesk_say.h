#pragma once

#include "flowchart/commands/say.h"

// The island's say command. It speaks in the registry's window for its character, picks one of the line's
// variants, and fills in texts and variables.
class VeskSay : public Say {
 public:
  static constexpr std::string_view kVariantMarker = "{-}";

  virtual void NewComponent(const std::string& text, Character* speaker);

  void OnEnter() override;
  CommandInfo Info() const override { return {"", "Say (Vesk)", "Writes text in a dialog box."}; }
  std::string GetSummary() const override;

  // A text that starts with the marker has a variant for each line that does. One is drawn, and keeps its
  // line break.
  virtual std::string StoryTextMatch(const std::string& displayText) const;

 protected:
  // True when the line has been shown often enough.
  virtual bool ValidateShowAlways() const { return !showAlways && executionCount >= showCount; }
  virtual void UpdateExecCount() { ++executionCount; }
  virtual void SetActiveSayDialog() { ChooseActiveSayDialog(); }
  virtual void SetLocalSayDialog();
  virtual void ConfigureSayDialog();
  virtual void DoSay() { DoDialogSay(FinalText()); }
  virtual std::string HandleTextTags(const std::string& displayText) const;
  virtual std::string HandleVariables(const std::string& displayText) const;
  virtual void DoDialogSay(const std::string& subbedText) { SayOn(*sayDialog, subbedText); }

  std::string SummaryPrefix() const;
  std::string QuotedText() const;

  Handle<SayDialog> sayDialog;
  Handle<Flowchart> flowchart;

 private:
  std::string FinalText() const { return HandleVariables(HandleTextTags(StoryTextMatch(storyText))); }
};

/*
 * Turns a script's line into speech in a dialog. Reading settles the speaker and then the
 * portrait; entering counts the showing, picks and dresses the dialog, and gives it the text along
 * with a continuation. The block then waits until the dialog calls that back, while the paths that
 * say nothing continue directly.
 */
#include "flowchart/commands/say.h"

#include "engine/data/describe.h"
#include "flowchart/dialogs/custom_tag.h"
#include "flowchart/flowchart.h"

REGISTER_TYPE(Say);

void Say::Describe(Type<Say>& type) {
  type.Field("storyText", &Say::storyText).Shorthand("storyText").Field("character", &Say::character);
  type.Field("portrait", &Say::portrait).Field("voiceOverClip", &Say::voiceOverClip);
  type.Field("showAlways", &Say::showAlways).Field("showCount", &Say::showCount);
  type.Field("extendPrevious", &Say::extendPrevious).Field("fadeWhenDone", &Say::fadeWhenDone);
  type.Field("waitForClick", &Say::waitForClick).Field("stopVoiceover", &Say::stopVoiceover);
  type.Field("waitForVO", &Say::waitForVO).Field("setSayDialog", &Say::setSayDialog);
}

bool Say::ReadSpeaker(const std::string& name, Reader& reader) {
  character = Character::Find(name, reader.node);
  return static_cast<bool>(character);
}

bool Say::ReadDirection(const std::string& direction) {
  // The speaker has to be read first, as portraits belong to the character. Each direction
  // replaces the one before, so `(wave, happy)` leaves happy.
  if (character) portrait = character->GetPortrait(direction);
  return static_cast<bool>(portrait);
}

void Say::OnEnter() {
  // With `showAlways` off and a `showCount` of 1, the first entry compares 0 with 1 and speaks;
  // the second compares 1 with 1 and is skipped until OnReset.
  if (!showAlways && executionCount >= showCount) return Continue();
  ++executionCount;
  ChooseActiveSayDialog();
  SayDialog* dialog = SayDialog::For(character.Get());
  if (!dialog) return Continue();
  dialog->SetActive(true);
  dialog->SetCharacter(character.Get());
  dialog->SetCharacterImage(portrait);
  // Tags are replaced first, so variables named in a tag's replacement text are filled in as well.
  SayOn(*dialog, GetFlowchart().SubstituteVariables(CustomTag::ReplaceAll(storyText)));
}

void Say::ChooseActiveSayDialog() const {
  if (character && character->GetSayDialog()) SayDialog::SetActiveSayDialog(character->GetSayDialog());
  // Set second, so this command's dialog wins over the character's. With neither, the active one
  // stays.
  if (setSayDialog) SayDialog::SetActiveSayDialog(setSayDialog.Get());
}

void Say::SayOn(SayDialog& dialog, const std::string& text) {
  const SayOptions options{.clearPrevious = !extendPrevious,
                           .waitForInput = waitForClick,
                           .fadeWhenDone = fadeWhenDone,
                           .stopVoiceover = stopVoiceover,
                           .waitForVO = waitForVO,
                           .voiceOverClip = voiceOverClip};
  // The line is kept so that stopping the block can cancel it.
  line = dialog.Say(text, options, Continuation());
}

std::string Say::GetSummary() const {
  const std::string speaker = character ? character->NameText() + ": " : "";
  return (extendPrevious ? "EXTEND: " : speaker) + "\"" + storyText + "\"";
}

/*
 * Speaks one line in a fixed order: it checks the show limit, counts the run, chooses the window,
 * sets up the speaker, portrait and pacing, and then speaks. The text goes through the choice of a
 * variant, then the custom tags, then the variables. These steps are virtual, so a derived command
 * can replace one and keep the order.
 */
#include "dialogue/say/vesk_say.h"

#include "dialogue/say/dialog_pacing_configurator.h"
#include "engine/data/describe.h"
#include "flowchart/dialogs/custom_tag.h"
#include "flowchart/flowchart.h"
#include "narrative/registry/narrative_assets.h"
#include "platform/random.h"
#include "platform/text_tools.h"
#include "services/localisation/substitute_text.h"

REGISTER_TYPE(VeskSay);

void VeskSay::NewComponent(const std::string& text, Character* speaker) {
  storyText = text;
  character = speaker;
}

void VeskSay::OnEnter() {
  // Checked before the count goes up. With showAlways off and a showCount of 2, the line passes at
  // counts 0 and 1 and is skipped from 2 on.
  if (ValidateShowAlways()) return Continue();
  UpdateExecCount();
  SetActiveSayDialog();
  SetLocalSayDialog();
  // A line that finds no window is skipped, but it has already been counted.
  if (!sayDialog) return Continue();
  // HandleVariables reads this field, so it has to be set before ConfigureSayDialog asks for the
  // final text.
  flowchart = GetFlowchart();
  ConfigureSayDialog();
  DoSay();
}

void VeskSay::SetLocalSayDialog() {
  sayDialog = NarrativeAssets::GetSayDialogue(SayDialog::NameFor(character.Get()));
}

void VeskSay::ConfigureSayDialog() {
  sayDialog->SetActive(true);
  sayDialog->SetCharacter(character.Get());
  sayDialog->SetCharacterImage(portrait);
  if (auto* pacing = sayDialog->GetNode().Get<DialogPacingConfigurator>())
    pacing->ConfigurePacing(FinalText());
}

std::string VeskSay::StoryTextMatch(const std::string& displayText) const {
  if (!displayText.starts_with(kVariantMarker)) return displayText;
  // The line break is part of the separator, so a marker in the middle of a line splits nothing.
  // "{-}Hi\n{-}Bye" loses its first marker and splits into "Hi" and "Bye"; the pick then gets its
  // break back.
  const std::string separator = "\n" + std::string(kVariantMarker);
  const auto variants = TextTools::Split(displayText.substr(kVariantMarker.size()), separator);
  return Random::Pick(variants) + "\n";
}

std::string VeskSay::HandleTextTags(const std::string& displayText) const {
  return CustomTag::ReplaceAll(displayText);
}

std::string VeskSay::HandleVariables(const std::string& displayText) const {
  return SubstituteText::SubstituteVariables(displayText, flowchart.Get());
}

std::string VeskSay::GetSummary() const {
  return SummaryPrefix() + (storyText.starts_with(kVariantMarker) ? " Random say" : QuotedText());
}

std::string VeskSay::SummaryPrefix() const {
  if (extendPrevious) return "EXTEND: ";
  return character ? character->NameText() + ": " : "";
}

std::string VeskSay::QuotedText() const {
  // Asks for the flowchart directly, because the field is filled only in OnEnter and a summary can
  // be wanted before that.
  return "\"" + SubstituteText::SubstituteVariables(storyText, &GetFlowchart()) + "\"";
}

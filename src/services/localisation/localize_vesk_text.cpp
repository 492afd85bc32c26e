/*
 * Supplies the two steps that LocalisedText leaves open: font, material and words in SetText, and
 * the side in UpdateAlignment.
 */
#include "services/localisation/localize_vesk_text.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(LocalizeVeskUIText);
REGISTER_TYPE(LocalizeVeskWorldText);
REGISTER_TYPE(LocalizeVeskMeshText);

void LocalizeVeskText::Describe(Type<LocalizeVeskText>& type) {
  type.Base<LocalisedText>().Field("MaterialId", &LocalizeVeskText::MaterialId);
}

bool LocalizeVeskText::IsOppositeDirection(TextAlign alignment, TextDirection direction) {
  return direction == TextDirection::RightToLeft ? IsAlignmentLeft(alignment) : IsAlignmentRight(alignment);
}

void LocalizeVeskText::SetText(TextView& text, const std::string& value) {
  // Taken once, before ApplyFont replaces the style. With materials {4, 7}, style 1 becomes 7;
  // reading it again would take 7 as the index and fall to the first material.
  if (MaterialId == kUnset) MaterialId = text.Style();
  Localisation::ApplyFont(text, MaterialId);
  text.SetText(value);
}

void LocalizeVeskText::UpdateAlignment(TextView& text, TextDirection direction) {
  // Alignments other than Left and Right are never opposite, so they stay.
  if (!IsOppositeDirection(text.Align(), direction)) return;
  text.SetAlign(IsAlignmentLeft(text.Align()) ? TextAlign::Right : TextAlign::Left);
}

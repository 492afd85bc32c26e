/*
 * Applies the selected language's font and material to a label, on enabling or when SetFont is
 * called, and leaves its words alone.
 */
#include "services/localisation/localize_vesk_text_font.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(LocalizeVeskTextFont);

void LocalizeVeskTextFont::Describe(Type<LocalizeVeskTextFont>& type) {
  type.Field("text", &LocalizeVeskTextFont::text).Field("MaterialId", &LocalizeVeskTextFont::MaterialId);
  type.Operation("SetFont", &LocalizeVeskTextFont::SetFont);
}

void LocalizeVeskTextFont::SetFont() {
  // The label found is kept for later calls. Without one nothing happens.
  if (!text) text = GetNode().Get<Label>();
  if (text) Localisation::ApplyFont(*text, MaterialId);
}

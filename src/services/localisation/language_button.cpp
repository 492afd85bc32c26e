/*
 * Tapping only passes the language to Localisation. The colour follows from the changed event,
 * which redraws the button that lost the selection as well as the one that gained it.
 */
#include "services/localisation/language_button.h"

#include "engine/data/describe.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(LanguageButton);

void LanguageButton::Describe(Type<LanguageButton>& type) {
  type.Field("language", &LanguageButton::language).Names("language").Shorthand("language");
  type.Field("flag", &LanguageButton::flag);
  type.Field("notActive", &LanguageButton::notActive).Field("isActive", &LanguageButton::isActive);
  type.Operation("OnTap", &LanguageButton::OnTap);
}

void LanguageButton::OnTap() { Localisation::Select(language); }

void LanguageButton::DrawLanguage() {
  if (!flag) flag = GetNode().Get<Image>();
  // An unknown code gives an empty optional, which equals no index, so that button shows
  // notActive.
  const bool selected = Localisation::IndexOf(language) == Localisation::SelectedIndex();
  if (flag) flag->SetColor(selected ? isActive : notActive);
}

void LanguageButton::OnFirstFrame() {
  Localisation::Changed().Add(this, &LanguageButton::OnLocalize);
  // Catches a selection made before the subscription above.
  DrawLanguage();
}

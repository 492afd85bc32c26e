/*
 * Looks up the key's text and hands it to SetText and UpdateAlignment, which derived classes
 * supply. This happens on enabling, on a new key and on a language change.
 */
#include "services/localisation/localised_text.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "services/localisation/languages.h"
#include "services/localisation/localisation.h"

void LocalisedText::Describe(Type<LocalisedText>& type) {
  type.Field("key", &LocalisedText::key).Names("text key").Shorthand("key");
  type.Field("parameters", &LocalisedText::parameters).Field("keepAlignment", &LocalisedText::keepAlignment);
  type.Operation("SetKey", &LocalisedText::SetKey);
  type.Check([](LocalisedText& text, Checker& check) {
    if (!text.GetNode().Get<TextView>())
      check.Problem("a localised text needs a Label or WorldText on its node");
  });
}

void LocalisedText::SetKey(std::string value) {
  key = std::move(value);
  OnLocalize();
}

void LocalisedText::OnLocalize() {
  TextView* view = GetNode().Get<TextView>();
  if (!view) return;
  // With an empty key the view's own words go through SetText, so a derived class can still apply
  // its font.
  SetText(*view, key.empty() ? view->Text() : Localisation::Text(key, parameters));
  if (!keepAlignment) UpdateAlignment(*view, Localisation::Selected().direction);
}

void LocalisedText::OnEnable() {
  Localisation::Changed().Add(this, &LocalisedText::OnLocalize);
  // Changes made while it was disabled went unheard, so the text is refreshed here.
  OnLocalize();
}

void LocalisedText::OnDisable() { Localisation::Changed().Remove(this, &LocalisedText::OnLocalize); }

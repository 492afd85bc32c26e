/*
 * Two components that put a sprite on an image: one picks it by the selected language on the first
 * frame, the other waits and shows a fixed one.
 */
#include "services/localisation/language_pictures.h"

#include "engine/data/describe.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(ImageByLanguage);
REGISTER_TYPE(LocalizedTittle);

void ImageByLanguage::Describe(Type<ImageByLanguage>& type) {
  type.Field("sprites", &ImageByLanguage::sprites).Field("uiImage", &ImageByLanguage::uiImage);
}

void ImageByLanguage::OnFirstFrame() {
  // With three sprites, language 4 shows sprites[1]. The empty check also prevents a remainder by
  // zero.
  if (!sprites.empty()) uiImage->SetSprite(sprites[Localisation::SelectedIndex() % sprites.size()]);
}

void LocalizedTittle::Describe(Type<LocalizedTittle>& type) {
  type.Field("picture", &LocalizedTittle::picture).Field("Tittles", &LocalizedTittle::Tittles);
}

void LocalizedTittle::OnFirstFrame() { After(1, {this, &LocalizedTittle::Show}); }

void LocalizedTittle::Show() {
  picture->SetSprite(Tittles.empty() ? Sprite() : Tittles[0]);
  // Without a sprite the image is switched off.
  if (!picture->GetSprite()) picture->SetEnabled(false);
}

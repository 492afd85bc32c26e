/*
 * Puts one promoted game on screen as a banner, an icon, a name or an install button. SetGame
 * stores the game and Refresh passes it to the subclass's Show; waking and relinking a widget go
 * through Refresh too, so game and widget may be set in either order. A holder's Show calls
 * SetGame on the views linked to it, and each of those keeps its own copy.
 */
#include "services/crosspromotion/game_views.h"

#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop.h"
#include "services/crosspromotion/promo_pictures.h"

REGISTER_TYPE(VeskCrossGameBanner);
REGISTER_TYPE(VeskCrossGameIcon);
REGISTER_TYPE(VeskCrossGameName);
REGISTER_TYPE(VeskCrossGameTMName);
REGISTER_TYPE(VeskCrossInstallButton);
REGISTER_TYPE(VeskCrossGameHolder);

void VeskCrossGameView::SetGame(std::optional<VeskGame> value) {
  _game = std::move(value);
  Refresh();
}

// Without a game nothing is drawn, so setting none leaves the previous game's picture or text in
// place.
void VeskCrossGameView::Refresh() {
  if (_game) Show(*_game);
}

void VeskCrossGamePicture::Describe(Type<VeskCrossGamePicture>& type) {
  type.Field("_image", &VeskCrossGamePicture::_image);
}

// The linked image wins; otherwise the one on this node is looked up anew at each call and not
// stored in _image.
Handle<Image> VeskCrossGamePicture::image() { return _image ? _image : GetNode().Get<Image>(); }

void VeskCrossGamePicture::SetImage(Handle<Image> value) {
  _image = value;
  Refresh();
}

void VeskCrossGamePicture::SetPicture(const std::string& path, bool isExternal) {
  PromoPictures::SetPicture(image(), path, isExternal);
}

void VeskCrossGameName::Describe(Type<VeskCrossGameName>& type) {
  type.Field("_text", &VeskCrossGameName::_text);
}

Handle<Label> VeskCrossGameName::text() { return _text ? _text : GetNode().Get<Label>(); }

void VeskCrossGameName::SetText(Handle<Label> value) {
  _text = value;
  Refresh();
}

void VeskCrossGameName::Show(const VeskGame& shown) { text()->SetText(shown.name); }

void VeskCrossInstallButton::Describe(Type<VeskCrossInstallButton>& type) {
  type.Field("_button", &VeskCrossInstallButton::_button);
  type.Operation("InstallGame", &VeskCrossInstallButton::InstallGame);
}

Handle<Button> VeskCrossInstallButton::button() { return _button ? _button : GetNode().Get<Button>(); }

void VeskCrossInstallButton::SetButton(Handle<Button> value) {
  _button = value;
  Refresh();
}

void VeskCrossInstallButton::InstallGame() {
  if (game()) Desktop::OpenUrl(game()->StoreLink());
}

void VeskCrossInstallButton::Show(const VeskGame&) {
  // Show runs again at each refresh, so the old handlers go first; otherwise one click would open
  // the store page several times.
  button()->onClick.Clear();
  button()->onClick.Add(this, &VeskCrossInstallButton::InstallGame);
}

void VeskCrossGameHolder::Describe(Type<VeskCrossGameHolder>& type) {
  type.Field("storeIcon", &VeskCrossGameHolder::storeIcon).Field("gameName", &VeskCrossGameHolder::gameName);
  type.Field("installButton", &VeskCrossGameHolder::installButton);
}

void VeskCrossGameHolder::Show(const VeskGame& shown) {
  if (storeIcon) storeIcon->SetGame(shown);
  if (gameName) gameName->SetGame(shown);
  if (installButton) installButton->SetGame(shown);
}

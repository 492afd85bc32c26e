#include "dialogue/menus/vesk_menu_dialog.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "narrative/registry/narrative_assets.h"

REGISTER_TYPE(VeskMenuDialog);

void VeskMenuDialog::Describe(Type<VeskMenuDialog>& type) {
  type.Base<MenuDialog>().Field("canvas", &VeskMenuDialog::canvas);
}

MenuDialog* VeskMenuDialog::Prepare(const Handle<MenuDialog>& own, const std::string& name) {
  if (own)
    ActiveMenuDialog() = own;
  else if (!name.empty())
    ActiveMenuDialog() = NarrativeAssets::GetMenuDialog(name);

  MenuDialog* dialog = GetMenuDialog();
  const auto* ours = dynamic_cast<VeskMenuDialog*>(dialog);
  ::Canvas* shownOn = ours ? ours->Canvas() : nullptr;
  // An overlay needs no camera, and one would put it beneath the say dialog.
  if (shownOn && !shownOn->IsOverlay()) shownOn->SetCamera(Camera::Main());
  return dialog;
}

// The dialog is stored inactive, so it may be asked before it has woken.
Canvas* VeskMenuDialog::Canvas() const { return canvas ? canvas.Get() : GetNode().Get<::Canvas>(); }

void VeskMenuDialog::OnWake() {
  MenuDialog::OnWake();
  canvas = Canvas();
}

/*
 * Passes a message and a picture to the share sheet and, when the sheet reports back, hides the
 * canvas group named for that share. The static methods have their common state in one ShareState:
 * the on/off switch, backed by the preferences, and the group waiting to be hidden.
 * SocialShareActions holds a message and picture and sends them by the same route each time its
 * operation is called.
 */
#include "services/sharing/social_share.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas_group.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

REGISTER_TYPE(SocialShareActions);

namespace {

struct ShareState {
  // Empty until the switch is first read or set; from then on the preference is not read again.
  std::optional<bool> socialShareEnabled;
  Handle<CanvasGroup> canvasToDisable;
};

}  // namespace

bool SocialShareState::socialShareEnabled() {
  std::optional<bool>& cached = RunState<ShareState>().socialShareEnabled;
  if (!cached) {
    // A missing key is written as 0, so sharing starts switched off. Just a stored 1 counts as on.
    if (!Preferences::HasKey(SOCIAL_SHARE_ENABLED_KEY)) Preferences::SetInt(SOCIAL_SHARE_ENABLED_KEY, 0);
    cached = Preferences::GetInt(SOCIAL_SHARE_ENABLED_KEY) == 1;
  }
  return *cached;
}

void SocialShareState::SetSocialShareEnabled(bool value) {
  // Cache and preference change together; with the preference alone, socialShareEnabled would go
  // on returning the cached value.
  RunState<ShareState>().socialShareEnabled = value;
  Preferences::SetInt(SOCIAL_SHARE_ENABLED_KEY, value ? 1 : 0);
}

void SocialShareState::ShareMedia(const std::string& message, const Picture& texture,
                                  Handle<CanvasGroup> toDisable, const Action& /*endCallback*/) {
  // Stored before the sheet is shown, as FinishedShare is told nothing but the result. A share
  // without a group stores an empty handle, so an earlier share's group is not hidden by mistake.
  RunState<ShareState>().canvasToDisable = toDisable;
  ShareSheet::Show(message, texture, FinishedShare);
}

void SocialShareState::FinishedShare(ShareSheet::Result) {
  // The group is hidden whatever the result was. It may have gone while the sheet was open, hence
  // the test.
  if (CanvasGroup* group = RunState<ShareState>().canvasToDisable.Get()) {
    group->alpha = 0;
    group->interactable = false;
  }
}

void SocialShareActions::Describe(Type<SocialShareActions>& type) {
  type.Field("ShareObjects", &SocialShareActions::ShareObjects);
  type.Field("DisableShareObjects", &SocialShareActions::DisableShareObjects);
  type.Operation("ShareMedia", &SocialShareActions::ShareMedia);
}

Handle<SocialShareActions> SocialShareActions::instance() { return RunState<Handle<SocialShareActions>>(); }

void SocialShareActions::OnWake() {
  if (!instance()) RunState<Handle<SocialShareActions>>() = this;
}

void SocialShareActions::TryShareMedia(std::string caption, std::string message, Picture texture) {
  captionHolder = std::move(caption);
  messageHolder = std::move(message);
  textureHolder = std::move(texture);
  ShareMedia();
}

void SocialShareActions::RUZScreenCallBack(const Picture&) {
  DisableShareObjects->SetActive(true);
  ShareObjects->SetActive(false);
}

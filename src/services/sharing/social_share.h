#pragma once

#include "engine/core/component.h"
#include "platform/picture.h"
#include "platform/share_sheet.h"

class CanvasGroup;

// The way to the phone's share sheet.
class SocialShareState {
 public:
  static constexpr std::string_view SOCIAL_SHARE_ENABLED_KEY = "SOCIAL_SHARE_ENABLED";

  static bool socialShareEnabled();
  static void SetSocialShareEnabled(bool value);

  // The group is hidden when the sheet closes. `endCallback` is never called.
  static void ShareMedia(const std::string& message, const Picture& texture,
                         Handle<CanvasGroup> toDisable = {}, const Action& endCallback = {});
  static void FinishedShare(ShareSheet::Result result);

  // One of the stock lines that go with a picture.
  static constexpr int kScreenMessages = 5;
  static std::string ScreenMessageKey(int index) { return "Share_Screen_" + std::to_string(index + 1); }
};

// Keeps the last share, so that a button can send it again.
class SocialShareActions : public Component {
 public:
  static void Describe(Type<SocialShareActions>& type);
  // The first that woke.
  static Handle<SocialShareActions> instance();

  void TryShareMedia(std::string caption, std::string message, Picture texture);
  void ShareMedia() { SocialShareState::ShareMedia(messageHolder, textureHolder); }
  void RUZScreenCallBack(const Picture& texture);

  void OnWake() override;

 private:
  Handle<Node> ShareObjects;
  Handle<Node> DisableShareObjects;
  std::string captionHolder;
  std::string messageHolder;
  Picture textureHolder;
};

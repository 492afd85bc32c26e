#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "services/popups/alert_popup.h"

class Image;

// Whoever waits for a notification to close by itself.
class IPopupHandler {
 public:
  virtual ~IPopupHandler() = default;
  virtual void OnPopupFinish() = 0;
};

enum class StoryAlertOpenMode { wait = 0, waitToAutoClose = 10, waitToCloseByUserInput = 20, close = 30 };

struct NotificationData {
  std::string localizedText;
  Sprite icon;
  float waitTime = 0;
  Handle<IPopupHandler> command;
  StoryAlertOpenMode openMode = StoryAlertOpenMode::wait;
};

// An alert with an icon, which can hold back its button for a while or finish without one.
class NotificationPopup : public AlertPopup {
 public:
  static void Describe(Type<NotificationPopup>& type);

  void Configure(const NotificationData& data);

 private:
  void ShowAcceptButton(bool shown);
  void Finish();

  Handle<Image> iconRenderer;
  Handle<IPopupHandler> callerCommand;
};

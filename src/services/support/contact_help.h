#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

class TextView;

// The support panel: shows the player's id and the game's version, and starts a mail to the address in the
// setting `support.address`.
class ContactHelp : public Component {
 public:
  static void Describe(Type<ContactHelp>& type);
  static std::string MyEscapeURL(std::string_view text);

  void SendEmail() const;

  void OnFirstFrame() override;

 private:
  std::string MailBody() const;

  Handle<TextView> userIDText;
  Handle<TextView> gameVersionText;
  std::string userID;
  std::string versionToShow;
};

/*
 * Collects the player's id and the game's version on the first frame, shows them, and puts them
 * into a support mail on request. SendEmail relies on OnFirstFrame having filled both, while the
 * device details are read afresh for each mail. The mail is handed over as a mailto link, to be
 * opened by whatever handles those.
 */
#include "services/support/contact_help.h"

#include <fmt/format.h>

#include "engine/data/describe.h"
#include "engine/data/text_asset.h"
#include "engine/text/text_view.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/number_text.h"
#include "platform/settings.h"
#include "platform/text_tools.h"
#include "services/analytics/user_id.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(ContactHelp);

void ContactHelp::Describe(Type<ContactHelp>& type) {
  type.Field("userIDText", &ContactHelp::userIDText).Field("gameVersionText", &ContactHelp::gameVersionText);
  type.Operation("SendEmail", &ContactHelp::SendEmail);
}

std::string ContactHelp::MyEscapeURL(std::string_view text) { return TextTools::UrlEscape(text); }

void ContactHelp::OnFirstFrame() {
  userID = UserIdOf(Device::Id());
  // Without the asset the version stays empty, and the mail's subject then ends after the colon.
  if (const auto* version = Resources::Load<TextAsset>("GameVersion")) versionToShow = version->text;
  // Either label may be left out of a panel; the values are still kept for the mail.
  if (userIDText) userIDText->SetText("ID: " + userID);
  if (gameVersionText) gameVersionText->SetText(versionToShow);
}

void ContactHelp::SendEmail() const {
  const std::string address = Settings::GetString("support.address");
  if (address.empty()) return;
  const std::string subject = Settings::GetString("product.name") + " - :" + versionToShow;
  // An unescaped & in the subject or body would start a new field of the link. The address is
  // inserted as it stands, so the setting must hold one that fits in a link.
  Desktop::OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(MailBody())));
}

std::string ContactHelp::MailBody() const {
  std::string body =
      "The next information will help the team understand your concerns, if you don't feel happy sharing any "
      "of this information you can delete it.\r\n\r\n";
  body += fmt::format("System: {} - {}\r\n", Device::Model(), Device::OperatingSystem());
  // The device's code, the detected one and the stored one stand side by side, so a difference
  // between them shows.
  body += fmt::format("Language: {}::{}::{}\r\n", Device::LanguageCode(), Localisation::DetectedCode(),
                      Localisation::StoredCode());
  // The level is a fraction: 0.5 becomes 50.
  body += fmt::format("Battery Level: {}\r\n", NumberText::Format(Device::BatteryLevel() * 100));
  body += fmt::format("Memory: {}\r\n", Device::MemoryMegabytes());
  body += fmt::format("ID: {}\r\n", userID);
  return body;
}

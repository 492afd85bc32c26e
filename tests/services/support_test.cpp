/*
 * Tests the support panel's mail, the buttons that open web pages, the sign-in to game services
 * and the scheduling of reminders. Device and product details come from Settings, which the tests
 * fill before they spawn anything that reads them. Results are read from lists kept by the
 * platform layer: addresses opened on the desktop and notifications waiting to be shown.
 */
#include "engine/ui/button.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/local_notifications.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text_tools.h"
#include "services/notifications/notification_manager.h"
#include "services/support/game_services_manager.h"
#include "support/engine_test.h"

namespace {

using SupportTest = EngineTest;

TEST_F(SupportTest, TheMailCarriesTheVersionAndTheDevice) {
  // The product name has spaces and an ampersand because these must be escaped in an address: a
  // bare & would end the subject early. The battery is given as a fraction, 0.57, and appears in
  // the mail as 57.
  for (const auto& [key, value] : FormFields{{"support.address", "help@island.example"},
                                             {"product.name", "Zuki & holm"},
                                             {"device.id", "ab-cd"},
                                             {"device.model", "Raft"},
                                             {"device.os", "Tide 2"},
                                             {"device.language", "es"},
                                             {"device.battery", "0.57"},
                                             {"device.memory", "2048"}})
    Settings::Set(key, value);
  Node& panel = Spawn("extends: Support/SupportPanel");
  Frames();
  panel.FindChild("Window/Write")->Get<Button>()->Click();

  ASSERT_EQ(Desktop::OpenedUrls().size(), 1);
  // Cut at the body, so that the subject can be compared in its escaped form and the body after
  // unescaping. Only the end of the body is compared, which leaves its opening words free to
  // change.
  const auto halves = TextTools::Split(Desktop::OpenedUrls()[0], "&body=");
  EXPECT_EQ(halves.at(0),
            "mailto:help@island.example?subject=Zuki%20%26%20holm%20-%20%3A" + Device::AppVersion());
  EXPECT_THAT(TextTools::UrlUnescape(halves.at(1)),
              testing::EndsWith("delete it.\r\n\r\nSystem: Raft - Tide 2\r\nLanguage: es::es::\r\n"
                                "Battery Level: 57\r\nMemory: 2048\r\nID: adcb\r\n"));
}

TEST_F(SupportTest, LinksOpenTheirPages) {
  Settings::Set("support.homePage", "https://home.example");
  Spawn("extends: Support/HomePageLink").Get<Button>()->Click();
  // The three handlers run in the order listed: the first stores an address, the second opens the
  // stored one, and the third opens the address it is given.
  Spawn(R"({GoToWeb: {}, GoToWebsite: {}, Button: {onClick: [
      {SetWebLink: "https://a.example"}, OpenWebPage, {Go_to_website: "https://b.example"}]}})")
      .Get<Button>()
      ->Click();
  EXPECT_THAT(Desktop::OpenedUrls(),
              testing::ElementsAre("https://home.example", "https://a.example", "https://b.example"));
}

TEST_F(SupportTest, AFailedSignInCanBeTriedAgain) {
  auto& services = *Spawn("GameServicesManager: {}").Get<GameServicesManager>();
  // The failure comes first, since the point is that it does not block the second InitServices.
  for (const bool succeeds : {false, true}) {
    Settings::Set("signIn.succeeds", succeeds ? "true" : "false");
    services.InitServices();
    EXPECT_EQ(GameServicesManager::isAuthenticated(), succeeds);
  }
}

TEST_F(SupportTest, RemindersAreRefusedWhenPastLockedOrSwitchedOff) {
  auto& manager = *Spawn("NotificationManager: {}").Get<NotificationManager>();
  // Each of the first three requests is refused for a reason of its own: a time in the past, the
  // lock, and reminders switched off.
  manager.CreateNotification(-1, "past", "");
  Preferences::SetInt("NOTIFLOCK", 1);
  manager.CreateNotification(60, "locked", "");
  // The lock is lifted again so that the next refusal can come only from the entry below.
  Preferences::SetInt("NOTIFLOCK", 0);
  Preferences::SetInt("NotifcationsRegistered", 0);
  manager.CreateNotification(60, "off", "");
  // With both entries gone reminders are accepted, so a missing entry counts as switched on.
  Preferences::DeleteAll();
  // An empty message is replaced by a stock one, and leaving out the sound gives the default. A
  // sound that is named, like "pop", gets its file ending added.
  manager.CreateNotification(1, "", "Shells");
  manager.CreateNotification(Clock::Now().AddDays(1), "Come back", "Zuki", "pop");

  // Held by reference, so the last check sees the list as it is after cancelling.
  const auto& scheduled = LocalNotifications::Scheduled();
  EXPECT_THAT(scheduled, testing::ElementsAre(
                             testing::FieldsAre("Shells", "ti tiri tiri ti ri... umh!",
                                                Clock::Now().AddSeconds(1), "buy_item.ogg", 1),
                             testing::FieldsAre("Zuki", "Come back", Clock::Now().AddDays(1), "pop.ogg", 1)));
  manager.CancelNotifications();
  EXPECT_TRUE(scheduled.empty());
}

}  // namespace

// The development server, and what the game hands to the desktop.

#include "devserver/dev_server.h"
#include "drive/driver.h"
#include "drive/vocabulary.h"
#include "platform/desktop.h"

namespace {

// What the game asks for as it starts needs a `restart` after this.
void Serve(Driver& driver, Words) {
  driver.server = std::make_shared<DevServer>();
  driver.KeepSetting("web.host", driver.server->Url());
}

DevServer& Server(Driver& driver) {
  if (!driver.server) throw LineFailure("expected a server, found none: say `serve` first");
  return *driver.server;
}

// From now on that path gets this text, whatever the fixture says.
void ServeText(Driver& driver, Words words) {
  Server(driver).Override(words[0], {words[1], 200, "application/json"});
}

Finding CountAsked(Driver& driver, Words words) {
  const std::string count = std::to_string(Server(driver).RequestsTo(words[0]).size());
  return {count == words[1], count + " times"};
}

Finding LastOpened(Driver&, Words words) {
  const std::vector<std::string>& opened = Desktop::OpenedUrls();
  if (opened.empty()) return {false, "nothing opened"};
  return {opened.back().ends_with(words[0]), opened.back()};
}

const DriveCommand kServe("serve", Serve);
const DriveCommand kServeText("serve PATH TEXT", ServeText);
const DriveCondition kAsked("asked PATH COUNT", CountAsked);
const DriveCondition kLastOpened("last-opened ENDING", LastOpened);

}  // namespace

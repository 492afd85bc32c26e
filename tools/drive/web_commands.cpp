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

Finding LastOpened(Driver&, Words words) {
  const std::vector<std::string>& opened = Desktop::OpenedUrls();
  if (opened.empty()) return {false, "nothing opened"};
  return {opened.back().ends_with(words[0]), opened.back()};
}

const DriveCommand kServe("serve", Serve);
const DriveCondition kLastOpened("last-opened ENDING", LastOpened);

}  // namespace

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/ui/text_field.h"

namespace {

// Types into the open code box, in place of what it held, and sends.
void SendCode(Driver& driver, Words words) {
  Finger::TapNode(driver, "Window/Code");
  World::FindByName("PasswordPopup(Clone)")->GetInChildren<TextField>()->SetText("");
  driver.Send({.kind = InputEvent::Kind::Text, .text = words[0]});
  Finger::TapNode(driver, "Window/Send");
}

const DriveCommand kSendCode("send-code TEXT", SendCode);

}  // namespace

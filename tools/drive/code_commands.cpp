/*
 * Gives scripts a command that enters a code through the game's own window, and a condition that
 * looks for a piece of text in a data file.
 */
#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/ui/text_field.h"
#include "platform/files.h"

namespace {

// Types into the open code box, in place of what it held, and sends.
void SendCode(Driver& driver, Words words) {
  Finger::TapNode(driver, "Window/Code");
  World::FindByName("PasswordPopup(Clone)")->GetInChildren<TextField>()->SetText("");
  driver.Send({.kind = InputEvent::Kind::Text, .text = words[0]});
  Finger::TapNode(driver, "Window/Send");
}

Finding DataFileHolds(Driver&, Words words) {
  const std::optional<std::string> text = Files::ReadData(words[0]);
  // A missing file fails the condition and is reported as such; otherwise the whole text of the
  // file is reported.
  return {text && text->find(words[1]) != std::string::npos, text.value_or("no such file")};
}

const DriveCondition kDataFile("data-file NAME TEXT", DataFileHolds);
const DriveCommand kSendCode("send-code TEXT", SendCode);

}  // namespace

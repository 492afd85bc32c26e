#pragma once

#include "flowchart/dialogs/say_dialog.h"

// Plays an exchange written one line to a speech, every part of which may be left out:
//
//   [character] [portrait] [stage position] [hide] [<<< | >>>]
//   [clear | noclear] [wait | nowait] [fade | nofade] [: text]
//
// A line that names nobody belongs to the speaker before it.
class ConversationManager {
 public:
  // Characters are looked for around `near` first.
  Routine DoConversation(std::string text, Handle<Node> near);
  // Cuts short the line being said.
  void Stop() { line.Cancel(); }

  SayOptions defaults;
  // After each line.
  float waitForSeconds = 0;

 private:
  SpokenLine line;
};

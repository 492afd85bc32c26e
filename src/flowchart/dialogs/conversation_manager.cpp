/*
 * Plays a written exchange as a coroutine, one line after another. The words before a line's first
 * colon steer the stage, the portrait and the options, and the rest is what gets said. The speaker
 * carries over from line to line, while options and stage directions start afresh. After a line
 * with text, the coroutine waits for the dialog's completion callback before it goes on.
 */
#include "flowchart/dialogs/conversation_manager.h"

#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "flowchart/character.h"
#include "flowchart/dialogs/stage.h"
#include "platform/log.h"
#include "platform/text_tools.h"

namespace {

struct Speech {
  Handle<Character> character;
  StageDirection direction;
  SayOptions options;
  std::string text;
};

bool ReadFlag(const std::string& word, const std::string& name, bool& flag) {
  if (word != name && word != "no" + name) return false;
  flag = word == name;
  return true;
}

// The order settles words with two meanings: a portrait of the current speaker wins over a stage
// place, and a place over a character's name. A character has to be named before its portrait,
// which is looked up on the speaker known so far.
void ReadWord(const std::string& word, Speech& speech, const Stage* stage, Node* near) {
  if (ReadFlag(word, "clear", speech.options.clearPrevious) ||
      ReadFlag(word, "wait", speech.options.waitForInput) ||
      ReadFlag(word, "fade", speech.options.fadeWhenDone))
    return;
  if (word == "hide")
    speech.direction.hide = true;
  else if (word == "<<<" || word == ">>>")
    speech.direction.facesLeft = word == "<<<";
  else if (speech.character && speech.character->GetPortrait(word))
    speech.direction.portrait = speech.character->GetPortrait(word);
  else if (stage && stage->HasPlace(word))
    speech.direction.place = word;
  else if (Character* character = Character::Find(word, near))
    speech.character = character;
  else
    Log::Warning("A conversation does not know the word \"{}\"", word);
}

void ReadSpeech(const std::string& line, Speech& speech, const Stage* stage, Node* near) {
  // Later colons stay in the text, so "Guard: Now: go" says "Now: go". Without a colon the whole
  // line is directions and nothing is said.
  const size_t colon = line.find(':');
  if (colon != std::string::npos) speech.text = TextTools::Trim(line.substr(colon + 1));
  for (const std::string& word : TextTools::Split(TextTools::Trim(line.substr(0, colon)), ' '))
    if (!word.empty()) ReadWord(word, speech, stage, near);
}

}  // namespace

Routine ConversationManager::DoConversation(std::string text, Handle<Node> near) {
  Handle<Character> speaker;
  for (const std::string& written : TextTools::Split(text, '\n')) {
    Stage* stage = World::Find<Stage>();
    Speech speech{.character = speaker, .options = defaults};
    ReadSpeech(written, speech, stage, near.Get());
    speaker = speech.character;
    if (stage && speaker) stage->Direct(*speaker, speech.direction);

    SayDialog* dialog = speech.text.empty() ? nullptr : SayDialog::For(speaker.Get());
    if (!dialog) continue;
    WorkNotes::Note("line", written);
    dialog->SetActive(true);
    dialog->SetCharacter(speaker.Get());
    // With a stage the portrait stands there, and the empty sprite hides the window's own image.
    dialog->SetCharacterImage(stage ? Sprite() : speech.direction.portrait);
    // Shared with the callback, which the writer may still hold when this coroutine is gone.
    const auto said = std::make_shared<bool>(false);
    line = dialog->Say(speech.text, speech.options, [said] { *said = true; });
    while (!*said) co_await NextFrame();
    if (waitForSeconds > 0) co_await Seconds(waitForSeconds);
  }
}

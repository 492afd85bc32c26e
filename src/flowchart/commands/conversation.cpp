/*
 * Plays an exchange in two steps: the text has its variables filled in, and then Play hands this
 * command's settings to the manager, waits for the exchange to end and lets the block go on.
 */
#include "flowchart/commands/conversation.h"

#include "engine/data/describe.h"
#include "flowchart/flowchart.h"

REGISTER_TYPE(Conversation);

void Conversation::Describe(Type<Conversation>& type) {
  type.Field("conversationText", &Conversation::conversationText).Shorthand("conversationText");
  type.Field("clearPrevious", &Conversation::clearPrevious)
      .Field("waitForInput", &Conversation::waitForInput);
  type.Field("waitForSeconds", &Conversation::waitForSeconds)
      .Field("fadeWhenDone", &Conversation::fadeWhenDone);
}

Routine Conversation::DoConversation() {
  return Play(GetFlowchart().SubstituteVariables(conversationText.Value()));
}

// The text is taken by value because the routine lives on after its caller has returned.
Routine Conversation::Play(std::string text) {
  // The settings are copied over on each run, before the wait, since the manager is a member and
  // keeps those of the last run.
  conversationManager.defaults = {.clearPrevious = clearPrevious.Value(),
                                  .waitForInput = waitForInput.Value(),
                                  .fadeWhenDone = fadeWhenDone.Value()};
  conversationManager.waitForSeconds = waitForSeconds.Value();
  co_await conversationManager.DoConversation(std::move(text), GetFlowchart().GetNode());
  Continue();
}

#pragma once

#include "flowchart/command.h"
#include "flowchart/dialogs/conversation_manager.h"
#include "flowchart/variables/variable_data.h"

// Plays a whole exchange that is written as one text. See ConversationManager for its form.
class Conversation : public Command {
 public:
  static void Describe(Type<Conversation>& type);

  void OnEnter() override { Start(DoConversation()); }
  void OnStopExecuting() override { conversationManager.Stop(); }
  std::string GetSummary() const override { return conversationText.GetDescription(); }

 protected:
  virtual Routine DoConversation();
  // Plays a finished text with this command's settings, and then continues.
  Routine Play(std::string text);

  StringData conversationText;
  BooleanData clearPrevious = true;
  BooleanData waitForInput = true;
  FloatData waitForSeconds = 0.0f;
  BooleanData fadeWhenDone = true;
  ConversationManager conversationManager;
};

/*
 * Holds two commands for spoken scenes. The first plays a whole conversation from one text, which
 * passes through the same substitution for the summary as for the play. The second looks a block
 * up by name and, if it is running, stops it and then resets the writer of the character's say
 * dialog. In each case that it handles, it lets its own block continue afterwards.
 */
#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "flowchart/character.h"
#include "flowchart/commands/conversation.h"
#include "flowchart/flowchart.h"
#include "narrative/registry/narrative_assets.h"
#include "services/localisation/substitute_text.h"

// A whole exchange written as one text, with the island's texts and variables filled in.
class VeskConversation : public Conversation {
 public:
  static void Describe(Type<VeskConversation>& type) {
    type.Base<Conversation>();
    type.Field("conversationsTexts", &VeskConversation::conversationsTexts).Shorthand("conversationsTexts");
  }

  CommandInfo Info() const override {
    return {"Quenlow", "Conversation",
            "Do multiple say and portrait commands in a single block of text. Format is: [character] "
            "[portrait] [stage position] [hide] [<<< | >>>] [clear | noclear] [wait | nowait] "
            "[fade | nofade] [: Story text]"};
  }
  std::string GetSummary() const override { return "\"" + FinalText() + "\""; }

 protected:
  Routine DoConversation() override { return Play(FinalText()); }

 private:
  // Filled in anew at each call, so the conversation uses the variables' values at the moment it
  // starts.
  std::string FinalText() const {
    return SubstituteText::SubstituteVariables(conversationsTexts, &GetFlowchart());
  }

  std::string conversationsTexts;
};

// Cuts short a block that may still be talking, and clears the window that a character speaks in.
class VeskStopBlockAndResetActiveDialog : public Command {
  using Self = VeskStopBlockAndResetActiveDialog;

 public:
  static void Describe(Type<Self>& type) {
    type.Field("flowchart", &Self::flowchart).Field("blockName", &Self::blockName).Shorthand("blockName");
    type.Field("character", &Self::character).Field("characterNames", &Self::characterNames);
    type.Check([](const Self& command, Checker& check) {
      // An empty name is allowed, since OnEnter then has nothing to stop. A name in another
      // flowchart is not checked here, only one in the command's own.
      if (!command.flowchart && !command.blockName.empty() &&
          !command.GetFlowchart().HasBlock(command.blockName))
        check.Problem(UnknownName("block", command.blockName, {}));
    });
  }

  void OnEnter() override {
    // This may be null. The block is stopped all the same, and only the reset is left out.
    SayDialog* dialog = NarrativeAssets::GetSayDialogue(SayDialog::NameFor(character.Get()));
    if (blockName.empty()) return Continue();
    // An unset flowchart means the command's own, which the field then keeps for later runs.
    if (!flowchart) flowchart = GetFlowchart();
    // If the block is unknown or idle the writer is left alone too, so a line from elsewhere in
    // that window goes on.
    if (Block* block = flowchart->FindBlock(blockName); block && block->IsExecuting()) {
      // The block stops first, so it is no longer running when its writer is reset.
      block->Stop();
      if (dialog) dialog->GetWriter().Reset();
    }
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow", "StopBlockAndSayDialogWriter", "Stops block and resets VeskSay writer"};
  }
  std::string GetSummary() const override { return blockName; }
  Color GetButtonColor() const override { return Color::FromBytes(253, 253, 150); }

 private:
  Handle<Flowchart> flowchart;
  std::string blockName;
  Handle<Character> character;
  std::vector<std::string> characterNames;
};

REGISTER_TYPE(VeskConversation);
REGISTER_TYPE(VeskStopBlockAndResetActiveDialog);

// How scripts steer the tutorial.

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "flowchart/command.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/log.h"

namespace Quenlow {

// Never holds its block up, even while it waits to act.
class DelayedTutorialCommand : public Command {
 public:
  static void Describe(Type<DelayedTutorialCommand>& type) {
    type.Field("delay", &DelayedTutorialCommand::delay);
  }

  void OnEnter() override {
    // The block goes on before the routine starts, so later commands must not count on Act having
    // run. With a delay of 2, Act runs two seconds later.
    Continue();
    Start(ActLater());
  }

 protected:
  static constexpr std::string_view kCategory = "Quenlow/Tutorial";
  virtual void Act() = 0;

 private:
  Routine ActLater() {
    if (delay != 0) co_await Seconds(delay);
    Act();
  }

  // In seconds. At zero, ActLater calls Act without waiting.
  float delay = 0;
};

// Goes to the step directly and not through TutorialManager::Trigger, so a trigger does not wait
// for another running step. The results are dropped: a step that cannot trigger or finish now
// stays as it is, and nothing tries again.
class SetTutorialBlockState : public DelayedTutorialCommand {
 public:
  enum class BlockState { Trigger, Finish };

  static void Describe(Type<SetTutorialBlockState>& type);
  CommandInfo Info() const override {
    return {kCategory, "Set Tutorial Block State", "Sets a tutorial block state (trigger, finish)"};
  }

 private:
  void Act() override {
    TutorialBlock* block = TutorialManager::FindBlock(key);
    if (block && state == BlockState::Trigger) block->Trigger();
    if (block && state == BlockState::Finish) block->Finish();
  }

  TutorialKeys key = TutorialKeys::None;
  BlockState state = BlockState::Trigger;
};
DESCRIBE_ENUM(SetTutorialBlockState::BlockState, Trigger, Finish);
REGISTER_TYPE(SetTutorialBlockState);

void SetTutorialBlockState::Describe(Type<SetTutorialBlockState>& type) {
  type.Base<DelayedTutorialCommand>();
  type.Field("key", &SetTutorialBlockState::key).Field("state", &SetTutorialBlockState::state);
}

// Calls one of the operations that a step's component describes.
class CallTutorialBlockFunction : public DelayedTutorialCommand {
 public:
  static void Describe(Type<CallTutorialBlockFunction>& type) {
    type.Base<DelayedTutorialCommand>().Field("blockType", &CallTutorialBlockFunction::blockType);
    type.Field("blockFunction", &CallTutorialBlockFunction::blockFunction);
  }

  CommandInfo Info() const override {
    return {kCategory, "Call Tutorial Function", "Calls a Tutorial Block function"};
  }
  std::string GetSummary() const override {
    return blockType.empty() ? Command::GetSummary() : ShortTypeName() + ": " + blockFunction;
  }

 private:
  // Cuts the name after its last dot or colon: "Game::Step" gives "Step". Without either,
  // find_last_of gives npos, which wraps to 0 when 1 is added, and the whole name is kept.
  std::string ShortTypeName() const { return blockType.substr(blockType.find_last_of(".:") + 1); }

  Component* FindTarget() const {
    const TypeInfo* wanted = Types::Find(ShortTypeName());
    // The inner loop climbs the base types, so a component derived from the wanted type matches
    // too, and the first match wins. If wanted is null nothing matches, since the loop stops at
    // null.
    for (Component* component : World::FindAll<Component>())
      for (const TypeInfo* type = component->FindType(); type; type = type->base)
        if (type == wanted) return component;
    return nullptr;
  }

  void Act() override {
    if (Component* target = FindTarget())
      CallOperation(*target, blockFunction);
    else
      Log::Error("There's no object in the scene of the type {}", blockType);
  }

  std::string blockType;
  std::string blockFunction;
};
REGISTER_TYPE(CallTutorialBlockFunction);

}  // namespace Quenlow

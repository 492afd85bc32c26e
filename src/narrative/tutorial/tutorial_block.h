#pragma once

#include <array>

#include "engine/core/event.h"
#include "narrative/tutorial/tutorial_keys.h"
#include "platform/guid.h"

namespace Quenlow {

// One step of the tutorial: not started, running or finished, as its two saved flags say.
class TutorialBlock {
 public:
  // One saved flag. Without a variable behind it, it reads false.
  struct State {
    static void Describe(Type<State>& type);

    // "Finished_6723"
    std::string SaveKey() const;
    ::Guid Guid() const;
    void Set(bool value) const;
    explicit operator bool() const;

    TutorialBlockStateType type = TutorialBlockStateType::Triggered;
    int id = 0;
    std::string guid;

   private:
    mutable std::string parsedFrom;
    mutable ::Guid parsed;
  };
  // What the save must define for a flag.
  struct FlagDefinition {
    std::string name;
    std::string description;
    ::Guid id;
    std::string collection = "Tutorial";
    std::string defaultValue = "False";
  };

  static void Describe(Type<TutorialBlock>& type);
  explicit TutorialBlock(int id = 0) : id(id) { ValidateKey(); }

  int Id() const { return id; }
  // Counted from 1.
  int Order() const { return order; }
  TutorialKeys Key() const { return key; }
  TutorialKeys BlockFinishedForTrigger() const { return blockFinishedForTrigger; }

  bool Triggered() const { return static_cast<bool>(triggeredState); }
  bool Finished() const { return static_cast<bool>(finishedState); }
  // These two run no listener.
  void SetTriggered(bool value) { triggeredState.Set(value); }
  void SetFinished(bool value) { finishedState.Set(value); }

  bool CanTrigger() const;
  bool CanFinish() const { return Triggered() && !Finished(); }
  // Unlike TutorialManager::Trigger, it does not wait for another step that is running.
  bool Trigger(const Action& callback = {});
  bool Finish(bool force = false);

  // Takes its place in the list, and gives the definitions of its flags.
  std::array<FlagDefinition, 2> Initialize(int blockIndex);
  // Brings the key and the flags in line with the id.
  void ValidateKey();

  std::string name;
  Event<> onTrigger;
  Event<> onFinish;
  State triggeredState;
  State finishedState;

 private:
  int id;
  int order = 0;
  TutorialKeys key = TutorialKeys::None;
  TutorialKeys blockFinishedForTrigger = TutorialKeys::None;
};

}  // namespace Quenlow

using Quenlow::TutorialBlock;

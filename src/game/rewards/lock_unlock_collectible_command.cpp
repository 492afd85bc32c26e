/*
 * A flowchart command that applies one configured change to the story collectibles and then lets
 * the script go on. Its two described fields say what to do and to which item. OnEnter hands the
 * item to one of three static calls, each of which has saved the list before it returns, so the
 * next command already sees the change.
 */
#include "engine/data/describe.h"
#include "flowchart/command.h"
#include "game/rewards/story_collectibles.h"

// Adds a story collectible to the stored list, takes it off, or ends its arc. The id alone tells which it is.
class LockUnlockCollectibleCommand : public Command {
 public:
  enum class Actions { Unlock, Lock, FinishArc };

  static void Describe(Type<LockUnlockCollectibleCommand>& type);

  CommandInfo Info() const override {
    return {
        "Quenlow/Zuki", "Set and Modify Story Collectible",
        "Sets the story collectible in the list, Story Arc Ended always starts as false, Finish Arc ignores "
        "the Story ended flag, lock deletes it from the list."};
  }

  void OnEnter() override {
    switch (actionToDo) {
      case Actions::Unlock:
        CollectiblesStoryItems::Unlock(collectible);
        break;
      case Actions::Lock:
        CollectiblesStoryItems::Lock(collectible);
        break;
      case Actions::FinishArc:
        CollectiblesStoryItems::FinishArc(collectible);
        break;
    }
    // Every case breaks to here, so the script moves on even when there was nothing to change,
    // such as locking an id that is not in the list.
    Continue();
  }

 private:
  Actions actionToDo = Actions::Unlock;
  CollectibleStoryItem collectible;
};

DESCRIBE_ENUM(LockUnlockCollectibleCommand::Actions, Unlock, Lock, FinishArc);
REGISTER_TYPE(LockUnlockCollectibleCommand);

void LockUnlockCollectibleCommand::Describe(Type<LockUnlockCollectibleCommand>& type) {
  type.Field("actionToDo", &LockUnlockCollectibleCommand::actionToDo);
  type.Field("collectible", &LockUnlockCollectibleCommand::collectible);
}

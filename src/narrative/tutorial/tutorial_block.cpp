/*
 * Runs one tutorial step through two booleans in the save, each found by the Guid its State holds
 * as text. Trigger raises the first flag, and Finish lowers it and raises the second; both write
 * flags before they run listeners. ValidateKey derives the key and the flags' types and ids from
 * the step's id, and must come before Initialize, which builds names from them.
 */
#include "narrative/tutorial/tutorial_block.h"

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "narrative/tutorial/tutorial_manager.h"

namespace Quenlow {

void TutorialBlock::State::Describe(Type<State>& type) {
  type.Field("type", &State::type).Field("id", &State::id).Field("guid", &State::guid).Shorthand("guid");
}

std::string TutorialBlock::State::SaveKey() const { return EnumName(type) + "_" + std::to_string(id); }

// Read every few frames while a step waits, so it is parsed once for each text it has had.
Guid TutorialBlock::State::Guid() const {
  if (parsedFrom != guid) {
    // Text that does not parse gives the default Guid and is remembered like valid text, so it is
    // not parsed again either.
    parsed = ::Guid::Parse(guid).value_or(::Guid());
    parsedFrom = guid;
  }
  return parsed;
}

void TutorialBlock::State::Set(bool value) const { SaveManager::SetPersistentVariable(Guid(), value); }

TutorialBlock::State::operator bool() const {
  return SaveManager::GetPersistentVariable<bool>(Guid(), false);
}

void TutorialBlock::Describe(Type<TutorialBlock>& type) {
  type.Field("id", &TutorialBlock::id).Field("order", &TutorialBlock::order);
  type.Field("name", &TutorialBlock::name).Field("key", &TutorialBlock::key);
  type.Field("blockFinishedForTrigger", &TutorialBlock::blockFinishedForTrigger);
  type.Field("triggeredState", &TutorialBlock::triggeredState)
      .Field("finishedState", &TutorialBlock::finishedState);
}

bool TutorialBlock::CanTrigger() const {
  if (Triggered() || Finished()) return false;
  // A prerequisite whose key has no step reads as unfinished, which keeps this step from
  // triggering.
  return blockFinishedForTrigger == TutorialKeys::None || TutorialManager::Finished(blockFinishedForTrigger);
}

bool TutorialBlock::Trigger(const Action& callback) {
  if (!CanTrigger()) return false;
  // Set before the callback, so that code run from it already sees the step as running.
  SetTriggered(true);
  callback();
  onTrigger.Raise();
  return true;
}

bool TutorialBlock::Finish(bool force) {
  if (!force && !CanFinish()) return false;
  // The flags change before the listeners run, so a step that has this one as its prerequisite can
  // trigger from onFinish. With force, a step that never ran raises onFinish too.
  SetTriggered(false);
  SetFinished(true);
  onFinish.Raise();
  return true;
}

std::array<TutorialBlock::FlagDefinition, 2> TutorialBlock::Initialize(int blockIndex) {
  order = blockIndex + 1;
  const auto define = [](const State& flag) {
    return FlagDefinition{flag.SaveKey(), EnumName(flag.type) + " " + std::to_string(flag.id), flag.Guid()};
  };
  return {define(triggeredState), define(finishedState)};
}

void TutorialBlock::ValidateKey() {
  key = static_cast<TutorialKeys>(id);
  triggeredState.type = TutorialBlockStateType::Triggered;
  finishedState.type = TutorialBlockStateType::Finished;
  triggeredState.id = finishedState.id = id;
}

}  // namespace Quenlow

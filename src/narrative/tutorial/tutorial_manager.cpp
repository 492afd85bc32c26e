/*
 * Looks up tutorial steps by key, passes requests on to them and notes which finished last. The
 * static methods reach the steps through Instance, whose first successful call lowers leftover
 * Triggered flags and creates the controller. The controller listens to each step's onFinish, and
 * writes lastFinishedBlock and the analytics value. Listeners and callers hold pointers into the
 * blocks list, so it must not grow or shrink once in use.
 */
#include "narrative/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "services/analytics/analytics_manager.h"

namespace Quenlow {

REGISTER_TYPE(TutorialManager);
REGISTER_TYPE(TutorialManagerController);

namespace {

// Null for a key without a step, which GetState reads as false and SetState ignores. A const
// pointer is enough for writing too, because Set changes the save and not the State.
const TutorialBlock::State* FlagOf(TutorialKeys key, TutorialBlockStateType type) {
  const TutorialBlock* block = TutorialManager::FindBlock(key);
  if (block && type == TutorialBlockStateType::Triggered) return &block->triggeredState;
  if (block && type == TutorialBlockStateType::Finished) return &block->finishedState;
  return nullptr;
}

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
  type.Field("keys", &TutorialManager::keys).Field("blocks", &TutorialManager::blocks);
  type.AfterLoad(&TutorialManager::NumberBlocks).Check(&TutorialManager::Check);
}

void TutorialManager::NumberBlocks() {
  int index = 0;
  for (TutorialBlock& block : blocks) {
    block.ValidateKey();
    // Called for the order alone: the third step, at index 2, gets 3. The flag definitions it
    // returns are dropped.
    block.Initialize(index++);
  }
}

void TutorialManager::Check(Checker& check) {
  for (const TutorialBlock& block : blocks) {
    check.Expect("variable", block.triggeredState.guid);
    check.Expect("variable", block.finishedState.guid);
    // A step listed twice is reported twice, once for each copy. FindBlock would only ever give
    // the first.
    if (std::ranges::count(blocks, block.Id(), &TutorialBlock::Id) > 1)
      check.Problem(fmt::format("the step {} is listed twice", block.Id()));
  }
}

TutorialManager* TutorialManager::Instance() {
  auto* record = Resources::Load<TutorialManager>(PathInResources);
  if (!record) {
    Log::Error("Tutorial Manager didn't found in {}", PathInResources);
  } else if (!std::exchange(record->started, true)) {
    // The started flag is up before these two calls, because the controller's OnWake comes back to
    // Instance through Steps and must not start them again. A Triggered flag left up would make
    // CanTrigger refuse that step and Trigger wait for it.
    record->CleanAllNotTriggered();
    TutorialManagerController::CreateInstance();
  }
  return record;
}

void TutorialManager::CleanAllNotTriggered() {
  for (TutorialBlock& block : blocks)
    if (block.Triggered()) block.SetTriggered(false);
}

std::span<TutorialBlock> TutorialManager::Steps() {
  TutorialManager* record = Instance();
  return record ? std::span(record->blocks) : std::span<TutorialBlock>();
}

std::map<TutorialKeys, TutorialBlock*> TutorialManager::Blocks() {
  std::map<TutorialKeys, TutorialBlock*> byKey;
  // Of two steps with one key, emplace keeps the first, the same one that FindBlock gives.
  for (TutorialBlock& block : Steps()) byKey.emplace(block.Key(), &block);
  return byKey;
}

TutorialBlock* TutorialManager::FindBlock(TutorialKeys key) {
  for (TutorialBlock& block : Steps())
    if (block.Key() == key) return &block;
  return nullptr;
}

TutorialBlock* TutorialManager::LastFinishedBlock() {
  const TutorialManager* record = Instance();
  return record ? record->lastFinishedBlock : nullptr;
}

bool TutorialManager::GetState(TutorialKeys key, TutorialBlockStateType type) {
  const TutorialBlock::State* flag = FlagOf(key, type);
  return flag && static_cast<bool>(*flag);
}

bool TutorialManager::AnyTriggered() { return std::ranges::any_of(Steps(), &TutorialBlock::Triggered); }

bool TutorialManager::AnyFinished() { return std::ranges::any_of(Steps(), &TutorialBlock::Finished); }

void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType type, bool value) {
  if (const TutorialBlock::State* flag = FlagOf(key, type)) flag->Set(value);
}

void TutorialManager::Reset(TutorialKeys key) {
  SetState(key, TutorialBlockStateType::Triggered, false);
  SetState(key, TutorialBlockStateType::Finished, false);
}

bool TutorialManager::CanTrigger(TutorialKeys key) {
  const TutorialBlock* block = FindBlock(key);
  return block && block->CanTrigger();
}

bool TutorialManager::CanFinish(TutorialKeys key) {
  const TutorialBlock* block = FindBlock(key);
  return block && block->CanFinish();
}

// While ShellFarm runs, a request for Pelican gives false and waits on ShellFarm's onFinish;
// Pelican's own CanTrigger is asked only then. So false can mean put off as well as refused.
bool TutorialManager::Trigger(TutorialKeys key, Action onTrigger) {
  TutorialBlock* wanted = FindBlock(key);
  if (!wanted) return false;
  for (TutorialBlock& running : Steps()) {
    if (!running.Triggered()) continue;
    running.onFinish.Add([wanted, onTrigger = std::move(onTrigger)] { wanted->Trigger(onTrigger); });
    return false;
  }
  return wanted->Trigger(onTrigger);
}

bool TutorialManager::Finish(TutorialKeys key) {
  TutorialBlock* block = FindBlock(key);
  return block && block->Finish();
}

TutorialManagerController* TutorialManagerController::Instance() {
  return RunState<Handle<TutorialManagerController>>().Get();
}

void TutorialManagerController::CreateInstance() {
  auto& instance = RunState<Handle<TutorialManagerController>>();
  // A controller already in the world is taken up first, since a second one would listen to the
  // same steps and report each finish twice.
  if (!instance) instance = World::Find<TutorialManagerController>();
  if (instance) return;
  Node& node = Node::Create("TutorialManagerController");
  World::KeepAcrossScenes(node);
  instance = node.Add<TutorialManagerController>();
}

// A step's flag is written before its listeners run, so the report that writing the last flag sends names the
// step before it.
void TutorialManagerController::OnWake() {
  for (TutorialBlock& block : TutorialManager::Steps()) {
    // The captured reference is to the step in the record's list, so it outlasts this loop.
    block.onFinish.Add(this, [&block] {
      TutorialManager::Instance()->lastFinishedBlock = &block;
      AnalyticsManager::SetLastFinishedBlock({block.Order(), block.name});
    });
  }
}

}  // namespace Quenlow

#pragma once

#include <map>
#include <span>

#include "engine/data/resources.h"
#include "narrative/tutorial/tutorial_block.h"

class Checker;

namespace Quenlow {

// The tutorial's steps, and the way to them by key. A key without a step reads false and ignores requests.
// Its first use in a run stops whatever step the last run left running, so that it can begin again.
class TutorialManager : public Record {
 public:
  static constexpr std::string_view PathInResources = "Others/TutorialManager";

  static void Describe(Type<TutorialManager>& type);
  // Null, with an error, when the record is missing.
  static TutorialManager* Instance();
  static TutorialManager* GetInstance() { return Instance(); }

  static std::map<TutorialKeys, TutorialBlock*> Blocks();
  static TutorialBlock* FindBlock(TutorialKeys key);
  // In this run; null at first.
  static TutorialBlock* LastFinishedBlock();

  static bool Triggered(TutorialKeys key) { return GetState(key, TutorialBlockStateType::Triggered); }
  static bool Finished(TutorialKeys key) { return GetState(key, TutorialBlockStateType::Finished); }
  static bool GetState(TutorialKeys key, TutorialBlockStateType type);
  static bool AnyTriggered();
  static bool AnyFinished();
  // These two run no listener.
  static void SetState(TutorialKeys key, TutorialBlockStateType type, bool value);
  static void Reset(TutorialKeys key);

  static bool CanTrigger(TutorialKeys key);
  static bool CanFinish(TutorialKeys key);
  // While another step is running, gives false and tries again when that one finishes.
  static bool Trigger(TutorialKeys key, Action onTrigger = {});
  static bool Finish(TutorialKeys key);

 private:
  friend class TutorialManagerController;

  static std::span<TutorialBlock> Steps();
  void NumberBlocks();
  void Check(Checker& check);
  void CleanAllNotTriggered();

  std::vector<std::string> keys;
  std::vector<TutorialBlock> blocks;
  TutorialBlock* lastFinishedBlock = nullptr;
  bool started = false;
};

// Notes which step finished last. There is one, which outlives scene loads.
class TutorialManagerController : public Component {
 public:
  static TutorialManagerController* Instance();
  static void CreateInstance();

  void OnWake() override;
};

}  // namespace Quenlow

using Quenlow::TutorialManager;

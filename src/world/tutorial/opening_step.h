#pragma once

#include "narrative/scenes/forced_activities.h"
#include "narrative/tutorial/tutorial_block_base.h"

namespace Quenlow::NarrativeEngine {
class NActivityController;
class NSceneController;
}  // namespace Quenlow::NarrativeEngine

// A step of the opening tutorial. It lives in the game scene and follows the island's loads for as long as
// its step is unfinished. In a game that starts with the tutorial over, it marks its step finished and goes.
class OpeningStep : public TutorialBlockBase {
 public:
  void OnWake() override;

 protected:
  using Activity = Quenlow::NarrativeEngine::NActivityController;
  using Scene = Quenlow::NarrativeEngine::NSceneController;
  using Nodes = std::vector<Handle<Node>>;

  static constexpr int kCabin = 1;
  static constexpr int kTown = 2;

  // The wake step, without asking whether the tutorial is over.
  void Attach();
  // Runs once, if the step is still to be played.
  virtual void Prepare() {}
  virtual ForcedActivities OnSceneLoadStart(int /*id*/, ForcedActivities forced) { return forced; }
  virtual void OnSceneLoadEnd(Scene& /*scene*/) {}

  bool IsRunningIn(int sceneId) const;
  // These two do nothing for an activity that is not there.
  static void RunBlock(const Handle<Activity>& activity, std::string_view block);
  static void SetTappable(const Handle<Activity>& activity, bool tappable);
  static void SetAllActive(const Nodes& nodes, bool active);
  static void AllowDragging(bool allowed);
};

// Tells both analytics services how far a new player has come.
void ReportFunnel(std::string_view event);
// Slides the camera sideways to that node.
void PanTo(const Node& target, float seconds, Action onFinish = {});
// Pays a shell, and flies it from there to the counter.
void CollectOneShell(const Node& from);

#pragma once

#include <map>

#include "engine/core/event.h"
#include "narrative/scenes/forced_activities.h"
#include "platform/date_time.h"

namespace Quenlow::NarrativeEngine {

class NSceneController;
class NSceneData;
enum class RegionType;

// Moves the player between the island's scenes, which are all built inside the one game scene. While a wait
// activity is pending, every load shows that activity's scene instead of the one asked for.
class NSceneManager {
 public:
  // Scene ids to controller templates.
  using SceneTable = std::map<int, NSceneController*>;

  struct RuntimeData {
    static DateTime LastLoadedSceneDate();
    static void SetLastLoadedSceneDate(DateTime value);
  };

  static void Initialize();
  static const SceneTable& Scenes();
  // Null before the first load. During a load, it is still the scene being left.
  static NSceneController* CurrentScene();
  // 0 when there is none.
  static int CurrentSceneId();

  // These two act once the screen is covered. A second request before then cancels the first, and so does the
  // uncovering cancel one that is made from inside the load.
  static void ChangeToScene(int id, ForcedActivities overwrittenActivities = {});
  static void ReloadCurrentScene(ForcedActivities overwrittenActivities = {});
  static void ChangeToSceneWithoutTransition(int id, ForcedActivities overwrittenActivities,
                                             bool focusActivity);
  static void ReloadCurrentSceneWithoutTransition(ForcedActivities overwrittenActivities,
                                                  bool focusActivities);

  static int LastLoadedSceneId();
  // Also stamps the shuffle date.
  static void SetLastLoadedSceneId(int id);
  static DateTime LastSceneShuffleDate();
  static void SetLastSceneShuffleDate(DateTime date);
  // Until the first full hour after that date.
  static TimeSpan LeftTimeForSceneShuffle();

  static std::map<int, NSceneData*> GetUnlockedScenes();
  static SceneTable GetSameRegionScenes(RegionType region);
  // None when no scene is current.
  static std::optional<SceneTable> GetSameRegionScenes();

  static bool SceneObjectLockingAutomaticDiaries();
  static void SetSceneObjectLockingAutomaticDiaries(bool value);

  // With the scene's id. Each listener is given the list that the one before it returned.
  static EventOf<ForcedActivities(int, ForcedActivities)>& OnSceneLoadStart();
  static Event<NSceneController&, const ForcedActivities&>& OnSceneLoadEnd();
  // As the screen starts to uncover after a change; not after the first load.
  static Event<>& OnSceneIsReady();

 private:
  static void DoChangeToScene(int id, ForcedActivities overwrittenActivities, bool focusActivity);
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NSceneManager;

/*
 * Loads one scene iterationLoops times, tallies the activities generated on each load and writes
 * the tallies out as comma-separated rows. TestActivities checks the scene, listens for load ends
 * and starts Build, which asks for the loads one at a time. OnNewSceneLoaded does the counting and
 * moves index on, and that step is what lets Build go ahead with its next load.
 */
#include <map>

#include "engine/data/describe.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_tools.h"

// Builds one place over and over, and writes down how often each of its activities was spawned.
class TestLoadActivities : public Component {
 public:
  static constexpr std::string_view kFile = "Application/CSV/Saved_data.csv";

  static void Describe(Type<TestLoadActivities>& type) {
    using Self = TestLoadActivities;
    type.Field("sceneId", &Self::sceneId).Field("iterationLoops", &Self::iterationLoops);
    type.Operation("TestActivities", &Self::TestActivities);
  }

  void TestActivities() {
    if (!NSceneManager::Scenes().contains(sceneId)) return Log::Warning("There is no place {}", sceneId);
    // Stopping the old routine and dropping its listener first keeps a restart from running two
    // loops at once or counting a load twice.
    StopAllRoutines();
    NSceneManager::OnSceneLoadEnd().RemoveAllOf(this);
    NSceneManager::OnSceneLoadEnd().Add(
        this, [this](NSceneController& scene, const auto&) { OnNewSceneLoaded(scene); });
    Start(Build());
  }

  void OnNewSceneLoaded(const NSceneController& controller) {
    if (index == 0) {
      const auto* scene = controller.SceneData();
      rowData.push_back(
          {fmt::format("Scene ID{}", sceneId), fmt::format("Total Activities : {}", scene->ActivityCount())});
      iterationDictionary.clear();
      // Starting from 0 gives an activity that is never generated a column too, and the map keeps
      // the columns in ascending id order.
      for (const auto* activity : scene->Activities()) iterationDictionary[activity->Id()] = 0;
    }
    ++index;
    for (const auto* activity : controller.GeneratedActivities()) ++iterationDictionary[activity->Id()];
    if (index == iterationLoops) WriteCounts();
  }

 private:
  Routine Build() {
    index = 0;
    // With build = 0 the wait below lasts until the first load end turns index from 0 to 1; with
    // build = 1, until it is 2.
    for (int build = 0; build < iterationLoops; ++build) {
      NSceneManager::ChangeToScene(sceneId);
      // Another change now would cancel this one's fade, and the build with it.
      while (index <= build) co_await NextFrame();
      co_await Seconds(0.05f);
    }
    NSceneManager::OnSceneLoadEnd().RemoveAllOf(this);
  }

  void WriteCounts() {
    std::vector<std::string> names, counts;
    for (const auto& [id, count] : iterationDictionary) {
      names.push_back(fmt::format("Activity {}", id));
      counts.push_back(std::to_string(count));
    }
    rowData.push_back(names);
    rowData.push_back(counts);
    std::string text;
    // rowData is kept between runs, so a second run's text begins with the rows of the first.
    for (const auto& row : rowData) text += TextTools::Join(row, ",") + "\n";
    if (!Files::WriteData(kFile, text + "\n")) Log::Error("Cannot write {}", kFile);
  }

  int sceneId = 1;
  int iterationLoops = 100;
  int index = 0;
  std::vector<std::vector<std::string>> rowData;
  std::map<int, int> iterationDictionary;
};

REGISTER_TYPE(TestLoadActivities);

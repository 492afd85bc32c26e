/*
 * Gives tests of the narrative records a small world made from YAML text in a temporary folder.
 * The constructor writes the basic sources, a test adds its own with Write and Add, and Cook then
 * parses the folder and puts the documents into the ResourceStore. Cove and Rules look things up
 * in NActivityDatabase, so they belong after Cook.
 */
#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "cook/sources.h"
#include "engine/data/resource_store.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

// A small island written as an author would write it, cooked, and put in place of the real one. It has the
// scene Cove, the characters Ann, Bo and Cy, three items and a few variables.
class RecordsTest : public EngineTest {
 public:
  RecordsTest() {
    Write("SaveManager/CollectionsNew",
          "{record: SaveController, Collections: [Activities, Items, Diary, User, Tutorial]}");
    Write("SaveManager/Variables/Activities", R"(variables:
  - {name: OverwrittenWaitActivity, type: String, id: 13c909a4-f0b4-4aae-a309-578f4bbc4972}
  - {name: ActivitiesAppearDates, type: String, id: 1aa137ee-33c7-4e97-bba1-b6ea1454825f})");
    Write("SaveManager/Variables/Tutorial",
          "variables: [{name: Triggered_5154, type: Bool}, {name: Finished_5154, type: Bool}]");
    Write("SaveManager/Variables/User", R"(variables:
  - {name: Five, default: 5}
  - {name: Six, default: 6}
  - {name: Half, type: Float, default: 0.5}
  - {name: Wide, type: Double}
  - {name: Word, type: String, default: abc}
  - {name: Yes, type: Bool, default: true}
  - {name: Eve, type: DateTime, default: "2020-12-24 18:00:00"})");
    Write("Inventory/Items/136_Candy", "{limit: 9, start: 2}");
    // A file with nothing but a comment, for an item that sets neither limit nor start.
    Write("Inventory/Items/7_Key", "# Only a count.");
    Write("Inventory/Diary/86_AllClean", "");
    Write("Places/Cove", "{record: NSceneData, id: 1}");
    for (const std::string name : {"Ann", "Bo", "Cy"}) Write("SkeinCharacters/" + name, "VeskCharacter:");
  }

  // The path comes without its extension and may name new folders, which are made first because
  // writing a file does not create them.
  void Write(const std::string& path, const std::string& yaml) {
    const std::filesystem::path file = folder.Path() / (path + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(Files::Write(file, yaml));
  }

  // Writes two YAML documents: the record's fields, then the node. Add(5) makes
  // Activities/Cove/5_No5, with an empty record unless fields are given.
  void Add(int id, const std::string& record = "") {
    Write(fmt::format("Activities/Cove/{0}_No{0}", id),
          "{" + record + "}\n---\nas: ./Look\nNActivityController:\n");
  }

  // Also after a restart.
  void Cook() {
    // Problems in the sources fail the test here, before a lookup could stumble over them.
    const Sources sources(folder.Path());
    EXPECT_THAT(sources.problems.Lines(), testing::IsEmpty());
    for (const auto& [path, document] : sources.documents)
      RunState<ResourceStore>().Provide(path, std::make_shared<Json>(document.ToJson()));
  }

  static NSceneData& Cove() { return *NActivityDatabase::GetSceneById(1); }
  // The id must belong to an activity already added and cooked, as the result is dereferenced at
  // once.
  static const NExclusionDependencies& Rules(int id) {
    return NActivityDatabase::GetActivityById(id)->ExclusionDependencies();
  }

  TemporaryFolder folder;
};

#pragma once

#include "engine/data/resources.h"

namespace Quenlow::NarrativeEngine {

// The regions' names, for tools.
struct NRegionDatabase : Record {
  static constexpr std::string_view kDataPathInResources = "RegionDatabase/RegionDatabase";
  static constexpr std::string_view kDataFullPath = "Assets/Resources/RegionDatabase/RegionDatabase.asset";

  static void Describe(Type<NRegionDatabase>& type);
  // Logs an error whenever it is missing.
  static NRegionDatabase* Instance();
  static bool Exist() { return Resources::Load<NRegionDatabase>(kDataPathInResources); }

  std::vector<std::string> regionNames;
};

}  // namespace Quenlow::NarrativeEngine

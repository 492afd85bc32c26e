/*
 * Loads the region database from the resources. Instance logs a missing record and still returns
 * the null, so a caller has to test what it gets.
 */
#include "narrative/authoring/n_region_database.h"

#include "engine/data/describe.h"
#include "platform/log.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NRegionDatabase);

void NRegionDatabase::Describe(Type<NRegionDatabase>& type) {
  type.Field("regionNames", &NRegionDatabase::regionNames);
}

NRegionDatabase* NRegionDatabase::Instance() {
  auto* database = Resources::Load<NRegionDatabase>(kDataPathInResources);
  if (!database) Log::Error("{} doesn't exist in {}", "RegionDatabase", kDataFullPath);
  return database;
}

}  // namespace Quenlow::NarrativeEngine

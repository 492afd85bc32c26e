/*
 * Logs requests for new collections, and finds the descendants of a type by following the chain of
 * bases of each registered type.
 */
#include "services/audio/audio_collection_utilities.h"

#include "engine/data/type_info.h"
#include "platform/log.h"

namespace Quenlow::AudioManagement::AudioCollectionUtilities {

bool CreateAudioCollectionWithName(std::string_view name, std::string_view classType) {
  Log::Info("{}", name);
  Log::Info("{}", classType);
  return false;
}

std::vector<const TypeInfo*> GetAllDerivedTypes(const TypeInfo& aType) {
  std::vector<const TypeInfo*> derived;
  for (const std::string& name : Types::Names()) {
    const TypeInfo* type = Types::Find(name);
    // The walk begins at the base, so aType is not listed under itself, while indirect descendants
    // are: if B derives from A and C from B, asking for A gives both.
    for (const TypeInfo* base = type->base; base; base = base->base)
      if (base == &aType) derived.push_back(type);
  }
  return derived;
}

}  // namespace Quenlow::AudioManagement::AudioCollectionUtilities

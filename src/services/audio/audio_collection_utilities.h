#pragma once

#include <string_view>
#include <vector>

struct TypeInfo;

// Aids for authoring tools.
namespace Quenlow::AudioManagement::AudioCollectionUtilities {

// Collections are written by hand, so this only logs the request and gives false.
bool CreateAudioCollectionWithName(std::string_view name, std::string_view classType);
// Of the registered types, by name.
std::vector<const TypeInfo*> GetAllDerivedTypes(const TypeInfo& aType);

}  // namespace Quenlow::AudioManagement::AudioCollectionUtilities

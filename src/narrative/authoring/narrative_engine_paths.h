/*
 * Builds the folder and resource paths that the tools work with, from fixed formats or from a path
 * held in a ResourcesFolderPath, whose other forms are worked out on each call.
 */
#pragma once

#include <fmt/format.h>

#include "narrative/inventory/inventory_type.h"

namespace Quenlow::NarrativeEngine {

struct NarrativeEnginePaths {
  static constexpr std::string_view DefaultItemsFormat = "Records/Inventory/{0}";
  static constexpr std::string_view FullResourcesFolderPath = "Assets/NarrativeEngine/Resources";
  static constexpr std::string_view kAssetFolderPath = "Assets/NarrativeEngine/Resources/Records";

  static std::string ItemsFolder(eInventoryType type) {
    return fmt::format(DefaultItemsFormat, EnumName(type));
  }
};

// A path among the resources, in the forms that tools want.
class ResourcesFolderPath {
 public:
  explicit ResourcesFolderPath(std::string pathInResources) : path(std::move(pathInResources)) {}

  // Cuts at the last slash: "Records/Inventory/Crab" gives "Records/Inventory", and a path without
  // a slash gives an empty text.
  std::string FolderName() const {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
  }
  const std::string& PathInResources() const { return path; }
  std::string FullPath() const { return "Assets/Resources/" + path; }

 private:
  std::string path;
};

class ResourcesFolderPathFormat : public ResourcesFolderPath {
 public:
  // The format is checked only when this runs, so one that does not fit the arguments throws
  // fmt::format_error.
  explicit ResourcesFolderPathFormat(std::string_view pathInResourcesFormat, const auto&... args)
      : ResourcesFolderPath(fmt::format(fmt::runtime(pathInResourcesFormat), args...)) {}
};

}  // namespace Quenlow::NarrativeEngine

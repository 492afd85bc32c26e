#pragma once

#include <string>

#include "engine/data/resources.h"

namespace Vadu_Framework {

// Where authoring tools keep the framework's own files.
struct Vadu_FrameworkPaths {
  static constexpr char Slash[] = "/";
  static constexpr char Root[] = "Assets/ThirdParty/Vadu_Framework";
  static inline const std::string ResourcesFolderFullPath = std::string(Root) + Slash + "Resources";
  static inline const std::string EditorResourcesFolderFullPath =
      std::string(Root) + Slash + "EditorResources";
};

// The look of those tools.
struct Vadu_FrameworkStyles {
  // Null unless a tool brings one: the game ships none.
  static Record* Skin() { return Resources::Load<Record>("RuntimeEditorResources/Runtime_GUISkin"); }
};

}  // namespace Vadu_Framework

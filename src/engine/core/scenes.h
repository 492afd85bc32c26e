#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

enum class LoadMode { Single, Additive };

// A requested scene load. It happens at the start of a later frame, once activation is allowed.
struct SceneLoad {
  std::string name;
  LoadMode mode = LoadMode::Single;
  bool allowActivation = true;
  // Parks at 0.9 while activation is held; 1 when done.
  float progress = 0;
  bool isDone = false;
  Event<> completed;
};

// Loads whole scenes: the template "Scenes/<name>", whose children become top-level nodes. The record
// "Scenes/Order" numbers the ones that the game loads by index.
namespace Scenes {

std::shared_ptr<SceneLoad> Load(int index, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);

// Empty when no scene has that index.
std::string NameOf(int index);
// Oldest first.
std::vector<std::string> Loaded();
// Hands the nodes of one loaded scene to another; the first then no longer counts as loaded.
void Merge(std::string_view from, std::string_view into);

// Raised with the scene's name after its nodes have woken and before their first frame.
Event<const std::string&>& OnLoaded();

// For the frame loop.
void RunRequests();

}  // namespace Scenes

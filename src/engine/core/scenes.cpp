#include "engine/core/scenes.h"

#include "engine/core/ordered_map.h"
#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/data/copier.h"
#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/run_state.h"

namespace {

struct SceneOrder : Record {
  static void Describe(Type<SceneOrder>& type) {
    type.Field("scenes", &SceneOrder::scenes);
    type.Field("readAhead", &SceneOrder::readAhead);
    type.Check([](const SceneOrder& order, Checker& check) {
      for (const std::string& name : order.scenes) check.Expect("resource", "Scenes/" + name);
    });
  }

  std::vector<std::string> scenes;
  // Only the cook reads this: by scene, the documents and folders that code loads as the scene wakes, which
  // its load then reads ahead.
  OrderedMap<std::string, std::vector<std::string>> readAhead;
};
REGISTER_TYPE(SceneOrder);

struct SceneState {
  std::vector<std::shared_ptr<SceneLoad>> requests;
  OrderedMap<std::string, int> loaded;
  int lastNumber = 0;
  Event<const std::string&> onLoaded;
};

void Activate(SceneLoad& load, const Node& scene) {
  WorkNotes::Note("scene", load.name);
  SceneState& state = RunState<SceneState>();
  if (load.mode == LoadMode::Single) {
    World::DestroyScenes();
    state.loaded.clear();
  }
  int& number = state.loaded[load.name];
  if (number == 0) number = ++state.lastNumber;
  World::PlaceScene(CopyTree(scene), number);
  // The documents read ahead for it went with the load, most of them parsed on another thread.
  GiveBackFreeMemory();
  load.progress = 1;
  load.isDone = true;
  state.onLoaded.Raise(load.name);
  load.completed.Raise();
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(int index, LoadMode mode) {
  const std::string name = NameOf(index);
  return Load(name.empty() ? std::to_string(index) : name, mode);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode) {
  // Read while this frame finishes, with what the scene's code will load as it wakes; the load itself waits
  // for it at the start of the next.
  Resources::Prefetch("Scenes/" + name);
  return RunState<SceneState>().requests.emplace_back(
      std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

std::string Scenes::NameOf(int index) {
  const auto* order = Resources::Load<SceneOrder>("Scenes/Order");
  return order && index >= 0 && index < std::ssize(order->scenes) ? order->scenes[index] : "";
}

std::vector<std::string> Scenes::Loaded() {
  std::vector<std::string> names;
  for (const auto& [name, number] : RunState<SceneState>().loaded) names.push_back(name);
  return names;
}

void Scenes::Merge(std::string_view from, std::string_view into) {
  auto& loaded = RunState<SceneState>().loaded;
  if (from == into || !loaded.Contains(from) || !loaded.Contains(into)) return;
  World::MoveScene(*loaded.Find(from), *loaded.Find(into));
  loaded.Remove(from);
}

Event<const std::string&>& Scenes::OnLoaded() { return RunState<SceneState>().onLoaded; }

void Scenes::RunRequests() {
  auto& requests = RunState<SceneState>().requests;
  for (const auto& load : std::exchange(requests, {})) {
    const std::string path = "Scenes/" + load->name;
    // A held scene is read a share a frame, so that a big one does not stop the intro.
    if (!load->allowActivation && !Resources::ReadSome(path)) {
      requests.push_back(load);
      continue;
    }
    const Node* scene = Resources::Load<Node>(path);
    if (!scene) {
      Log::Error("There is no scene called {}", load->name);
    } else if (load->allowActivation) {
      Activate(*load, *scene);
    } else {
      load->progress = 0.9f;
      requests.push_back(load);
    }
  }
}

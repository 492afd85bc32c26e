// What is at work in the scene, seen or not.

#include <fmt/format.h>

#include "drive/vocabulary.h"
#include "engine/audio/sound_source.h"
#include "engine/core/world.h"
#include "engine/data/type_info.h"
#include "platform/text_tools.h"

namespace {

// The count is compared as text, so with two such components "2" holds and "02" does not. typeid
// gives the type an object really has, so a component of a derived type does not count under the
// name of its base.
Finding Running(Driver&, Words words) {
  std::vector<std::string> places;
  for (const Component* component : World::Root().GetAllInChildren<Component>())
    if (component->IsRunning() && Types::NameOf(typeid(*component)) == words[1])
      places.push_back(component->GetNode().Path());
  return {std::to_string(places.size()) == words[0], places.empty() ? "none" : TextTools::Join(places, ", ")};
}

Finding Playing(Driver&, Words words) {
  std::vector<std::string> clips;
  for (const SoundSource* source : World::Root().GetAllInChildren<SoundSource>())
    if (source->IsPlaying()) clips.push_back(source->Clip().Name());
  // One source playing the clip is enough. A clip that several sources play is listed once for
  // each of them.
  return {std::ranges::count(clips, words[0]) > 0, fmt::format("the clips [{}]", fmt::join(clips, ", "))};
}

const DriveCondition kConditions[] = {
    {"playing CLIP", Playing},
    {"running COUNT TYPE", Running},
};

}  // namespace

#pragma once

#include <memory>

#include "engine/animation/clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/data/resources.h"

// An animator's states, clips and transitions. It never changes once read, so all copies of a template share
// it. docs/animation.md shows the authored form.
struct AnimationGraph {
  static constexpr int kNone = -1;

  struct Condition {
    enum class Test { Set, Clear, Above, Below };
    int parameter = 0;
    Test test = Test::Set;
    float limit = 0;
  };
  struct Transition {
    std::vector<Condition> conditions;
    int to = kNone;
  };
  struct Cue {
    float time = 0;
    // Into `calls`.
    int call = 0;
  };
  struct State {
    std::string name;
    bool loop = false;
    // Of the clip, before `speed`.
    float length = 0;
    float speed = 1;
    // Seconds over which it takes over from the state before.
    float fade = 0;
    int next = kNone;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    std::vector<Transition> transitions;
    // Into `behaviours`.
    std::vector<int> behaviours;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    int start = 0;
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
  };

  static bool IsGraphKey(std::string_view key);
  // Reads the members that IsGraphKey accepts.
  static std::shared_ptr<const AnimationGraph> Read(const Json& json, Reader& reader);

  std::vector<Layer> layers;
  TrackTable table;
  std::vector<std::string> parameters;
  // As authored: each animator binds them to its own nodes.
  std::vector<std::shared_ptr<const Json>> calls;
  // Each animator copies them.
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

// A graph in a resource of its own, for animators in many templates to use.
class Animations : public Record {
 public:
  static void Describe(Type<Animations>& type);

  std::shared_ptr<const AnimationGraph> graph;
};

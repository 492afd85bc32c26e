#pragma once

#include "engine/animation/animation_graph.h"
#include "engine/animation/pose.h"
#include "engine/core/authored_call.h"

// Plays keyframed states on its node and those under it, one state to a layer (docs/animation.md). Disabling
// it freezes the pose. Deactivating its node starts it afresh, unless it keeps its state; while the node is
// inactive, plays and triggers are ignored.
class Animator : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  static void Describe(Type<Animator>& type);
  // Stands for a state's name in Play.
  static int Hash(std::string_view name);

  // "Wave" or "Base Layer.Wave". A state that is already playing carries on. An unknown one is a warning.
  void Play(std::string_view state) { Play(state, kAnyLayer); }
  void Play(std::string_view state, int layer);
  void Play(int hash);
  // From its start, even if it is playing.
  void Replay(std::string_view state);
  bool HasState(std::string_view state) const;
  bool IsPlaying(std::string_view state) const;

  // Of the layer's present state, which Play changes at once. Empty or 0 when there is none.
  std::string_view StateName(int layer = 0) const;
  float StateLength(int layer = 0) const;

  // Waits until a transition takes it, or until a later trigger or Play gets there first.
  void Trigger(std::string_view name);
  void SetFlag(std::string_view name, bool value) { SetNumber(name, value); }
  bool Flag(std::string_view name) const { return Number(name) != 0; }
  void SetNumber(std::string_view name, float value);
  float Number(std::string_view name) const;

  int LayerCount() const { return static_cast<int>(layers.size()); }
  float Weight(int layer) const;
  void SetWeight(int layer, float weight);

  template <class T>
  std::vector<T*> Behaviours() const {
    std::vector<T*> found;
    for (const auto& behaviour : behaviours)
      if (auto* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
    return found;
  }

  void OnEnable() override;
  void OnDisable() override;

  float speed = 1;
  // Ignores the time scale.
  bool unscaled = false;
  bool keepState = false;

 private:
  friend class Animators;
  using State = AnimationGraph::State;
  static constexpr int kNone = AnimationGraph::kNone;

  // A field, so that copies share the graph that was written in place.
  struct OwnGraph {
    void ReadFrom(const Json& json, Reader& reader) { graph = AnimationGraph::Read(json, reader); }
    std::shared_ptr<const AnimationGraph> graph;
  };
  struct Playback {
    const State* state = nullptr;
    double time = 0;
    // The clip's time, wrapped or held at its end.
    Pose::Sample Sample() const;
  };
  struct Layer {
    const AnimationGraph::Layer* authored;
    float weight;
    Playback current, fading;
    float fadeTime = 0;
    // A state holds its first pose until that has been shown.
    bool shown = false;
    // The cues up to this time have been called.
    double cuedTo = -1;
    // Triggers up to this one are spent here.
    int64_t spentTrigger = 0;
  };
  struct Parameter {
    std::string name;
    float value = 0;
    // Rises with each trigger; 0 for none.
    int64_t trigger = 0;
  };
  // Something to tell game code once the step is safely over.
  struct Notice {
    enum Kind { Call, Enter, Leave } kind;
    int index;
  };
  struct Found {
    int layer = kNone;
    const State* state = nullptr;
  };

  std::vector<std::string> Bind();
  Found Find(std::string_view name, int onLayer = kAnyLayer) const;
  const State* StateOn(int layer) const;
  Parameter& ParameterNamed(std::string_view name);
  void Begin(std::string_view name, int onLayer, bool restart);
  void Enter(Layer& layer, const State& state);

  void Advance(float seconds);
  void StartIdleLayers();
  // The trigger that it would spend, 0 when it needs none, or nothing when its conditions do not hold.
  std::optional<int64_t> Opens(const AnimationGraph::Transition& transition, const Layer& layer) const;
  void FollowTransitions(Layer& layer);
  void RunClock(Layer& layer, float seconds);
  void Show();
  void Tell();

  OwnGraph own;
  Handle<Animations> use;
  std::shared_ptr<const AnimationGraph> graph;
  std::vector<Layer> layers;
  std::vector<Parameter> parameters;
  std::vector<AuthoredCall> calls;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  Pose pose;
  std::vector<Notice> notices, telling;
  int64_t lastTrigger = 0;
  bool needsShowing = false;
  bool listed = false;
};

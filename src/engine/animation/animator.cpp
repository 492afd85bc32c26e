/*
 * Binds an animator to its graph and carries out what game code asks of it. Bind sets up what each
 * animator has for itself, namely layers, parameters, calls and behaviours, in the graph's order,
 * so that the graph's indices fit them. Plays go through Begin, which finds the state and enters
 * it at once, while triggers and numbers are only stored until the next step tests them. Enabling
 * puts the animator on the list of Animators, which steps it from then on.
 */
#include "engine/animation/animator.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animators.h"
#include "engine/data/copier.h"
#include "engine/data/describe.h"
#include "engine/data/resource_store.h"
#include "platform/log.h"
#include "platform/run_state.h"

REGISTER_TYPE(Animator);

void Animator::Describe(Type<Animator>& type) {
  type.Field("use", &Animator::use).Shorthand("use").Field("graph", &Animator::own);
  type.Field("speed", &Animator::speed).Field("unscaled", &Animator::unscaled);
  type.Field("keepState", &Animator::keepState);
  type.Operation("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play));
  type.Operation("Replay", &Animator::Replay).Operation("Trigger", &Animator::Trigger);
  type.Operation("SetFlag", &Animator::SetFlag).Operation("SetNumber", &Animator::SetNumber);

  type.Reads([](Animator& animator, const Json& json, Reader& reader) {
    reader.ReadFields(json, TypeOf<Animator>(), &animator, &AnimationGraph::IsGraphKey);
    // Without either key `own` stays as it was, so an animator that only uses a resource gets no
    // empty graph of its own.
    if (!json.contains("states") && !json.contains("layers")) return;
    if (animator.use) reader.Problem(json, "an animator has either states of its own or those that it uses");
    animator.own.ReadFrom(json, reader);
  });
  type.AfterLoad([](Animator& animator) {
    for (const std::string& problem : animator.Bind())
      if (!RunState<ResourceStore>().check)
        Log::Error("The animator of {}: {}", animator.GetNode().Path(), problem);
  });
  type.Check([](Animator& animator, Checker& check) {
    for (const std::string& problem : animator.Bind()) check.Problem(problem);
  });
}

// Can run again on the same animator, as it does when Check follows AfterLoad, so each list is
// cleared before it is filled. `use` wins over states of its own. The layers point into the graph,
// which the shared pointer keeps alive.
std::vector<std::string> Animator::Bind() {
  std::vector<std::string> problems;
  graph = use ? use->graph : own.graph;
  if (!graph) return problems;
  pose.Bind(graph->table, GetNode(), problems);

  layers.clear();
  for (const auto& layer : graph->layers) layers.push_back({&layer, layer.weight});
  parameters.clear();
  for (const std::string& name : graph->parameters) parameters.push_back({name});

  calls.clear();
  for (const auto& authored : graph->calls) {
    // The graph may come from another document, so what is wrong is reported as this animator's problem.
    Reader quiet(Reader::Mode::Stored);
    quiet.node = &GetNode();
    // The call is added even if reading it fails, because cues find calls by position.
    quiet.Read(*authored, calls.emplace_back());
    if (!quiet.FirstProblem().empty()) problems.push_back(quiet.FirstProblem());
  }

  behaviours.clear();
  Copier copier;
  for (const auto& original : graph->behaviours)
    behaviours.emplace_back(static_cast<StateBehaviour*>(copier.CopyObject(*original).release()));
  copier.Finish();
  return problems;
}

// 32-bit FNV-1a.
int Animator::Hash(std::string_view name) {
  // The arithmetic is unsigned so that it wraps. A hash above 2147483647 turns negative as an int:
  // 3000000000 becomes -1294967296.
  uint32_t hash = 2166136261u;
  for (unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
  return static_cast<int>(hash);
}

Animator::Found Animator::Find(std::string_view name, int onLayer) const {
  for (int index = 0; index < LayerCount(); ++index) {
    if (onLayer != kAnyLayer && onLayer != index) continue;
    const AnimationGraph::Layer& layer = *layers[index].authored;
    // On the layer "Base Layer", "Base Layer.Wave" leaves ".Wave" after the name, so "Wave" is
    // looked up. Any other layer compares the whole text with its state names. The first layer
    // with a match wins.
    const bool qualified = name.starts_with(layer.name) && name.substr(layer.name.size()).starts_with('.');
    const std::string_view plain = qualified ? name.substr(layer.name.size() + 1) : name;
    for (const State& state : layer.states)
      if (state.name == plain) return {index, &state};
  }
  return {};
}

void Animator::Begin(std::string_view name, int onLayer, bool restart) {
  if (!GetNode().IsActiveInTree()) return;
  const Found found = Find(name, onLayer);
  if (!found.state) return Log::Warning("The animator of {} has no state \"{}\"", GetNode().Path(), name);
  Layer& layer = layers[found.layer];
  if (layer.current.state == found.state && !restart) return;
  // Spends every trigger so far, or one fired before this play could move the layer straight on to
  // another state. Later triggers still count.
  layer.spentTrigger = lastTrigger;
  Enter(layer, *found.state);
}

void Animator::Play(std::string_view state, int layer) { Begin(state, layer, false); }

void Animator::Replay(std::string_view state) { Begin(state, kAnyLayer, true); }

void Animator::Play(int hash) {
  for (int index = 0; index < LayerCount(); ++index)
    for (const State& state : layers[index].authored->states)
      if (Hash(state.name) == hash || Hash(layers[index].authored->name + "." + state.name) == hash)
        return Play(state.name, index);
  Log::Warning("The animator of {} has no state with the hash {}", GetNode().Path(), hash);
}

bool Animator::HasState(std::string_view state) const { return Find(state).state != nullptr; }

bool Animator::IsPlaying(std::string_view state) const {
  // A name that several layers have is checked on the first of them alone, unless the layer's name
  // is put before it.
  const Found found = Find(state);
  return found.state && StateOn(found.layer) == found.state;
}

// Until a layer has entered a state, its start state stands in, so queries made before the first
// step already give an answer.
const Animator::State* Animator::StateOn(int index) const {
  if (index < 0 || index >= LayerCount() || layers[index].authored->states.empty()) return nullptr;
  const Layer& layer = layers[index];
  return layer.current.state ? layer.current.state : &layer.authored->states[layer.authored->start];
}

std::string_view Animator::StateName(int layer) const {
  const State* state = StateOn(layer);
  return state ? state->name : std::string_view();
}

float Animator::StateLength(int layer) const {
  const State* state = StateOn(layer);
  return state ? state->length / state->speed : 0;
}

// New names go to the end, which leaves the graph's indices valid. Adding one may move the list,
// so don't hold on to the reference.
Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found != parameters.end() ? *found : parameters.emplace_back(Parameter{std::string(name)});
}

// One counter numbers the triggers of all parameters, so their order can be compared. Firing the
// same one again replaces its number, so at most one is waiting for each name.
void Animator::Trigger(std::string_view name) {
  if (GetNode().IsActiveInTree()) ParameterNamed(name).trigger = ++lastTrigger;
}

void Animator::SetNumber(std::string_view name, float value) { ParameterNamed(name).value = value; }

float Animator::Number(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found != parameters.end() ? found->value : 0;
}

float Animator::Weight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0;
}

void Animator::SetWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount()) layers[layer].weight = Clamp01(weight);
}

void Animator::OnEnable() {
  needsShowing = true;
  // `listed` stays set until Animators drops the animator, so switching it off and on within a
  // frame does not list it twice.
  if (graph && !std::exchange(listed, true)) RunState<Animators>().Add(*this);
}

void Animator::OnDisable() {
  if (keepState || GetNode().IsActiveInTree()) return;
  // Only the weight survives. This puts spentTrigger back to 0, so the parameters' triggers must
  // be zeroed too, or spent ones would open transitions again.
  for (Layer& layer : layers) layer = {layer.authored, layer.weight};
  for (Parameter& parameter : parameters) {
    parameter.value = 0;
    parameter.trigger = 0;
  }
  notices.clear();
}

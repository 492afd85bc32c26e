/*
 * Builds the shared AnimationGraph from authored JSON. The outer map is read as the first layer,
 * and each entry of its "layers" as a further one. A layer's state names are gathered before its
 * states are read, so a transition may name a state written later. Calls, behaviours and
 * parameters go into lists on the graph, to which states and conditions refer by index. Problems
 * are reported to the Reader, and reading carries on.
 */
#include "engine/animation/animation_graph.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/data/describe.h"
#include "platform/number_text.h"

REGISTER_TYPE(Animations);

namespace {

using Condition = AnimationGraph::Condition;
using State = AnimationGraph::State;
using Layer = AnimationGraph::Layer;

constexpr std::string_view kFirstLayerName = "Base Layer";

// Gives null for an absent key, or when `json` is not a map, since a const [] on a missing key is
// undefined.
const Json& Member(const Json& json, const char* key) {
  static const Json kAbsent;
  return json.contains(key) ? json[key] : kAbsent;
}

class GraphReader {
 public:
  GraphReader(AnimationGraph& graph, Reader& reader) : graph(graph), reader(reader) {}

  void ReadGraph(const Json& json) {
    ReadLayer(std::string(kFirstLayerName), json);
    ForEach(Member(json, "layers"), [&](const std::string& name, const Json& layer) {
      AllowOnly(layer, "layer field", {"states", "start", "when", "fade", "weight"});
      ReadLayer(name, layer);
    });
  }

 private:
  template <class Visit>
  void ForEach(const Json& json, Visit visit) {
    if (json.is_null()) return;
    if (!json.is_object()) return reader.Problem(json, "expected a map");
    for (auto member = json.begin(); member != json.end(); ++member) visit(member.key(), *member);
  }

  void AllowOnly(const Json& json, std::string_view what, const std::vector<std::string>& known) {
    ForEach(json, [&](const std::string& key, const Json& value) {
      if (std::ranges::count(known, key) == 0) reader.Unknown(value, what, key, known);
    });
  }

  void ReadLayer(std::string name, const Json& json) {
    Layer layer{std::move(name)};
    float usualFade = 0;
    reader.Read(Member(json, "weight"), layer.weight);
    reader.Read(Member(json, "fade"), usualFade);
    stateNames.clear();
    ForEach(Member(json, "states"),
            [&](const std::string& state, const Json&) { stateNames.push_back(state); });
    if (!stateNames.empty())
      ForEach(json["states"], [&](const std::string& state, const Json& form) {
        ReadState(form, layer.states.emplace_back(State{.name = state, .fade = usualFade}));
      });
    // A missing or unknown start gives kNone, which is -1 and becomes 0, the first state.
    layer.start = std::max(0, FindState(Member(json, "start")));
    layer.fromAnyState = ReadTransitions(Member(json, "when"));
    graph.layers.push_back(std::move(layer));
  }

  void ReadState(const Json& json, State& state) {
    AllowOnly(json, "state field",
              {"tracks", "loop", "length", "speed", "fade", "next", "when", "events", "behaviours"});
    state.tracks = graph.table.ReadTracks(Member(json, "tracks"), reader);
    ForEach(Member(json, "events"),
            [&](const std::string& time, const Json& calls) { ReadCue(time, calls, state); });
    // RunClock queues cues in list order, and the last one bounds the length from below. The sort
    // is stable so that calls written for one time keep their order.
    std::ranges::stable_sort(state.cues, {}, &AnimationGraph::Cue::time);
    for (const Track& track : state.tracks) state.length = std::max(state.length, track.curve.EndTime());
    // An authored length replaces the one from the tracks, but the last cue can still stretch it:
    // tracks ending at 0.5, a length of 0.3 and a cue at 0.4 give 0.4. Otherwise `next` could
    // leave the state before that cue was called.
    reader.Read(Member(json, "length"), state.length);
    if (!state.cues.empty()) state.length = std::max(state.length, state.cues.back().time);

    reader.Read(Member(json, "loop"), state.loop);
    reader.Read(Member(json, "fade"), state.fade);
    reader.Read(Member(json, "speed"), state.speed);
    // StateLength divides by the speed. The default is 1, so a value this low came from the key,
    // and json["speed"] exists.
    if (state.speed <= 0) {
      reader.Problem(json["speed"], "the speed must be above 0");
      state.speed = 1;
    }
    state.next = FindState(Member(json, "next"));
    state.transitions = ReadTransitions(Member(json, "when"));

    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    reader.Read(Member(json, "behaviours"), behaviours);
    // Bind copies each behaviour through its pointer, so no null may stay.
    std::erase(behaviours, nullptr);
    for (auto& behaviour : behaviours) {
      state.behaviours.push_back(std::ssize(graph.behaviours));
      graph.behaviours.push_back(std::move(behaviour));
    }
  }

  void ReadCue(const std::string& label, const Json& calls, State& state) {
    const auto time = NumberText::ParseFloat(label);
    // Put this way round, the test turns away NaN as well as negative times.
    if (!time || !(*time >= 0))
      return reader.Problem(calls, fmt::format("expected a time in place of \"{}\"", label));
    for (const Json& call : calls.is_array() ? calls : Json::array({calls})) {
      state.cues.push_back({*time, static_cast<int>(graph.calls.size())});
      graph.calls.push_back(std::make_shared<Json>(call));
    }
  }

  // The index fits layer.states because both lists are filled from the same map in the same order.
  // Absent and unknown names both give kNone, but only an unknown one is reported.
  int FindState(const Json& json) {
    if (json.is_null()) return AnimationGraph::kNone;
    std::string name;
    reader.Read(json, name);
    const auto found = std::ranges::find(stateNames, name);
    if (found != stateNames.end()) return found - stateNames.begin();
    reader.Unknown(json, "state", name, stateNames);
    return AnimationGraph::kNone;
  }

  // Each key is a condition and its value the target. Only transitions with a real target are
  // kept, as FollowTransitions indexes the states with `to` unchecked.
  std::vector<AnimationGraph::Transition> ReadTransitions(const Json& json) {
    std::vector<AnimationGraph::Transition> transitions;
    ForEach(json, [&](const std::string& text, const Json& to) {
      AnimationGraph::Transition transition{ParseConditions(text), FindState(to)};
      if (transition.conditions.empty())
        reader.Problem(to,
                       fmt::format("\"{}\" is not a condition such as \"not moving and speed > 1\"", text));
      else if (transition.to != AnimationGraph::kNone)
        transitions.push_back(std::move(transition));
    });
    return transitions;
  }

  // Empty when the text is malformed.
  std::vector<Condition> ParseConditions(const std::string& text) {
    // "not moving and speed > 1" becomes the clauses [not, moving] and [speed, >, 1], then Clear
    // on moving and Above 1 on speed. Starting from one empty clause means that empty text, or a
    // stray "and", leaves a clause that fits no form.
    std::vector<std::vector<std::string>> clauses(1);
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
      if (word == "and")
        clauses.emplace_back();
      else
        clauses.back().push_back(word);
    }

    using enum Condition::Test;
    std::vector<Condition> conditions;
    for (const auto& words : clauses) {
      const auto limit = words.size() == 3 ? NumberText::ParseFloat(words[2]) : std::nullopt;
      // The search for operators turns away "speed>1", which without spaces is a single word and
      // would pass for a parameter's name.
      if (words.size() == 1 && words[0].find_first_of("<>=!") == std::string::npos)
        conditions.push_back({Parameter(words[0]), Set});
      else if (words.size() == 2 && words[0] == "not")
        conditions.push_back({Parameter(words[1]), Clear});
      else if (limit && (words[1] == ">" || words[1] == "<"))
        conditions.push_back({Parameter(words[0]), words[1] == ">" ? Above : Below, *limit});
      else
        return {};
    }
    return conditions;
  }

  // Adds the name on first use. All layers share the list, and Bind copies it in the same order,
  // so the index also fits the animator's own parameters.
  int Parameter(const std::string& name) {
    const int index = std::ranges::find(graph.parameters, name) - graph.parameters.begin();
    if (index == std::ssize(graph.parameters)) graph.parameters.push_back(name);
    return index;
  }

  AnimationGraph& graph;
  Reader& reader;
  // Of the layer being read.
  std::vector<std::string> stateNames;
};

}  // namespace

bool AnimationGraph::IsGraphKey(std::string_view key) {
  return key == "states" || key == "start" || key == "when" || key == "fade" || key == "layers";
}

std::shared_ptr<const AnimationGraph> AnimationGraph::Read(const Json& json, Reader& reader) {
  auto graph = std::make_shared<AnimationGraph>();
  GraphReader(*graph, reader).ReadGraph(json);
  return graph;
}

void Animations::Describe(Type<Animations>& type) {
  type.Reads([](Animations& record, const Json& json, Reader& reader) {
    reader.ReadFields(json, TypeOf<Animations>(), &record, &AnimationGraph::IsGraphKey);
    record.graph = AnimationGraph::Read(json, reader);
  });
}

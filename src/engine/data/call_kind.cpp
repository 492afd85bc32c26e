/*
 * Reads an authored call, written as text or as a one-member map with arguments, into an operation
 * and the object it acts on. Bind finds that pair first, because the operation's parameters decide
 * how ReadArguments converts each argument. If no operation is found, the arguments are not read.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/copier.h"
#include "engine/data/describe.h"

namespace {

class CallKind : public ValueKind {
 public:
  void Read(const Json& json, void* value, Reader& reader) const override {
    // Names are resolved from the reader's node, so without one even a well-formed call is
    // refused.
    if (!reader.node || !(json.is_string() || (json.is_object() && json.size() == 1)))
      return reader.Problem(json, "expected a call such as Door.Open or {Door.SetActive: true}");
    auto& call = *static_cast<AuthoredCall*>(value);
    Bind(json, json.is_string() ? json.get<std::string>() : json.begin().key(), call, reader);
    if (call.operation && json.is_object()) ReadArguments(json.front(), call, reader);
  }

  void Copy(const void* from, void* to, Copier& copier) const override {
    const auto& original = *static_cast<const AuthoredCall*>(from);
    // The assignment copies the operation and the plain arguments. Object references then go
    // through the copier; those among the arguments are both source and destination, having just
    // been copied.
    auto& copy = *static_cast<AuthoredCall*>(to) = original;
    copier.CopyReference(original.target, copy.target);
    for (Argument& argument : copy.arguments)
      if (auto* ref = std::get_if<ObjectRef>(&argument.value)) copier.CopyReference(*ref, *ref);
  }

 private:
  // With a target, only that node answers; without one, the nearest from here upwards that can.
  static void Bind(const Json& json, std::string_view text, AuthoredCall& call, Reader& reader) {
    // Splits at the last dot, so the target may contain dots: Hall.Door.Open gives Hall.Door and
    // Open.
    const size_t dot = text.rfind('.');
    const bool hasTarget = dot != std::string_view::npos;
    const std::string_view name = hasTarget ? text.substr(dot + 1) : text;
    Node* node = hasTarget ? ResolveNode(json, text.substr(0, dot), reader) : reader.node;
    if (!node) return;

    std::vector<Object*> candidates;
    // A node's components come before the node itself, and nearer nodes before their ancestors;
    // the first candidate with the operation wins. With a target the loop runs once.
    for (; node; node = hasTarget ? nullptr : node->Parent()) {
      for (const auto& component : node->Components()) candidates.push_back(component.get());
      candidates.push_back(node);
    }
    std::vector<std::string> known;
    for (Object* candidate : candidates) {
      call.operation = FindOperation(*candidate, name);
      call.target = candidate;
      if (call.operation) return;
    }
    for (Object* candidate : candidates)
      std::ranges::copy(OperationNames(*candidate->FindType()), std::back_inserter(known));
    reader.Unknown(json, "operation", name, known);
  }

  // Needs an empty argument list at the start, as its size picks the converter for the next
  // argument.
  static void ReadArguments(const Json& json, AuthoredCall& call, Reader& reader) {
    const auto& parameters = call.operation->parameters;
    if (json.is_null()) return;
    // A bare value has size 1 and iterates as itself, so {Door.SetActive: true} means the same as
    // [true]. Iterating a map would drop its member names, so maps are refused.
    if (json.is_object() || json.size() != parameters.size())
      return reader.Problem(json,
                            fmt::format("{} takes {} arguments", call.operation->name, parameters.size()));
    for (const Json& argument : json)
      call.arguments.push_back(parameters[call.arguments.size()](argument, reader));
  }
};

}  // namespace

const ValueKind& KindFor(AuthoredCall*) {
  static const CallKind kind;
  return kind;
}

// An event begins with its list of authored calls.
const ValueKind& EventKind() { return KindOf<std::vector<AuthoredCall>>(); }

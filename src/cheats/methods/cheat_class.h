#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "cheats/methods/cheat_value.h"

namespace ReroRarededed::Cheats {

// The identity by which a server names a cheat or its class. GUIDs compare as exact text.
class CheatAttribute {
 public:
  CheatAttribute(std::string guid, std::string description)
      : guid(std::move(guid)), description(std::move(description)) {}

  const std::string& GUID() const { return guid; }
  const std::string& Description() const { return description; }

 private:
  std::string guid;
  std::string description;
};

struct CheatClassAttribute : CheatAttribute {
  using CheatAttribute::CheatAttribute;
};
struct CheatMethodAttribute : CheatAttribute {
  using CheatAttribute::CheatAttribute;
};

// A static function that can be called with values. One with a parameter that no CheatValue holds does not
// compile, so every cheat can be listed.
struct CheatMethod {
  struct Parameter {
    std::string name;
    // Any value of its type.
    CheatValue sample;
  };

  template <class... Params>
  CheatMethod(std::string name, void (*function)(Params...), CheatMethodAttribute attribute,
              const std::vector<std::string>& parameterNames = {})
      : name(std::move(name)), attribute(std::move(attribute)) {
    (parameters.push_back({parameterNames.at(parameters.size()), std::decay_t<Params>()}), ...);
    run = [function]([[maybe_unused]] const std::vector<CheatValue>& arguments) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        function(std::get<std::decay_t<Params>>(arguments[I])...);
      }
      (std::index_sequence_for<Params...>());
    };
  }

  std::string name;
  CheatMethodAttribute attribute;
  std::vector<Parameter> parameters;
  // The arguments must match the parameters.
  std::function<void(const std::vector<CheatValue>&)> run;
};

// What a cheat definition class declares about itself.
struct CheatClass {
  std::string name;
  CheatClassAttribute attribute;
  std::vector<CheatMethod> methods;
};

// Finds cheats. Lookups give null when nothing matches; what they find lasts for the run.
class CheatSystemUtility {
 public:
  static const std::vector<CheatClass>& GetAllCheatClasses();
  static const std::vector<CheatMethod>& GetAllCheatMethods(const CheatClass& cheatClass) {
    return cheatClass.methods;
  }
  static const CheatClassAttribute& GetAttributteFromClass(const CheatClass& cheatClass) {
    return cheatClass.attribute;
  }
  static const CheatMethodAttribute& GetAttributteFromMethod(const CheatMethod& cheat) {
    return cheat.attribute;
  }

  static const CheatClass* GetClassByGuid(std::string_view guid,
                                          const CheatClassAttribute** attribute = nullptr);
  static const CheatMethod* GetMethodInfoByGuid(const CheatClass* cheatClass, std::string_view guid,
                                                const CheatMethodAttribute** attribute = nullptr);
};

}  // namespace ReroRarededed::Cheats

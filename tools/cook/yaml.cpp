#include "cook/yaml.h"

#include <yaml-cpp/yaml.h>

#include <nlohmann/json.hpp>

namespace {

Json Convert(const YAML::Node& node) {
  Json json;
  if (node.IsSequence()) {
    json = Json::array();
    for (const YAML::Node& element : node) json.push_back(Convert(element));
  } else if (node.IsMap()) {
    json = Json::object();
    for (const auto& member : node) json[member.first.Scalar()] = Convert(member.second);
  } else if (node.IsScalar()) {
    const bool quoted = node.Tag() == "!";
    if (!quoted) json = Json::parse(node.Scalar(), nullptr, false);
    if (!json.is_number() && !json.is_boolean()) json = node.Scalar();
  }
  return json;
}

}  // namespace

Json ParseYaml(const std::string& text) { return Convert(YAML::Load(text)); }

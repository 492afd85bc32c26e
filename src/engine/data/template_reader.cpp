/*
 * The node tree is built first, with an instance of each component attached but its fields unread.
 * Each instance is listed beside its JSON, and ReadComponents later fills them in that order, as
 * far as its budget goes. BuildNodes therefore has to come first. The listed pointers lead into
 * the document, which the shared pointer keeps alive between calls.
 */
#include "engine/data/template_reader.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"

namespace {

std::string WithoutSuffix(std::string_view key) { return std::string(key.substr(0, key.find('#'))); }

// A capital letter is enough, registered or not, so a misspelt class still reaches CreateObject; a
// lower-case name must be registered.
bool IsComponentKey(std::string_view key) {
  return (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') || Types::Find(WithoutSuffix(key));
}

}  // namespace

TemplateReader::TemplateReader(const std::string& path, std::shared_ptr<const Json> document)
    : reader(Reader::Mode::Authored, path), document(std::move(document)) {}

std::unique_ptr<Node> TemplateReader::BuildNodes() {
  const std::string& path = reader.Document();
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path;
  // "ui/menu" gives "menu".
  return Build(path.substr(path.rfind('/') + 1), *document);
}

std::unique_ptr<Node> TemplateReader::Build(std::string name, const Json& json) {
  auto node = std::make_unique<Node>(std::move(name));
  reader.ReadFields(json, TypeOf<Node>(), node.get(),
                    [](std::string_view key) { return key == "children" || IsComponentKey(key); });
  if (!json.is_object()) return node;

  for (auto member = json.begin(); member != json.end(); ++member) {
    if (!IsComponentKey(member.key())) continue;
    std::unique_ptr<Component> component(static_cast<Component*>(
        CreateObject(*member, WithoutSuffix(member.key()), Wanted::Of<Component>(), reader)));
    if (component) components.emplace_back(&node->Attach(std::move(component)), &*member);
  }

  const auto children = json.find("children");
  if (children == json.end() || children->is_null()) return node;
  if (!children->is_object()) {
    reader.Problem(*children, "expected the children as a map by name");
    return node;
  }
  for (auto child = children->begin(); child != children->end(); ++child)
    node->Adopt(Build(WithoutSuffix(child.key()), *child));
  return node;
}

bool TemplateReader::ReadComponents(int& budget) {
  // The position outlives the call, so the next one resumes at the first unread component.
  for (; nextToRead < components.size(); ++nextToRead) {
    if (budget <= 0) return false;
    const auto& [component, json] = components[nextToRead];
    reader.node = &component->GetNode();
    --budget;
    reader.ReadObject(*json, *component);
  }
  return true;
}

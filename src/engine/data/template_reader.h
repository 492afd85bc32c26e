#pragma once

#include <memory>
#include <vector>

#include "engine/data/reader.h"

class Component;

// Turns a template's document into nodes, in two steps, so that a reference finds its target wherever that
// is.
//
// A node's members are its own fields, "children" (a map by name), and one member per component, named for
// its class. "#anything" at the end of a child's or a component's key tells two of the same name apart.
class TemplateReader {
 public:
  TemplateReader(const std::string& path, std::shared_ptr<const Json> document);

  std::unique_ptr<Node> BuildNodes();
  // Reads at most `budget` components, taking one off for each, and says whether they are all read.
  bool ReadComponents(int& budget);

 private:
  std::unique_ptr<Node> Build(std::string name, const Json& json);

  Reader reader;
  std::shared_ptr<const Json> document;
  std::vector<std::pair<Component*, const Json*>> components;
  size_t nextToRead = 0;
};

/*
 * Reads from an SVG file what the atlas needs to know before drawing it: the viewBox, the density
 * and the sprites it holds. Expat walks the text and TopElements keeps the root and its direct
 * children, with their lines, so that errors can point at them. Parse then checks the root and
 * turns each marked element into a part.
 */
#include "atlas/drawing.h"

#include <expat.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace {

struct Element {
  int line = 1;
  std::map<std::string, std::string> attributes;

  // Empty when the attribute is absent.
  std::vector<double> Numbers(const std::string& name, size_t count) const {
    if (!attributes.contains(name)) return {};
    std::string text = attributes.at(name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) numbers.push_back(number);
    // Commas count as spaces, so "0,0 64,64" gives four numbers. Reading stops at the first thing
    // that is not a number, and short of the end of the text that is an error. An attribute that
    // is present but empty is refused too, for its count.
    if (numbers.size() != count || !stream.eof())
      throw ArtError(line, fmt::format("{} takes {} numbers", name, count));
    return numbers;
  }

  Drawing::Part AsPart(std::string id) const {
    return {std::move(id), line, Numbers("data-pivot", 2), Numbers("data-slice", 4)};
  }
};

// The root element, then its direct children.
std::vector<Element> TopElements(const std::string& svg) {
  struct Walk {
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser{XML_ParserCreate(nullptr), XML_ParserFree};
    std::vector<Element> elements;
    int depth = 0;

    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser.get())); }
  } walk;
  // Expat calls back through plain function pointers, so the handlers capture nothing and reach
  // the walk through the user data.
  const auto enter = [](void* data, const char*, const char** attributes) {
    Walk& walk = *static_cast<Walk*>(data);
    // The depth is raised even for elements that are skipped, because `leave` lowers it for every
    // one.
    if (walk.depth++ > 1) return;
    Element& element = walk.elements.emplace_back(Element{walk.Line()});
    for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
  };
  const auto leave = [](void* data, const char*) { --static_cast<Walk*>(data)->depth; };

  XML_SetUserData(walk.parser.get(), &walk);
  XML_SetElementHandler(walk.parser.get(), enter, leave);
  // The last argument marks the text as complete, so an empty or unclosed document fails here, and
  // Parse can count on a root in front.
  if (XML_Parse(walk.parser.get(), svg.data(), static_cast<int>(svg.size()), true) != XML_STATUS_OK)
    throw ArtError(walk.Line(), XML_ErrorString(XML_GetErrorCode(walk.parser.get())));
  return std::move(walk.elements);
}

}  // namespace

Drawing Drawing::Parse(const std::string& svg) {
  std::vector<Element> elements = TopElements(svg);
  const Element& root = elements.front();
  const std::vector<double> box = root.Numbers("viewBox", 4);
  if (box.empty() || box[2] <= 0 || box[3] <= 0) throw ArtError(root.line, "the drawing needs a viewBox");
  Drawing drawing{.viewBox = {box[0], box[1], box[2], box[3]}};
  if (const auto density = root.Numbers("data-density", 1); !density.empty()) drawing.density = density[0];
  if (drawing.density <= 0) throw ArtError(root.line, "data-density must be more than 0");

  for (Element& element : elements) {
    if (!element.attributes.contains("data-sprite")) continue;
    // A missing id is inserted as an empty string, so both are refused alike.
    const std::string& id = element.attributes["id"];
    if (id.empty() || std::ranges::count(drawing.parts, id, &Part::id))
      throw ArtError(element.line, "each sprite in a sheet needs an id of its own");
    drawing.parts.push_back(element.AsPart(id));
  }
  // Without a marked sprite the whole drawing is one, and its pivot and slice come from the root.
  if (drawing.parts.empty()) drawing.parts.push_back(root.AsPart(""));
  return drawing;
}

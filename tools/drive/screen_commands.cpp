// What is on the screen.

#include <fmt/format.h>

#include "drive/locate.h"
#include "drive/vocabulary.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "platform/picture.h"
#include "platform/text_tools.h"

namespace {

// Keeps each node's output to one line, and lets a script's TEXT match across a line break by
// writing a space.
std::string OnOneLine(const std::string& text) { return TextTools::Replace(text, "\n", " "); }

// A node out of sight is not printed, but its children are still visited, as they may be visible
// where it is not.
void PrintTree(const Node& parent, int depth) {
  for (const auto& node : parent.ChildView()) {
    if (!node->IsActive()) continue;
    const bool visible = IsVisible(*node);
    if (visible) {
      // IsVisible holds only for a node that has a box, so there is a value to take.
      const Rect box = *ScreenBoxOf(*node);
      const auto text = TextOf(*node);
      // The corner printed is the top left, as scripts count: in a view 960 high, a box whose top
      // is at y 900 prints 60.
      fmt::print("{:{}}{}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]\n", "", depth * 2, node->Name(),
                 text ? " \"" + OnOneLine(*text) + '"' : "", box.min.x, Screen::Size().y - box.max.y,
                 box.Width(), box.Height());
    }
    // The flag adds 1 or 0, so children of an unprinted node take its place in the indentation.
    PrintTree(*node, depth + visible);
  }
}

void Shot(Driver&, Words words) {
  if (!Screen::Capture().Save(words[0]))
    throw LineFailure(fmt::format("expected to write {}, and could not", words[0]));
}

// One visible node among those of that name is enough; a failure speaks only of the first.
Finding Visible(Driver&, Words words) {
  const std::vector<Node*> nodes = FindNodes(words[0]);
  for (const Node* node : nodes)
    if (IsVisible(*node)) return {true, node->Path() + " on screen"};
  return {false, nodes.empty() ? "no such active node" : nodes[0]->Path() + " out of sight"};
}

Finding Tappable(Driver&, Words words) {
  const std::vector<Node*> nodes = FindNodes(words[0]);
  for (const Node* node : nodes)
    if (TapPointOf(*node)) return {true, node->Path() + " within reach"};
  return {false, nodes.empty() ? "no such active node" : DescribeObstacle(*nodes[0])};
}

Finding TextShown(Driver&, Words words) {
  std::vector<std::string> texts;
  bool shown = false;
  // The walk goes on after a match, so the finding lists all visible texts either way. Each node
  // is searched alone: a phrase split between two nodes is not found.
  for (const Node* node : World::Root().Subtree(Search::Active)) {
    const auto text = TextOf(*node);
    if (!text || text->empty() || !IsVisible(*node)) continue;
    texts.push_back('"' + OnOneLine(*text) + '"');
    shown = shown || TextTools::Contains(OnOneLine(*text), words[0]);
  }
  return {shown, texts.empty() ? "no text" : TextTools::Join(texts, ", ")};
}

// Each change of picture page or blend costs the software renderer a call, and the game allows 30 a frame.
Finding DrawCallsAtMost(Driver&, Words words) {
  // The picture itself is thrown away; it is drawn so that the count read next belongs to the
  // current screen.
  Screen::Capture();
  const int calls = Screen::DrawCalls();
  return {calls <= ParseNumber(words[0]), fmt::format("{} calls", calls)};
}

const DriveCommand kCommands[] = {
    {"print tree", [](Driver&, Words) { PrintTree(World::Root(), 0); }},
    {"shot FILE", Shot},
};

const DriveCondition kConditions[] = {
    {"visible NODE", Visible},
    {"tappable NODE", Tappable},
    {"text TEXT", TextShown},
    {"draw-calls-at-most COUNT", DrawCallsAtMost},
};

}  // namespace

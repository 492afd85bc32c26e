#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/data/resources.h"

class Button;
class Label;

// What the panel's two lists, of cheats and of variables, share.
namespace ListTools {

constexpr size_t kMostMatches = 15;

// The text in a button's first child.
Label& CaptionOf(const Node& button);
// Also scrolls back to the top.
void Empty(Node& list);
Button& AddGroupButton(const Node& pattern, Node& list, const std::string& caption);
// With no group open, there is nothing to return from.
void ShowReturn(Button& button, const std::string& openGroup = "");

}  // namespace ListTools

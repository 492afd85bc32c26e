#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"

// Finding nodes the way a script names them and a player sees them. Boxes and points are view pixels from the
// bottom left.

// Lets a later layer name nodes its own way, as in `activity:1001`.
struct NodePrefix {
  NodePrefix(std::string prefix, std::function<Node*(const std::string& rest)> find);
};

// The active nodes with that name or end of a path, in tree order. "(Clone)" may be left out.
std::vector<Node*> FindNodes(const std::string& name);
// Throws LineFailure when there is none.
std::vector<Node*> RequireNodes(const std::string& name);

// What the node and its children cover.
std::optional<Rect> ScreenBoxOf(const Node& node);
// Active, not faded away, and at least partly in view.
bool IsVisible(const Node& node);
// What the node's own text reads, without tags.
std::optional<std::string> TextOf(const Node& node);

// What a finger at that point would end up on.
Node* NodeUnder(Vec2 point);
// A point where a finger would reach the node.
std::optional<Vec2> TapPointOf(const Node& node);
// Why there is none.
std::string DescribeObstacle(const Node& node);

/*
 * Reads insets, spots and anchors from their short JSON forms. Spots and anchors look names up in
 * the same table of corners, and a spot takes the middle of what it finds. An unlisted name is
 * passed to the reader together with the listed ones, and the centre is used in its place.
 */
#include "engine/ui/placement.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"

namespace {

struct NamedAnchors {
  std::string_view name;
  Anchors anchors;
};

const NamedAnchors kNamed[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-width", {{0, 0.5f}, {1, 0.5f}}},   {"fill-height", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

Anchors FindNamed(const Json& json, Reader& reader) {
  // Throws on anything but a string, so callers check the type first.
  const auto& name = json.get_ref<const std::string&>();
  std::vector<std::string> known;
  for (const NamedAnchors& named : kNamed) {
    if (named.name == name) return named.anchors;
    known.emplace_back(named.name);
  }
  reader.Unknown(json, "place", name, known);
  return {};
}

}  // namespace

void Insets::ReadFrom(const Json& json, Reader& reader) {
  Vec4 edges{0};
  reader.Read(json, edges);
  // The pair [10, 20] becomes 10 at left and right and 20 at top and bottom.
  if (json.is_array() && json.size() == 2) edges = {edges.x, edges.y, edges.x, edges.y};
  *this = {edges.x, edges.y, edges.z, edges.w};
}

void Spot::ReadFrom(const Json& json, Reader& reader) {
  if (!json.is_string()) return reader.Read(json, share);
  const Anchors named = FindNamed(json, reader);
  // Names for single points have equal corners and stay as they are, while fill-top, from (0, 1)
  // to (1, 1), becomes (0.5, 1).
  share = (named.min + named.max) / 2.f;
}

void Anchors::ReadFrom(const Json& json, Reader& reader) {
  if (json.is_string()) {
    *this = FindNamed(json, reader);
  } else if (json.is_array() && json.size() == 4) {
    // The first two numbers are the lower corner and the last two the upper: [0, 0, 1, 0.5] holds
    // on to the parent's lower half.
    Vec4 corners{0};
    reader.Read(json, corners);
    *this = {{corners.x, corners.y}, {corners.z, corners.w}};
  } else {
    // Other forms are read as one point. Equal corners keep the rectangle from stretching with its
    // parent.
    reader.Read(json, min);
    max = min;
  }
}

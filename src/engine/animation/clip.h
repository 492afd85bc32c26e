#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

// One property of one node that some clip drives. It has up to four channels, each of them a number.
struct AnimatedProperty {
  // Move, Turn and Stretch work on top of the pose that the node has. Field is any described field of a
  // component.
  enum class Kind { Position, Rotation, Scale, Move, Turn, Stretch, Active, Field };

  // From the animator's node; empty for that node itself.
  std::string path;
  std::string name;
  Kind kind = Kind::Field;
  // A rig may lack the node.
  bool optional = false;
};

struct Track {
  int property = 0;
  int channel = 0;
  // Flags and sprites jump from key to key, and are never blended.
  bool stepped = false;
  Curve curve;
};

// What the clips of one animator drive, each listed once, so that they can be blended by index.
struct TrackTable {
  // Reads {Body.scale.y: keys, ...}.
  std::vector<Track> ReadTracks(const Json& json, Reader& reader);

  std::vector<AnimatedProperty> properties;
  // A sprite track's values are indices into this.
  std::vector<Sprite> sprites;
};

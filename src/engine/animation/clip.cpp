/*
 * Reads the tracks of a clip. A label such as "Body.scale.y" is split into node path, property and
 * axis, and each key's value into up to four channels. Every channel that gets a key becomes a
 * track of its own, which refers to its property by an index into the table, so clips that drive
 * the same property share one entry.
 */
#include "engine/animation/clip.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"

namespace {

using Kind = AnimatedProperty::Kind;
using Channels = std::array<std::optional<float>, 4>;

constexpr std::pair<std::string_view, Kind> kNodeProperties[] = {
    {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale},  {"move", Kind::Move},
    {"turn", Kind::Turn},         {"stretch", Kind::Stretch},   {"active", Kind::Active}};

// Takes ".x", ".y" or ".z" off the end.
std::optional<int> TakeAxis(std::string& label) {
  if (!label.ends_with(".x") && !label.ends_with(".y") && !label.ends_with(".z")) return std::nullopt;
  // "Body.scale.y" gives axis 1 and leaves "Body.scale".
  const int axis = label.back() - 'x';
  label.resize(label.size() - 2);
  return axis;
}

AnimatedProperty ParseProperty(const std::string& label) {
  const size_t dot = label.rfind('.');
  // "(Hat).active" gives the optional path "Hat" and the name "active". Without a dot the path is
  // empty, and npos + 1 wraps to 0, so the whole label is the name.
  AnimatedProperty property{dot == label.npos ? "" : label.substr(0, dot), label.substr(dot + 1)};
  property.optional = property.path.starts_with('(') && property.path.ends_with(')');
  if (property.optional) property.path = property.path.substr(1, property.path.size() - 2);
  for (const auto& [name, kind] : kNodeProperties)
    if (name == property.name) property.kind = kind;
  return property;
}

// Path and name are enough to compare, since the kind follows from the name.
int IndexOf(const AnimatedProperty& wanted, std::vector<AnimatedProperty>& properties) {
  for (int i = 0; i < std::ssize(properties); ++i)
    if (properties[i].path == wanted.path && properties[i].name == wanted.name) return i;
  properties.push_back(wanted);
  return std::ssize(properties) - 1;
}

bool IsColor(const Json& value) {
  return value.is_string() && value.get_ref<const std::string&>().starts_with('#');
}
bool IsSprite(const Json& value) { return value.is_null() || (value.is_string() && !IsColor(value)); }

// Channels that the value does not mention stay empty, so that other tracks can drive them.
Channels ReadNumbers(const Json& value, Kind kind, std::optional<int> axis, Reader& reader) {
  Channels channels;
  if (IsColor(value)) {
    Color color;
    reader.Read(value, color);
    channels = {color.r, color.g, color.b};
    // A colour written without its alpha leaves that to another track.
    if (value.get_ref<const std::string&>().size() > std::string_view("#rrggbb").size())
      channels[3] = color.a;
  } else if (value.is_array() && !axis && value.size() <= channels.size()) {
    for (size_t i = 0; i < value.size(); ++i) reader.Read(value[i], channels[i].emplace());
  } else {
    float number = 0;
    reader.Read(value, number);
    // A bare number turns about z. For other properties it fills the first two channels, so a
    // scale of 1.1 sets x and y and leaves z alone.
    if (kind == Kind::Rotation || kind == Kind::Turn) axis = axis.value_or(2);
    if (axis)
      channels[*axis] = number;
    else
      channels = {number, number};
  }
  return channels;
}

}  // namespace

std::vector<Track> TrackTable::ReadTracks(const Json& json, Reader& reader) {
  std::vector<Track> tracks;
  if (!json.is_object()) {
    if (!json.is_null()) reader.Problem(json, "expected tracks such as {Body.scale: {0: 1, 0.5: 1.1}}");
    return tracks;
  }
  for (auto member = json.begin(); member != json.end(); ++member) {
    std::string label = member.key();
    const std::optional<int> axis = TakeAxis(label);
    const AnimatedProperty property = ParseProperty(label);
    std::array<Curve, 4> curves;
    bool stepped = false;
    Curve::ReadKeys(*member, reader, [&](float time, Ease ease, const Json& value) {
      Channels channels;
      if (value.is_boolean()) {
        channels[0] = value.get<bool>();
        stepped = true;
      } else if (IsSprite(value) && property.kind == Kind::Field) {
        // The index is taken before the sprite is added, and travels through the curve as a
        // number. Stepping keeps it from being blended into an index between two sprites.
        channels[0] = sprites.size();
        reader.Read(value, sprites.emplace_back());
        stepped = true;
      } else {
        channels = ReadNumbers(value, property.kind, axis, reader);
      }
      // A key adds only to the channels it sets: {0: [1, 2], 1: [3]} gives x two keys and y one.
      for (size_t i = 0; i < curves.size(); ++i)
        if (channels[i]) curves[i].Add({time, *channels[i], stepped ? Ease::Step : ease});
    });
    // IndexOf runs only for channels with keys, so a label without any adds no property to the
    // table.
    for (int channel = 0; channel < std::ssize(curves); ++channel)
      if (!curves[channel].IsEmpty())
        tracks.push_back({IndexOf(property, properties), channel, stepped, std::move(curves[channel])});
  }
  return tracks;
}

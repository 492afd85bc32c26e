/*
 * Reads and writes the values that have no described fields: numbers, texts, dates, vectors,
 * rotations, colours and rectangles. A KindFor overload picks the PlainKind for its type, whose
 * Read and Write call the Parse and Format overloads for that type. Parse only reports whether the
 * JSON fitted, and PlainKind turns a refusal into a problem that names the expected form.
 */
#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/data/kinds.h"
#include "engine/data/reader.h"
#include "platform/date_time.h"
#include "platform/guid.h"

namespace {

// Each Parse answers whether the JSON fitted, and leaves the value alone when it did not.

bool Parse(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean();
}

template <class V>
requires(std::is_integral_v<V> && !std::is_same_v<V, bool>) bool Parse(const Json& json, V& value) {
  // A number with a fraction part is refused even when it is whole, such as 3.0.
  if (!json.is_number_integer()) return false;
  // The range test uses the signedness the JSON is stored with, so a large unsigned number is not
  // mistaken for a negative one. For uint32_t both -1 and 4294967296 are refused.
  if (json.is_number_unsigned() ? !std::in_range<V>(json.get<uint64_t>())
                                : !std::in_range<V>(json.get<int64_t>()))
    return false;
  value = json.get<V>();
  return true;
}

template <std::floating_point V>
bool Parse(const Json& json, V& value) {
  // The limit leaves a little room above the largest value, because its rounded text can lie just
  // beyond it. For float, 3.4028235e38 passes here and is then clamped to the maximum.
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<V>::max() * 1.0000001)
    return false;
  value = static_cast<V>(std::clamp<double>(json.get<double>(), std::numeric_limits<V>::lowest(),
                                            std::numeric_limits<V>::max()));
  return true;
}

bool Parse(const Json& json, std::string& value) {
  // Numbers and flags are accepted as their JSON text, so 12 becomes "12" and true becomes "true".
  // Lists and objects are refused.
  if (json.is_structured()) return false;
  value = json.is_string() ? json.get<std::string>() : json.dump();
  return true;
}

template <class V>
requires requires { V::Parse(std::string_view()); }
// Serves types with a static Parse that returns an optional. JSON that is not a string counts as a
// failed parse.
bool Parse(const Json& json, V& value) {
  const auto parsed = json.is_string() ? V::Parse(json.get_ref<const std::string&>()) : std::nullopt;
  if (parsed) value = *parsed;
  return parsed.has_value();
}

bool Parse(const Json& json, std::vector<bool>& value) {
  if (!json.is_array() || !std::ranges::all_of(json, &Json::is_boolean)) return false;
  value = json.get<std::vector<bool>>();
  return true;
}

bool Parse(const Json& json, Json& value) {
  value = json;
  return true;
}

constexpr const char* kAxes[] = {"x", "y", "z", "w"};
constexpr const char* kChannels[] = {"r", "g", "b", "a"};

template <int N>
bool Parse(const Json& json, glm::vec<N, float>& value, const char* const* names = kAxes) {
  if (json.is_array() && json.size() > N) return false;
  // Works on a copy, so axes that are not given keep their current number and a bad axis halfway
  // leaves the value untouched.
  auto parsed = value;
  for (int axis = 0; axis < N; ++axis) {
    // A lone number stays the source for each axis, so 2 becomes (2, 2, 2). With a list, [1, 2]
    // read into (0, 0, 5) gives (1, 2, 5).
    const Json* number = &json;
    if (json.is_array()) number = axis < std::ssize(json) ? &json[axis] : nullptr;
    if (json.is_object()) number = json.contains(names[axis]) ? &json[names[axis]] : nullptr;
    if (number && !Parse(*number, parsed[axis])) return false;
  }
  value = parsed;
  return true;
}

bool Parse(const Json& json, Quat& value) {
  // Starts from zero and not from the current rotation, so [0, 90] means (0, 90, 0). The number 90
  // alone means (0, 0, 90).
  Vec3 degrees{0};
  if (!(json.is_number() ? Parse(json, degrees.z) : Parse(json, degrees))) return false;
  value = FromEuler(degrees);
  return true;
}

bool Parse(const Json& json, Color& value) {
  if (!json.is_string()) {
    // Channels that are left out become 1, so [1, 0, 0] is an opaque red. A lone number is refused
    // by the next line, although a vector would take it.
    Vec4 channels{1};
    if (!json.is_structured() || !Parse(json, channels, kChannels)) return false;
    value = {channels.r, channels.g, channels.b, channels.a};
    return true;
  }
  std::string text = json.get<std::string>();
  // Seven characters are a # and six digits without alpha, so full alpha is added.
  if (text.size() == 7) text += "ff";
  uint32_t bits = 0;
  // The parse has to stop exactly at the end, which refuses a text with a character that is not a
  // hexadecimal digit.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9])
    return false;
  // The first digits are the highest bits: "#3fa7a4ff" gives 63, 167, 164 and 255.
  value = Color::FromBytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
  return true;
}

bool Parse(const Json& json, Rect& value) {
  Vec4 numbers{0};
  if (!json.is_array() || json.size() != 4 || !Parse(json, numbers)) return false;
  // Authored as a corner and a size but held as two corners: [10, 20, 30, 40] becomes min (10, 20)
  // and max (40, 60). Format turns the second corner back into a size.
  value = {{numbers.x, numbers.y}, {numbers.x + numbers.z, numbers.y + numbers.w}};
  return true;
}

template <class V>
Json Format(const V& value) {
  if constexpr (requires { value.ToString(); })
    return value.ToString();
  else
    return value;
}

// Through its shortest text, so that 0.1f is written as 0.1 and not as the double nearest to it.
Json Format(float value) {
  const std::string text = fmt::to_string(value);
  double widened = 0;
  std::from_chars(text.data(), text.data() + text.size(), widened);
  return widened;
}

template <int N>
Json Format(const glm::vec<N, float>& value, const char* const* names = kAxes) {
  Json json;
  // Written as an object such as {"x": 1.0, "y": 2.0}, which Parse accepts through the same names.
  for (int axis = 0; axis < N; ++axis) json[names[axis]] = Format(value[axis]);
  return json;
}

Json Format(const Quat& value) { return Format(ToEuler(value)); }
Json Format(const Color& value) { return Format(Vec4(value.r, value.g, value.b, value.a), kChannels); }
Json Format(const Rect& value) {
  return Json::array(
      {Format(value.min.x), Format(value.min.y), Format(value.Width()), Format(value.Height())});
}

template <class V>
class PlainKind : public ValueKind {
 public:
  explicit PlainKind(const char* expected) : expected(expected) {}

  void Read(const Json& json, void* value, Reader& reader) const override {
    // Null is no problem and keeps the current value.
    if (!json.is_null() && !Parse(json, *static_cast<V*>(value)))
      reader.Problem(json, fmt::format("expected {}", expected));
  }
  void Write(const void* value, Json& json, JsonStyle) const override {
    json = Format(*static_cast<const V*>(value));
  }
  void Copy(const void* from, void* to, Copier&) const override {
    *static_cast<V*>(to) = *static_cast<const V*>(from);
  }

 private:
  const char* expected;
};

template <class V>
const ValueKind& Plain(V*, const char* expected) {
  // One kind exists for each V, and it keeps the text from the first call. The pointer is null and
  // only selects the type, so it must not be followed.
  static const PlainKind<V> kind(expected);
  return kind;
}

}  // namespace

const ValueKind& KindFor(bool* tag) { return Plain(tag, "true or false"); }
const ValueKind& KindFor(int32_t* tag) { return Plain(tag, "a whole number"); }
const ValueKind& KindFor(uint32_t* tag) { return Plain(tag, "a whole number, 0 or more"); }
const ValueKind& KindFor(int64_t* tag) { return Plain(tag, "a whole number"); }
const ValueKind& KindFor(uint64_t* tag) { return Plain(tag, "a whole number, 0 or more"); }
const ValueKind& KindFor(float* tag) { return Plain(tag, "a number"); }
const ValueKind& KindFor(double* tag) { return Plain(tag, "a number"); }
const ValueKind& KindFor(std::string* tag) { return Plain(tag, "a text"); }
const ValueKind& KindFor(std::vector<bool>* tag) { return Plain(tag, "a list of true or false"); }
const ValueKind& KindFor(DateTime* tag) { return Plain(tag, "a date"); }
const ValueKind& KindFor(Guid* tag) { return Plain(tag, "a GUID"); }
const ValueKind& KindFor(Json* tag) { return Plain(tag, "anything"); }
const ValueKind& KindFor(Vec2* tag) { return Plain(tag, "[x, y]"); }
const ValueKind& KindFor(Vec3* tag) { return Plain(tag, "[x, y, z]"); }
const ValueKind& KindFor(Vec4* tag) { return Plain(tag, "four numbers"); }
const ValueKind& KindFor(Quat* tag) { return Plain(tag, "degrees about z, or [x, y, z]"); }
const ValueKind& KindFor(Color* tag) { return Plain(tag, "a colour such as \"#3fa7a4\""); }
const ValueKind& KindFor(Rect* tag) { return Plain(tag, "[x, y, width, height]"); }

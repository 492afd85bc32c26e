/*
 * Turns marked-up UTF-8 into plain characters and a list of the same length holding the emphasis
 * of each. Parse goes through the text once and offers what stands between '<' and the next '>' to
 * OpenTags, which tracks the colours, sizes, bold and italic in force. A tag it takes leaves no
 * character behind; one it refuses stays as ordinary text.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#fff"}, {"black", "#000"}, {"red", "#f00"},
    {"green", "#0a0"}, {"blue", "#00f"},  {"yellow", "#ff0"}};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, code] : kNamedColors)
    if (text == name) text = code;
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // #0a0 becomes 00aa00, then gains ff to be opaque. Other lengths, such as four digits, fail the
  // check for eight below.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  return Color::FromBytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

std::optional<float> ParseSize(std::string_view text, float base) {
  const bool share = text.ends_with('%');
  // The bool counts as 1, which cuts off the percent sign. With a base of 40, 50% gives 20, -10
  // gives 30, and -40 comes to 0 and is refused.
  auto size = NumberText::ParseFloat(text.substr(0, text.size() - share));
  if (!size) return std::nullopt;
  if (share)
    *size *= base / 100;
  else if (text.starts_with('+') || text.starts_with('-'))
    *size += base;
  return std::isfinite(*size) && *size > 0 ? size : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(float size) : sizes{size} {}

  // False when this is no tag of ours.
  bool Take(std::string_view tag) {
    if (tag == "b" || tag == "/b") return Count(bold, tag == "b");
    if (tag == "i" || tag == "/i") return Count(italic, tag == "i");
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with("color=")) {
      const auto color = ParseColor(ValueOf(tag));
      if (color) colors.push_back(color);
      return color.has_value();
    }
    if (tag.starts_with("size=")) {
      // Measured from the size given to Parse, not the enclosing tag's, so 50% inside 50% is still
      // half.
      const auto size = ParseSize(ValueOf(tag), sizes.front());
      if (size) sizes.push_back(*size);
      return size.has_value();
    }
    return false;
  }

  Emphasis Current() const { return {colors.back(), sizes.back(), bold > 0, italic > 0}; }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
  }
  static bool Count(int& depth, bool opens) {
    // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
    depth = std::max(0, depth + (opens ? 1 : -1));
    return true;
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    // The bottom entry is the default that Current falls back on, so it must stay.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<float> sizes;
  int bold = 0, italic = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float size, bool readTags) {
  RichText parsed;
  OpenTags tags(size);
  for (size_t offset = 0; offset < text.size();) {
    char32_t character = Utf8::Next(text, offset);
    const size_t close = readTags && character == '<' ? text.find('>', offset) : text.npos;
    if (close != text.npos) {
      const std::string_view tag = text.substr(offset, close - offset);
      if (tag == "br") {
        character = '\n';
        offset = close + 1;
      } else if (tags.Take(tag)) {
        offset = close + 1;
        continue;
      }
    }
    // After a refused tag, offset is still just past its '<', so in "1 < 2 <b>" the later tag is
    // found.
    if (character == '\r') continue;
    parsed.characters += character == '\t' ? U' ' : character;
    parsed.emphasis.push_back(tags.Current());
  }
  return parsed;
}

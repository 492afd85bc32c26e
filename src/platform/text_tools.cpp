/*
 * Trims, splits, joins and escapes text byte by byte; only the comparison that ignores case goes
 * through the UTF-8 decoder. Searching by bytes works on UTF-8 because no character's encoding
 * occurs inside another's. Split and Join carry much of the rest: Replace is one followed by the
 * other, FormEscape is UrlEscape plus a Replace, and EncodeForm joins escaped pairs.
 */
#include "platform/text_tools.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/utf8.h"

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr size_t kNowhere = std::string_view::npos;

}  // namespace

std::string TextTools::Trim(std::string_view text, std::string_view characters) {
  size_t first = text.find_first_not_of(characters);
  if (first == kNowhere) return "";
  return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

bool TextTools::IsBlank(std::string_view text) { return text.find_first_not_of(kBlanks) == kNowhere; }
bool TextTools::Contains(std::string_view text, std::string_view part) { return text.find(part) != kNowhere; }

bool TextTools::EqualsIgnoringCase(std::string_view left, std::string_view right) {
  return Utf8::ToLower(left) == Utf8::ToLower(right);
}

std::vector<std::string> TextTools::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match without ever shortening the text, so it skips the loop and the
  // whole text comes back as one piece. With a comma, "a,,b" gives "a", "" and "b".
  while (!separator.empty()) {
    size_t end = text.find(separator);
    if (end == kNowhere) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> TextTools::Split(std::string_view text, char separator) {
  // The view points at this call's own parameter, which lasts until the other Split has copied the
  // pieces.
  return Split(text, std::string_view(&separator, 1));
}

std::string TextTools::Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string TextTools::Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` splits nothing, so the text comes back unchanged.
  return Join(Split(text, from), to);
}

std::string TextTools::ToBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (unsigned char byte : bytes) {
    // bitCount tells how many low bits still await a digit; older ones are shifted off the top.
    // "M" is 0x4D: its top six bits give 19, T, and the two left over become 16, Q, so the text is
    // TQ==.
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
  }
  if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> TextTools::FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char character) { return kBlanks.find(character) != kNowhere; });
  if (digits.size() % 4 != 0) return std::nullopt;
  // At most two are dropped. A third =, or one in the middle, is not a digit and fails the search
  // below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (char digit : digits) {
    size_t value = kBase64Digits.find(digit);
    if (value == kNowhere) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    // Fewer than eight bits left at the end are dropped: TQ holds 12 bits, which is one byte and
    // four spare bits.
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
  }
  return bytes;
}

std::string TextTools::UrlEscape(std::string_view text) {
  std::string escaped;
  for (char byte : text) {
    if (kUrlSafe.find(byte) != kNowhere) {
      escaped += byte;
    } else {
      // The cast keeps bytes from 0x80 up from being formatted as negative numbers.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}

// A + or % of the text itself is already %2B or %25 by now, so each %20 stands for a space.
std::string TextTools::FormEscape(std::string_view text) { return Replace(UrlEscape(text), "%20", "+"); }

std::string TextTools::UrlUnescape(std::string_view text) {
  std::string plain;
  for (size_t place = 0; place < text.size(); ++place) {
    const char* hex = text.data() + place + 1;
    unsigned char byte = 0;
    // A % without two hex digits after it is kept as it is, so "100%" survives.
    if (text[place] == '%' && place + 2 < text.size() &&
        std::from_chars(hex, hex + 2, byte, 16).ptr == hex + 2) {
      plain += static_cast<char>(byte);
      place += 2;
    } else {
      plain += text[place] == '+' ? ' ' : text[place];
    }
  }
  return plain;
}

std::string TextTools::EncodeForm(const FormFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(FormEscape(name) + "=" + FormEscape(value));
  return Join(pairs, "&");
}

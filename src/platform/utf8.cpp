/*
 * Turns UTF-8 into code points and back; the rest is built on Next and Encode. Length, Substring
 * and the case changes decode the whole text first, so their cost grows with it. A malformed byte
 * becomes U+FFFD and is written back as that character, so the original byte is lost.
 */
#include "platform/utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace {

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

int EncodedLength(char32_t code) {
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
  // The C library's own Unicode tables, which no language's rules bend.
  static const locale_t kUnicode = [] {
    locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Without the first locale only ASCII letters change case.
    return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  }();
  std::u32string characters = Utf8::Decode(text);
  // One character for one, so the count stays the same, though the number of bytes may not.
  for (char32_t& character : characters) character = change(character, kUnicode);
  return Utf8::Encode(characters);
}

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& offset) {
  auto lead = static_cast<unsigned char>(text[offset++]);
  int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A single leading 1 marks a continuation byte out of place. On failure offset has moved past
  // the lead alone, so the bytes after it are read afresh.
  if (length == 1 || length > 4 || offset + length - 1 > text.size()) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (unsigned char byte : text.substr(offset, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  // The second test rejects overlong forms: C0 80 gives code 0, which needs one byte, not two.
  if (!IsCharacter(code) || EncodedLength(code) != length) return kReplacement;
  offset += length - 1;
  return code;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Utf8::Encode(char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  int length = EncodedLength(character);
  std::string bytes(length, '\0');
  // Fills from the end, six bits a byte. U+20AC takes three: AC, then 82, and the 2 left over
  // joins the lead as E2.
  for (int place = length - 1; place > 0; --place) {
    bytes[place] = static_cast<char>(0x80 | (character & 0x3F));
    character >>= 6;
  }
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  bytes[0] = static_cast<char>(kLeadBits[length - 1] | character);
  return bytes;
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) text += Encode(character);
  return text;
}

size_t Utf8::Length(std::string_view text) { return Decode(text).size(); }

std::string Utf8::Substring(std::string_view text, size_t first, size_t count) {
  std::u32string characters = Decode(text);
  return first < characters.size() ? Encode(characters.substr(first, count)) : "";
}

std::string Utf8::ToLower(std::string_view text) { return ChangeCase(text, towlower_l); }
std::string Utf8::ToUpper(std::string_view text) { return ChangeCase(text, towupper_l); }

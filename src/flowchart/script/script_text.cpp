/*
 * Joins the texts of a field into one string and, in a checking run, reports each one that still
 * has words outside markers and tags.
 */
#include "flowchart/script/script_text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "engine/data/resource_store.h"
#include "platform/run_state.h"

namespace {

// Outside {markers} and <tags>.
bool HasWords(std::string_view text) {
  int depth = 0;
  // Taken as unsigned because std::isalpha is undefined for the negative values that UTF-8 bytes
  // can have as plain char.
  for (const unsigned char character : text) {
    if (character == '{' || character == '<') ++depth;
    if (character == '}' || character == '>') --depth;
    if (depth <= 0 && std::isalpha(character)) return true;
  }
  return false;
}

}  // namespace

void ScriptText::ReadFrom(const Json& json, Reader& reader) {
  clear();
  // A lone string is visited once, like a list of one. With "Hi" and "Yo" the result is "{-}Hi", a
  // line break and "{-}Yo".
  for (const Json& variant : json) {
    std::string text;
    reader.Read(variant, text);
    ExpectTranslated(text, variant, reader);
    if (json.size() > 1) append(empty() ? "{-}" : "\n{-}");
    append(text);
  }
}

void ScriptText::ExpectTranslated(std::string_view text, const Json& where, Reader& reader) {
  // A cooked text such as {%greeting} passes, as its letters stand inside braces.
  if (RunState<ResourceStore>().check && HasWords(text))
    reader.Problem(where, fmt::format("\"{}\" has no Spanish; write \"English | Español\"", text));
}

/*
 * Fills described values from JSON by matching member names to fields and passing each member to
 * its field's kind, which may call back into the reader for nested values. The mode decides how
 * strict this is: authored documents also allow short forms and have unknown names reported, while
 * for others unknown names are passed over. Problems go to the running resource check if there is
 * one, and otherwise to the log.
 */
#include "engine/data/reader.h"

#include <nlohmann/json.hpp>

#include "engine/data/resource_store.h"
#include "engine/data/type_info.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The nearest type with a shorthand wins, so a derived type's own hides that of its base.
std::string_view ShorthandOf(const TypeInfo& type) {
  return type.shorthand.empty() && type.base ? ShorthandOf(*type.base) : type.shorthand;
}

}  // namespace

void Reader::ReadValue(const Json& json, const TypeInfo& type, void* value) {
  // A type's own read function replaces the matching of fields entirely.
  if (type.read)
    type.read(value, json, *this);
  else
    ReadFields(json, type, value);
}

void Reader::ReadFields(const Json& json, const TypeInfo& type, void* value, bool (*skip)(std::string_view)) {
  const auto readField = [&](std::string_view name, const Json& member) {
    // This member stands for the whole value, so it is read again as if it had been given in place
    // of the object.
    if (IsAuthored() && name == kShortForm) return ReadValue(member, type, value);
    bool found = false;
    type.ForEachField(value, [&](const FieldInfo& field, void* address) {
      if (mode == Mode::StoredAnyCase ? !SameLetters(field.name, name) : field.name != name) return;
      found = true;
      field.kind().Read(member, address, *this);
      if (!field.category.empty()) ExpectNames(member, field.category);
    });
    if (found || !IsAuthored()) return;
    std::vector<std::string> known;
    // The names are gathered only once a name has failed, to go with the report.
    type.ForEachField(value, [&](const FieldInfo& field, void*) { known.emplace_back(field.name); });
    Unknown(member, fmt::format("{} field", type.name), name, known);
  };

  if (json.is_object()) {
    for (auto member = json.begin(); member != json.end(); ++member)
      if (!(skip && skip(member.key())) && member.key() != "record") readField(member.key(), *member);
  } else if (!json.is_null()) {
    // With the shorthand "seconds", a plain 5 is read like {"seconds": 5}.
    if (IsAuthored() && !ShorthandOf(type).empty())
      readField(ShorthandOf(type), json);
    else
      Problem(json, fmt::format("expected the fields of {}", type.name));
  }
}

void Reader::ReadObject(const Json& json, Object& object) {
  // The object's class has to be registered, as the type is used without a test.
  const TypeInfo& type = *object.FindType();
  void* value = dynamic_cast<void*>(&object);
  ReadValue(json, type, value);
  // An authored object is handed to the store instead of running its hook here, while any other
  // object gets its hook at once.
  if (IsAuthored())
    RunState<ResourceStore>().WhenLoaded(object, {document, &json});
  else
    type.RunAfterLoad(value);
}

void Reader::Problem(const Json& where, const std::string& message) {
  // The first message is kept in every mode, even where nothing is reported.
  if (firstProblem.empty()) firstProblem = message;
  if (!IsAuthored()) return;
  if (ResourceCheck* check = RunState<ResourceStore>().check)
    check->Problem({document, &where}, message);
  else
    Log::Error("{}: {}", document, message);
}

void Reader::Unknown(const Json& where, std::string_view what, std::string_view name,
                     std::span<const std::string> known) {
  Problem(where, UnknownName(what, name, known));
}

void Reader::Expect(const Json& where, std::string_view category, std::string_view name) {
  if (!IsAuthored()) return;
  if (ResourceCheck* check = RunState<ResourceStore>().check)
    check->Expect({document, &where}, category, name);
}

void Reader::ExpectNames(const Json& json, std::string_view category) {
  // Goes through nested lists and through the values of objects, but not their keys. A number is
  // checked as its text, so 7 is looked up as "7", and empty texts are skipped.
  if (json.is_structured()) {
    for (const Json& element : json) ExpectNames(element, category);
  } else if (json.is_number()) {
    Expect(json, category, json.dump());
  } else if (json.is_string() && !json.get_ref<const std::string&>().empty()) {
    Expect(json, category, json.get_ref<const std::string&>());
  }
}

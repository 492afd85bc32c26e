#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/data/resource_check.h"
#include "engine/data/value_kind.h"

class Node;
class Object;
struct TypeInfo;

// Reads JSON into described values. A value that does not fit is reported and its field keeps what it had.
class Reader {
 public:
  enum class Mode {
    // A resource: an unknown member is a problem.
    Authored,
    // Saved or received text: unknown members are ignored, and references are not followed.
    Stored,
    StoredAnyCase,
  };

  // Among an authored value's fields, this key holds its short form; the cook writes it when it merges the
  // two.
  static constexpr std::string_view kShortForm = "=";

  explicit Reader(Mode mode, std::string document = {}) : mode(mode), document(std::move(document)) {}

  template <class V>
  void Read(const Json& json, V& value) {
    KindOf<V>().Read(json, &value, *this);
  }
  // The type's own reader when it has one, else its fields.
  void ReadValue(const Json& json, const TypeInfo& type, void* value);
  // Members that `skip` accepts are somebody else's business.
  void ReadFields(const Json& json, const TypeInfo& type, void* value,
                  bool (*skip)(std::string_view) = nullptr);
  // Also books the object's after-load and check hooks for when the whole load is complete.
  void ReadObject(const Json& json, Object& object);

  void Problem(const Json& where, const std::string& message);
  void Unknown(const Json& where, std::string_view what, std::string_view name,
               std::span<const std::string> known);
  // Only the cook's check looks at this.
  void Expect(const Json& where, std::string_view category, std::string_view name);

  bool IsAuthored() const { return mode == Mode::Authored; }
  const std::string& Document() const { return document; }
  // Empty when everything fitted.
  const std::string& FirstProblem() const { return firstProblem; }

  // The node whose component is being read; references to other nodes start here. Null in a record.
  Node* node = nullptr;

 private:
  void ExpectNames(const Json& json, std::string_view category);

  Mode mode;
  std::string document;
  std::string firstProblem;
};

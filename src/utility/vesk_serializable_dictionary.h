#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/describe.h"

// A dictionary that is authored and stored as two lists of one length: {keys: [a, b], values: [1, 2]}. A
// plain OrderedMap field is authored as a map, and serves wherever that form is not needed.
template <class TKey, class TValue>
class VeskSerializableDictionary : public OrderedMap<TKey, TValue> {
 public:
  static void Describe(Type<VeskSerializableDictionary>& type) {
    type.Field("keys", &VeskSerializableDictionary::keys)
        .Field("values", &VeskSerializableDictionary::values);
  }

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Throws std::invalid_argument when the lists do not pair up, and at a repeated key.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size())
      throw std::invalid_argument(
          fmt::format("there are {} keys and {} values after deserialization. Make sure that both key and "
                      "value types are serializable.",
                      keys.size(), values.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
      if (this->Contains(keys[i]))
        throw std::invalid_argument(fmt::format("key {} repeats an earlier one", i + 1));
      this->Entries().emplace_back(keys[i], values[i]);
    }
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
};

// Runs the two hooks around loading and storing.
template <class TKey, class TValue>
const ValueKind& KindFor(VeskSerializableDictionary<TKey, TValue>*) {
  using Dictionary = VeskSerializableDictionary<TKey, TValue>;
  using Map = OrderedMap<TKey, TValue>;

  struct Kind : StructKind {
    Kind() : StructKind(&TypeOf<Dictionary>) {}

    void Read(const Json& json, void* value, Reader& reader) const override {
      StructKind::Read(json, value, reader);
      try {
        static_cast<Dictionary*>(value)->OnAfterDeserialize();
      } catch (const std::invalid_argument& error) {
        reader.Problem(json, error.what());
      }
    }
    void Write(const void* value, Json& json, JsonStyle style) const override {
      Dictionary stored = *static_cast<const Dictionary*>(value);
      stored.OnBeforeSerialize();
      StructKind::Write(&stored, json, style);
    }
    void Copy(const void* from, void* to, Copier& copier) const override {
      const Map* source = static_cast<const Dictionary*>(from);
      Map* target = static_cast<Dictionary*>(to);
      KindOf<Map>().Copy(source, target, copier);
    }
  };
  static const Kind kind;
  return kind;
}

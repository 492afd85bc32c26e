#pragma once

#include <optional>

#include "engine/data/resources.h"

namespace Quenlow::ReroRarededed {

// The shape of the earlier save format, which knew values by collection and name. The record of the same
// shape at kPath tells which of today's variables takes each of them.
class OldSave : public Record {
 public:
  static constexpr std::string_view kPath = "SaveManager/Collections";

  struct MValue2 {
    static void Describe(::Type<MValue2>& type);

    int Type = 0;
    // In a save, the value.
    std::optional<std::string> defaultData;
    // In the record, the GUID of today's variable.
    std::optional<std::string> idData;
  };

  // Names, and at the same positions what they stand for.
  template <class Value>
  struct Table {
    static void Describe(Type<Table>& type);
    const Value* Find(std::string_view key) const;

    std::vector<std::string> m_keys;
    std::vector<Value> m_values;
  };

  using Collection = Table<MValue2>;

  struct MValue {
    static void Describe(Type<MValue>& type);

    OldSave::Collection Collection;
  };

  using Database = Table<MValue>;

  static void Describe(Type<OldSave>& type);

  Database DataBase;
};

struct OldSaveParser {
  // Overwrites today's variables with the values of an old save, raising no events.
  static void OnParse(std::string_view json, const OldSave& oldSaveCollection);
};

}  // namespace Quenlow::ReroRarededed

/*
 * Turns a variable's tag into the type_info of its C++ type, the reverse of GetEnumFromType,
 * except that Null shares std::string with String and so cannot be told from it afterwards.
 */
#include "framework/save/persistent_type_data.h"

namespace Quenlow::ReroRarededed {

const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData tag) {
  switch (tag) {
    case TypeData::Int:
      return &typeid(int);
    case TypeData::Float:
      return &typeid(float);
    case TypeData::String:
    case TypeData::Null:
      return &typeid(std::string);
    case TypeData::Bool:
      return &typeid(bool);
    case TypeData::DateTime:
      return &typeid(DateTime);
    case TypeData::Double:
      return &typeid(double);
  }
  return nullptr;
}

}  // namespace Quenlow::ReroRarededed

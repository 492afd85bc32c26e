/*
 * Fills the declarations and converts between their two forms, VariableRev with a parsed Guid and
 * VariableDisk with the GUID as text. Constructors and conversions alike pass through
 * AssignValues, so a field added to one form has to be carried through both AssignValues methods
 * and both conversion operators.
 */
#include "framework/save/variable_declarations.h"

namespace Quenlow::ReroRarededed {

void NewVariableGenericInfo::AssignValues(std::string collection, std::string name, std::string defaultText,
                                          TypeData tag, std::string purpose, Guid id) {
  collectionName = std::move(collection);
  variableName = std::move(name);
  defValueString = std::move(defaultText);
  typeData = tag;
  description = std::move(purpose);
  idVariable = id;
}

VariableRev::VariableRev(std::string name, std::string defaultText, TypeData tag, std::string collection,
                         std::string purpose, Guid id) {
  // The constructor takes the name first, AssignValues the collection first. Both are strings, so
  // a swap would compile unnoticed.
  AssignValues(std::move(collection), std::move(name), std::move(defaultText), tag, std::move(purpose), id);
}

VariableRev::operator VariableDisk() const {
  // The order here is that of the VariableDisk constructor, name before collection.
  return {variableName, defValueString, typeData, collectionName, description, idVariable};
}

}  // namespace Quenlow::ReroRarededed

REGISTER_TYPE(VariableDisk);

void VariableDisk::Describe(Type<VariableDisk>& type) {
  type.Field("idVariable", &VariableDisk::idVariable)
      .Field("variableName", &VariableDisk::variableName)
      .Field("defaultValue", &VariableDisk::defaultValue)
      .Field("typeData", &VariableDisk::typeData)
      .Field("collectionName", &VariableDisk::collectionName)
      .Field("description", &VariableDisk::description);
}

VariableDisk::VariableDisk(std::string name, std::string defaultText, PersistentTypeData::TypeData tag,
                           std::string collection, std::string purpose, Guid id) {
  AssignValues(std::move(collection), std::move(name), std::move(defaultText), tag, std::move(purpose), id);
}

void VariableDisk::AssignValues(std::string collection, std::string name, std::string defaultText,
                                PersistentTypeData::TypeData tag, std::string purpose, Guid id) {
  // Even an empty Guid is written out in its text form.
  idVariable = id.ToString();
  variableName = std::move(name);
  defaultValue = std::move(defaultText);
  typeData = tag;
  collectionName = std::move(collection);
  description = std::move(purpose);
}

VariableDisk::operator VariableRev() const {
  // Text that is no GUID becomes the empty Guid, so converting to VariableRev and back does not
  // bring the original text back.
  const Guid id = Guid::Parse(idVariable).value_or(Guid());
  return {variableName, defaultValue, typeData, collectionName, description, id};
}

bool VariableDisk::operator==(const VariableDisk& other) const {
  // The id texts are compared as well, because two different unreadable ids would both convert to
  // the empty Guid and look equal. It also keeps equality in line with GetHashCode, which hashes
  // that text.
  return idVariable == other.idVariable && VariableRev(*this) == VariableRev(other);
}

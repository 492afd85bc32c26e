/*
 * Turns declared cheats into descriptions for the panel, and recorded calls back into running
 * functions. CheatMethodInfo copies what there is to show about a cheat; CheatMethodInvokeInfo
 * records a call as two GUIDs and a list of typed texts. GetInvokeInfo makes such a record from a
 * description and values, and Invoke looks the cheat up again, rebuilds the values, checks them
 * and calls it. A record holds no pointer to the cheat, so it can also come from outside as data.
 */
#include "cheats/methods/cheat_method_invoker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/describe.h"

namespace ReroRarededed::Cheats {

void CheatMethodInfo::ParameterInfo::Describe(::Type<ParameterInfo>& type) {
  type.Field("internalType", &ParameterInfo::internalType);
  type.Field("type", &ParameterInfo::type).Field("name", &ParameterInfo::name);
}

void CheatMethodInfo::Describe(Type<CheatMethodInfo>& type) {
  type.Field("classGUID", &CheatMethodInfo::classGUID).Field("className", &CheatMethodInfo::className);
  type.Field("classDescription", &CheatMethodInfo::classDescription);
  type.Field("methodGUID", &CheatMethodInfo::methodGUID).Field("methodName", &CheatMethodInfo::methodName);
  type.Field("methodDescription", &CheatMethodInfo::methodDescription);
  type.Field("parameters", &CheatMethodInfo::parameters);
}

// Unlike Invoke, which ignores an unknown cheat, this throws. The class is checked before the
// method because the second message uses its name.
CheatMethodInfo::CheatMethodInfo(const std::string& classGuid, const std::string& methodGuid) {
  const CheatClass* cheatClass = CheatSystemUtility::GetClassByGuid(classGuid);
  if (!cheatClass) throw std::invalid_argument("There's no Cheat Class with the GUID " + classGuid);
  const CheatMethod* cheat = CheatSystemUtility::GetMethodInfoByGuid(cheatClass, methodGuid);
  if (!cheat)
    throw std::invalid_argument("There's no Cheat Method in the class " + cheatClass->name +
                                " with the GUID " + methodGuid);
  Initialize(*cheatClass, *cheat);
}

void CheatMethodInfo::Initialize(const CheatClass& cheatClass, const CheatMethod& cheat) {
  classGUID = cheatClass.attribute.GUID();
  className = cheatClass.name;
  classDescription = cheatClass.attribute.Description();
  methodGUID = cheat.attribute.GUID();
  methodName = cheat.name;
  methodDescription = cheat.attribute.Description();
  // Without this, initializing an object again would add the new parameters after the old ones.
  parameters.clear();
  // The sample serves only for its type, from which both type names are taken; its value is not
  // used.
  for (const auto& [name, sample] : cheat.parameters)
    parameters.push_back({FullTypeToken(sample), ShortTypeName(sample), name});
}

void CheatMethodInvokeInfo::ParameterInfo::Describe(Type<ParameterInfo>& type) {
  type.Field("type", &ParameterInfo::type).Field("value", &ParameterInfo::value);
}

void CheatMethodInvokeInfo::Describe(Type<CheatMethodInvokeInfo>& type) {
  type.Field("classGUID", &CheatMethodInvokeInfo::classGUID);
  type.Field("methodGUID", &CheatMethodInvokeInfo::methodGUID);
  type.Field("parameters", &CheatMethodInvokeInfo::parameters);
}

CheatMethodInvokeInfo::CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID,
                                             const std::vector<CheatValue>& values)
    : classGUID(std::move(classGUID)), methodGUID(std::move(methodGUID)), parameters(GetArguments(values)) {}

std::vector<CheatMethodInvokeInfo::ParameterInfo> CheatMethodInvokeInfo::GetArguments(
    const std::vector<CheatValue>& values) {
  std::vector<ParameterInfo> arguments;
  arguments.reserve(values.size());
  // The type is stored beside the text because text alone is ambiguous: "1" could be an integer or
  // a string.
  for (const CheatValue& value : values) arguments.push_back({FullTypeToken(value), CheatValueText(value)});
  return arguments;
}

std::vector<CheatValue> CheatMethodInvokeInfo::GetArgumentObjects() const {
  std::vector<CheatValue> values;
  for (const ParameterInfo& parameter : parameters) values.push_back(parameter.GetValue());
  return values;
}

// Lists the cheats class by class in declaration order, which the panel's class buttons follow as
// well.
std::vector<CheatMethodInfo> CheatMethodInvoker::GetAllCheatMethods() {
  std::vector<CheatMethodInfo> all;
  for (const CheatClass& cheatClass : CheatSystemUtility::GetAllCheatClasses())
    for (const CheatMethod& cheat : cheatClass.methods) all.emplace_back(cheatClass, cheat);
  return all;
}

CheatMethodInvokeInfo CheatMethodInvoker::GetInvokeInfo(const CheatMethodInfo& info,
                                                        const std::vector<CheatValue>& values) {
  // Only the GUIDs identify the cheat in the record, so renaming a cheat or its class leaves
  // existing records usable.
  return {info.ClassGUID(), info.MethodGUID(), values};
}

void CheatMethodInvoker::Invoke(const CheatMethodInvokeInfo& record) {
  const CheatMethod* cheat =
      CheatSystemUtility::GetMethodInfoByGuid(record.GetClassType(), record.MethodGUID());
  // A null class or an unmatched method GUID ends the call here without an error, before any
  // argument is rebuilt.
  if (!cheat) return;
  const std::vector<CheatValue> arguments = record.GetArgumentObjects();
  // Compares which type each variant holds, not its value, and nothing is converted. For
  // DoSomethingWithParametersA an integer and then a string fit; the same two swapped, or the
  // integer alone, do not.
  const auto fits = [](const CheatValue& argument, const CheatMethod::Parameter& parameter) {
    return argument.index() == parameter.sample.index();
  };
  if (!std::ranges::equal(arguments, cheat->parameters, fits))
    throw std::invalid_argument("The arguments do not fit the parameters of " + cheat->name);
  // run indexes the arguments without a bounds check and takes each by its exact type. The test
  // above is what keeps a short list from being read past its end.
  cheat->run(arguments);
}

}  // namespace ReroRarededed::Cheats

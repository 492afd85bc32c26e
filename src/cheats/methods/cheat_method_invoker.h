/*
 * Carries cheats as text: CheatMethodInfo describes a cheat, CheatMethodInvokeInfo holds one call,
 * and CheatMethodInvoker lists the cheats and runs the calls. A caller takes an info, turns it and
 * some typed values into a record with GetInvokeInfo, then hands that record to Invoke. A record
 * names its cheat by class and method GUID, so it holds no pointers.
 */
#pragma once

#include "cheats/methods/cheat_class.h"
#include "engine/core/object.h"

namespace ReroRarededed::Cheats {

// Describes one cheat, for lists and for JSON.
class CheatMethodInfo {
 public:
  struct ParameterInfo {
    // The leading :: is needed because the member function Type() hides the global template of
    // that name inside this struct.
    static void Describe(::Type<ParameterInfo>& type);

    const std::string& InternalType() const { return internalType; }
    const std::string& Type() const { return type; }
    const std::string& Name() const { return name; }

    std::string internalType;
    std::string type;
    std::string name;
  };
  static void Describe(Type<CheatMethodInfo>& type);

  CheatMethodInfo() = default;
  CheatMethodInfo(const CheatClass& cheatClass, const CheatMethod& cheat) { Initialize(cheatClass, cheat); }
  // Throws std::invalid_argument when there is no such cheat.
  CheatMethodInfo(const std::string& classGuid, const std::string& methodGuid);
  void Initialize(const CheatClass& cheatClass, const CheatMethod& cheat);

  const std::string& ClassGUID() const { return classGUID; }
  const std::string& ClassName() const { return className; }
  const std::string& ClassDescription() const { return classDescription; }
  const std::string& MethodGUID() const { return methodGUID; }
  const std::string& MethodName() const { return methodName; }
  const std::string& MethodDescription() const { return methodDescription; }
  const std::vector<ParameterInfo>& Parameters() const { return parameters; }

 private:
  // Held by value, so an info stays valid after the CheatClass and CheatMethod it was built from
  // are gone.
  std::string classGUID, className, classDescription;
  std::string methodGUID, methodName, methodDescription;
  std::vector<ParameterInfo> parameters;
};

// One call of a cheat, all in text, as a server sends it.
class CheatMethodInvokeInfo {
 public:
  // Has no name, so only its position can tie a value to a parameter.
  struct ParameterInfo {
    static void Describe(Type<ParameterInfo>& type);

    // Parses on each call and may throw: "System.Int32" with "7" gives the int 7, with "abc"
    // std::invalid_argument. An unknown type gives the empty alternative.
    CheatValue GetValue() const { return ParseCheatValue(type, value); }

    std::string type;
    std::string value;
  };
  static void Describe(Type<CheatMethodInvokeInfo>& type);

  CheatMethodInvokeInfo() = default;
  CheatMethodInvokeInfo(std::string classGUID, std::string methodGUID, const std::vector<CheatValue>& values);
  static std::vector<ParameterInfo> GetArguments(const std::vector<CheatValue>& values);

  const std::string& ClassGUID() const { return classGUID; }
  const std::string& MethodGUID() const { return methodGUID; }
  const std::vector<ParameterInfo>& Parameters() const { return parameters; }
  // Looks the class up afresh on each call; the record keeps only the GUID.
  const CheatClass* GetClassType() const { return CheatSystemUtility::GetClassByGuid(classGUID); }
  std::vector<CheatValue> GetArgumentObjects() const;

 private:
  std::string classGUID, methodGUID;
  std::vector<ParameterInfo> parameters;
};

// Lists the cheats and calls them.
class CheatMethodInvoker {
 public:
  static std::vector<CheatMethodInfo> GetAllCheatMethods();
  static CheatMethodInvokeInfo GetInvokeInfo(const CheatMethodInfo& info,
                                             const std::vector<CheatValue>& values);
  // An unknown cheat does nothing. Throws std::invalid_argument when the arguments do not parse or do not
  // fit.
  static void Invoke(const CheatMethodInvokeInfo& record);
};

}  // namespace ReroRarededed::Cheats

#pragma once

#include "cheats/methods/cheat_method_invoker.h"
#include "framework/save/variable_operations.h"

namespace ReroRarededed::Cheats {

// The base of every class of cheats. Each lists its own in Declare, and is named in cheat_class.cpp. The
// records are the redeem service's reply.
class CheatDefinition {
 public:
  struct cheat {
    static void Describe(Type<cheat>& type);

    std::vector<Quenlow::ReroRarededed::OperationOnVariable> Variables;
    std::vector<CheatMethodInvokeInfo> Methods;
  };
  struct jsonMSG {
    static void Describe(Type<jsonMSG>& type);

    // A `cheat`, as JSON.
    std::string json;
  };
  struct CheatResponse {
    static void Describe(Type<CheatResponse>& type);

    // 1 means accepted.
    int success = 0;
    std::vector<jsonMSG> message;
  };
};

class ReroraredededCheats : public CheatDefinition {
 public:
  static CheatClass Declare();

  // Closes every other popup first.
  static void OpenCheatsPopup();
};

// These write the diary's variables directly: no reveal, no sound, no analytics.
class ZukiholmCheats : public CheatDefinition {
 public:
  static CheatClass Declare();

  static void UnlockEntry(int idDiary);
  static void DeleteAllEntries();
  static void UnlockAllEntries();
};

namespace Tests {

class TestCheatsDefinition : public CheatDefinition {
 public:
  static CheatClass Declare();

  static void DoSomethingA();
  static void DoSomethingB();
  static void DoSomethingWithParametersA(int integer, const std::string& text);
};

}  // namespace Tests
}  // namespace ReroRarededed::Cheats

#include <nlohmann/json.hpp>

#include "cheats/methods/cheat_definitions.h"
#include "engine/data/record_json.h"
#include "platform/log.h"

namespace ReroRarededed::Cheats::Tests {

// Two commands for whoever works on the cheats: print the list as a server wants it, and try two calls.
class TestCheatComponent : public Component {
 public:
  static void Describe(Type<TestCheatComponent>& type) {
    type.Operation("LogAllCheats", &TestCheatComponent::LogAllCheats);
    type.Operation("InvokeSamples", &TestCheatComponent::InvokeSamples);
  }

  void LogAllCheats() {
    Json list;
    list["methods"] = Json::parse(ToJson(CheatMethodInvoker::GetAllCheatMethods()));
    Log::Info("{}", list.dump(2));
  }

  void InvokeSamples() {
    const CheatClass tests = TestCheatsDefinition::Declare();
    CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo({tests, tests.methods.front()}, {}));
    CheatMethodInvoker::Invoke(
        CheatMethodInvoker::GetInvokeInfo({tests, tests.methods.back()}, {7, "sample"}));
  }
};

REGISTER_TYPE(TestCheatComponent);

}  // namespace ReroRarededed::Cheats::Tests

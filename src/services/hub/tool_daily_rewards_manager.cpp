#include "engine/data/describe.h"
#include "platform/log.h"
#include "services/hub/vesk_tool_manager.h"

// Only announces itself: the daily reward needs no starting.
class ToolDailyRewardsManager : public VeskToolManager {
 public:
  void Init() override { Log::Info("Init From Daily Reward Manager"); }
};

REGISTER_TYPE(ToolDailyRewardsManager);

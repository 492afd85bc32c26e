#pragma once

#include "services/analytics/analytics_manager.h"
#include "services/hub/vesk_tool_manager.h"

namespace Quenlow::CentrilizedManager {

// Lets a registry of tool managers start the analytics. The hub has no need of it.
class ToolAnalitycsManager : public VeskToolManager {
 public:
  static void Describe(Type<ToolAnalitycsManager>& type);

  // Empty until the service is ready.
  Handle<AnalyticsManager> CloudAnalytics() const;
  void Init() override;

 private:
  Handle<AnalyticsManager> cloudAnalytics;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::ToolAnalitycsManager;

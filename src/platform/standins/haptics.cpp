/*
 * Logs each haptic pattern, writing anything but Success as "Failure".
 */
#include "platform/haptics.h"

#include "platform/standins/service_log.h"

void Haptics::Play(Pattern pattern) {
  ServiceLog::Record("haptics", "Play", {{"pattern", pattern == Pattern::Success ? "Success" : "Failure"}});
}

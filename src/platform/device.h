#pragma once

#include <string>

// The phone that the game believes it runs on. Each value can be given by the setting named beside it. On a
// virtual clock nothing is read from the host, so that a scripted run is the same on every machine.
namespace Device {

int MemoryMegabytes();          // device.memory
int ApiLevel();                 // device.apiLevel
bool IsAndroid();               // device.isAndroid
bool IsDevelopment();           // device.development; false unless set
std::string Model();            // device.model
std::string OperatingSystem();  // device.os
std::string AppVersion();       // device.version
// device.language, as either of these: "Spanish", "es". An unknown language is "Unknown".
std::string Language();
std::string LanguageCode();
// device.id; else 32 hex digits, made once for each data folder.
std::string Id();
// device.battery: 0 to 1. A machine without a battery counts as full.
float BatteryLevel();
// device.utcOffset is read by Clock::UtcOffset.

}  // namespace Device

/*
 * Forwards sounds and events to the shared services and formats scores for display.
 */
#include "minigames/arcade/arcade_services.h"

#include <fmt/format.h>

#include "services/analytics/analytics_manager.h"
#include "services/audio/tool_audio_manager.h"
#include "services/hub/vesk.h"

void Arcade::PlaySound(std::string_view clipName) {
  Vesk::AudioManager()->PlaySoundFromCollection(ACollectionType::SFX, clipName);
}

void Arcade::Report(std::string_view event, const AnalyticsParameters& parameters) {
  AnalyticsManager::SendEvents(event, parameters);
  AnalyticsManager::SendEngineAnalitics(event, parameters);
}

// Pads with zeros but never cuts: 42 becomes "00042", while 123456 keeps its six digits.
std::string Arcade::ScoreText(int score) { return fmt::format("{:05}", score); }

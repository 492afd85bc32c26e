/*
 * Picks the background tune whenever a scene has loaded. While enabled, the component hears of
 * scene changes through SceneMusicCues and plays either the seasonal tune or the scene's own,
 * unless an override holds. zukiBaseLoop keeps the id that the last PlayMusic returned, and
 * CarryOnWith asks it for the point at which the next tune starts.
 */
#include "services/audio/zuki_audio_controller.h"

#include <utility>

#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "platform/run_state.h"
#include "services/audio/tool_audio_manager.h"
#include "services/hub/vesk.h"

namespace {

constexpr int kSeasonalScene = 7;

}  // namespace

SceneMusicCues& SceneMusicCues::Get() { return RunState<SceneMusicCues>(); }

REGISTER_TYPE(ZukiAudioController);

void ZukiAudioController::Describe(Type<ZukiAudioController>& type) {
  type.Field("startDay", &ZukiAudioController::startDay)
      .Field("startMonth", &ZukiAudioController::startMonth)
      .Field("startYear", &ZukiAudioController::startYear)
      .Field("endDay", &ZukiAudioController::endDay)
      .Field("endMonth", &ZukiAudioController::endMonth)
      .Field("endYear", &ZukiAudioController::endYear)
      .Field("BGMname_xMas", &ZukiAudioController::BGMname_xMas)
      .Names("music");
}

void ZukiAudioController::OnEnable() {
  SceneMusicCues::Get().onSceneLoadEnd.Add(this, &ZukiAudioController::OnSceneChange);
}

void ZukiAudioController::OnDisable() { SceneMusicCues::Get().onSceneLoadEnd.RemoveAllOf(this); }

void ZukiAudioController::OnSceneChange(int sceneId) {
  if (overridingMusic) return;
  if (ShouldPlayMusicxMasSpecialInSceneWithId(sceneId))
    zukiBaseLoop = Vesk::AudioManager()->PlayMusic(BGMname_xMas, 0);
  else
    PlayAdaptiveSoundBySceneId(sceneId);
}

bool ZukiAudioController::ShouldPlayMusicxMasSpecialInSceneWithId(int id) const {
  if (id != kSeasonalScene) return false;
  const DateTime now = Quenlow::TimeManager::NTimeManager::CurrentTime();
  if (startYear == 0 && endYear == 0) {
    const std::pair today{now.Month(), now.Day()}, first{startMonth, startDay}, after{endMonth, endDay};
    // Pairs compare month first, then day. From 20 December to 7 January, after is smaller than
    // first, so 3 January counts through the second test and 7 January no longer does.
    const bool spansNewYear = after < first;
    return spansNewYear ? today >= first || today < after : today >= first && today < after;
  }
  const auto start = DateTime::FromParts(startYear, startMonth, startDay);
  const auto end = DateTime::FromParts(endYear, endMonth, endDay);
  // A date that cannot be formed switches the season off.
  return start && end && now >= *start && now < *end;
}

void ZukiAudioController::PlayAdaptiveSoundBySceneId(int identifier) {
  CarryOnWith("BGM" + std::to_string(identifier));
}

void ZukiAudioController::OverrideSceneMusic(std::string_view musicId, bool overrideUntilRestored) {
  CarryOnWith(musicId);
  // The flag is only raised here: a call with false leaves an earlier hold in place until
  // RestoreSceneMusic.
  if (overrideUntilRestored) overridingMusic = true;
}

void ZukiAudioController::RestoreSceneMusic() {
  PlayAdaptiveSoundBySceneId(SceneMusicCues::Get().lastLoadedSceneId());
  overridingMusic = false;
}

void ZukiAudioController::CarryOnWith(std::string_view musicName) {
  auto& audio = *Vesk::AudioManager();
  // Has to be read before PlayMusic starts the next tune and replaces the id.
  const float reached = zukiBaseLoop == 0 ? 0 : audio.GetCurrentTimeForMusic(zukiBaseLoop);
  zukiBaseLoop = audio.PlayMusic(musicName, reached);
}

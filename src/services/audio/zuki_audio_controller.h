#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/audio/audio_kinds.h"

// What the music needs to know of the island's scenes. Whoever loads them keeps it up.
struct SceneMusicCues {
  static SceneMusicCues& Get();

  // With the id of the scene that has just loaded.
  Event<int> onSceneLoadEnd;
  Callback<int()> lastLoadedSceneId;
};

// Gives each scene its tune, "BGM" and the scene's id. A new tune takes over at the point that the last had
// reached, which is why they are all equally long.
class ZukiAudioController : public Component {
 public:
  static void Describe(Type<ZukiAudioController>& type);

  void OnSceneChange(int sceneId);
  bool ShouldPlayMusicxMasSpecialInSceneWithId(int id) const;
  void PlayAdaptiveSoundBySceneId(int identifier);
  // Unless it is until restored, the next scene change ends it.
  void OverrideSceneMusic(std::string_view musicId, bool overrideUntilRestored);
  void RestoreSceneMusic();
  // Activities have no music of their own.
  std::vector<Quenlow::AudioManagement::SoundId> PlayActivities(int /*identifier*/) const { return {}; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CarryOnWith(std::string_view musicName);

  Quenlow::AudioManagement::SoundId zukiBaseLoop = 0;
  bool overridingMusic = false;
  // The season's first day, and the first day after it. Without years, it comes round every year.
  int startDay = 0, startMonth = 0, startYear = 0;
  int endDay = 0, endMonth = 0, endYear = 0;
  std::string BGMname_xMas;
};

#include "services/hub/interface_sound.h"

#include "services/audio/tool_audio_manager.h"
#include "services/hub/vesk.h"

void PlayInterfaceSound(const std::string& name) {
  // Popups also close when the scene is torn down, and the sound may have gone before them.
  if (const auto audio = Vesk::AudioManager(); audio && audio->IsRunning())
    audio->PlaySoundFromCollection(ACollectionType::SFX, name);
}

#include "engine/data/describe.h"
#include "flowchart/dialogs/writer_audio.h"
#include "platform/preferences.h"

// The typing sound, at the player's volume for sound effects.
class ZukiWriterAudio : public WriterAudio {
 protected:
  void Play(const SoundClip& clip) override {
    volume = Preferences::GetFloat("SFX");
    WriterAudio::Play(clip);
  }
};

REGISTER_TYPE(ZukiWriterAudio);

/*
 * Opens Ogg Vorbis files through vorbisfile, a library loaded while the program runs, and decodes
 * them to interleaved 16-bit samples. The library is reached through the table that Vorbis()
 * returns. Open is the one place that tests it for null, so a reader holds a file only where the
 * library has loaded.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cmath>
#include <memory>

#include "engine/core/work_notes.h"
#include "platform/log.h"
#include "platform/shared_library.h"

namespace {

// Loaded with the first sound: linked, it made every start wait.
struct VorbisCalls {
  SharedLibrary library{"libvorbisfile.so.3"};
  ZUKI_LIBRARY_CALL(open, ov_fopen);
  ZUKI_LIBRARY_CALL(clear, ov_clear);
  ZUKI_LIBRARY_CALL(info, ov_info);
  ZUKI_LIBRARY_CALL(seconds, ov_time_total);
  ZUKI_LIBRARY_CALL(seek, ov_pcm_seek);
  ZUKI_LIBRARY_CALL(read, ov_read);
};

// Null, with the reason logged once, if sounds cannot be decoded here.
const VorbisCalls* Vorbis() { return LoadCalls<VorbisCalls>("Sounds cannot play"); }

constexpr std::string_view kLibrary = "the sound decoder";

}  // namespace

void VorbisReader::Closer::operator()(OggVorbis_File* file) const {
  Vorbis()->clear(file);
  delete file;
}

void VorbisReader::LoadLibrarySoon() {
  LoadSoon(kLibrary, [] { Vorbis(); });
}

std::optional<VorbisReader> VorbisReader::Open(const std::filesystem::path& path) {
  if (IsLoadingSoon(kLibrary)) WorkNotes::Note("wait for", kLibrary);
  const VorbisCalls* ov = Vorbis();
  if (!ov) return std::nullopt;
  auto file = std::make_unique<OggVorbis_File>();
  if (ov->open(path.c_str(), file.get()) != 0) return std::nullopt;

  VorbisReader reader;
  // Only an opened file gets the Closer; after a failed open the plain pointer just frees the
  // memory, without ov_clear.
  reader.file.reset(file.release());
  const vorbis_info* info = ov->info(reader.file.get(), -1);
  if (info->channels > 2) return std::nullopt;
  reader.channels = info->channels;
  reader.rate = static_cast<int>(info->rate);
  return reader;
}

double VorbisReader::Seconds() const { return Vorbis()->seconds(file.get(), -1); }

// The library counts frames, not samples: 1.5 seconds at 44100 Hz is 66150, for stereo too.
void VorbisReader::Seek(double seconds) { Vorbis()->seek(file.get(), std::llround(seconds * rate)); }

size_t VorbisReader::Read(std::span<int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  size_t written = 0;
  // One ov_read returns no more than a packet's worth, so a large span takes several.
  while (written < samples.size()) {
    const std::span<int16_t> rest = samples.subspan(written);
    const long bytes =
        Vorbis()->read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                       kBigEndian, sizeof(int16_t), kSigned, nullptr);
    // A hole is a gap in the data, and decoding goes on after it; other errors stop the loop just
    // as the end does.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    written += static_cast<size_t>(bytes) / sizeof(int16_t);
  }
  return written;
}

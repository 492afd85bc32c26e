#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cmath>

void VorbisReader::Closer::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

std::optional<VorbisReader> VorbisReader::Open(const std::filesystem::path& path) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) return std::nullopt;

  VorbisReader reader;
  reader.file.reset(file.release());
  const vorbis_info* info = ov_info(reader.file.get(), -1);
  if (info->channels > 2) return std::nullopt;
  reader.channels = info->channels;
  reader.rate = static_cast<int>(info->rate);
  return reader;
}

double VorbisReader::Seconds() const { return ov_time_total(file.get(), -1); }

void VorbisReader::Seek(double seconds) { ov_pcm_seek(file.get(), std::llround(seconds * rate)); }

size_t VorbisReader::Read(std::span<int16_t> samples) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  size_t written = 0;
  while (written < samples.size()) {
    const std::span<int16_t> rest = samples.subspan(written);
    const long bytes =
        ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                kBigEndian, sizeof(int16_t), kSigned, nullptr);
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    written += static_cast<size_t>(bytes) / sizeof(int16_t);
  }
  return written;
}

// The cooked art's form: "ZPX1", the width and height as little-endian 32-bit numbers, then the RGBA rows
// as one zstd frame with its checksum.

#include <zstd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/picture.h"

namespace {

constexpr std::string_view kMagic = "ZPX1";
constexpr size_t kHeaderSize = 12;
// The cook's pages are at most 4096 a side; a damaged size must not ask for more.
constexpr uint32_t kLargestSide = 4096;
constexpr std::array<unsigned char, 8> kPngMagic{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t ReadNumber(const unsigned char* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

void WriteNumber(std::string& bytes, uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(number >> shift & 0xff));
}

bool IsPacked(std::string_view bytes) { return bytes.size() >= kHeaderSize && bytes.starts_with(kMagic); }

PixelSize PackedSize(std::string_view bytes) {
  const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
  const uint32_t width = ReadNumber(header + 4), height = ReadNumber(header + 8);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::optional<Picture> Picture::DecodePacked(std::string_view bytes) {
  if (!IsPacked(bytes)) return std::nullopt;
  const PixelSize size = PackedSize(bytes);
  if (size.width == 0) return std::nullopt;
  const std::string_view frame = bytes.substr(kHeaderSize);
  // Before the pixels are made, so that a damaged size costs nothing.
  const size_t expected = static_cast<size_t>(size.width) * size.height * sizeof(Pixel);
  if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != expected) return std::nullopt;
  Picture picture(size.width, size.height, Unwritten{});
  const size_t made = ZSTD_decompress(picture.Data(), expected, frame.data(), frame.size());
  if (ZSTD_isError(made) || made != expected) return std::nullopt;
  return picture;
}

std::string Picture::EncodePacked(int effort) const {
  if (IsEmpty()) return "";
  const size_t size = static_cast<size_t>(Pitch()) * height;
  std::string bytes(kMagic);
  WriteNumber(bytes, width);
  WriteNumber(bytes, height);
  bytes.resize(kHeaderSize + ZSTD_compressBound(size));
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!packer) return "";
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, effort);
  // Else a damaged byte among the pixels would decode, without an error, to a wrong picture.
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
  const size_t made =
      ZSTD_compress2(packer.get(), bytes.data() + kHeaderSize, bytes.size() - kHeaderSize, Data(), size);
  if (ZSTD_isError(made)) return "";
  bytes.resize(kHeaderSize + made);
  return bytes;
}

PixelSize Picture::SizeOf(const std::filesystem::path& file) {
  std::array<unsigned char, 24> header{};
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(header.data()), header.size());
  const std::string_view bytes(reinterpret_cast<const char*>(header.data()),
                               static_cast<size_t>(stream.gcount()));
  if (IsPacked(bytes)) return PackedSize(bytes);
  if (bytes.size() < header.size() || std::memcmp(header.data(), kPngMagic.data(), kPngMagic.size()) != 0)
    return {};
  const auto number = [&](int at) { return header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {number(16), number(20)};
}

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) return std::nullopt;
  if (IsPacked(*bytes)) return DecodePacked(*bytes);
  // On a decoding thread, a throw would end the game.
  try {
    return DecodePng(*bytes);
  } catch (const std::exception& error) {
    Log::Error("Cannot read the picture {}: {}", file.string(), error.what());
    return std::nullopt;
  }
}

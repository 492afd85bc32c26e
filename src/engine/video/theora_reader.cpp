/*
 * Turns the film stream of an Ogg file into RGBA pictures. Opening finds that stream, reads its
 * headers and only then makes the decoder, which needs them. After that ReadFrame touches the file
 * and the Ogg state, while Decode and CurrentPicture touch the decoder; both sides only read the
 * stream info, which no longer changes. FilmPacket carries the data across, as a copy.
 */
#include "engine/video/theora_reader.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/picture.h"
#include "platform/shared_library.h"

namespace {

constexpr long kReadSize = 16 * 1024;

// Loaded with the first film: linked, the decoder and the drawing libraries it brings made every start wait.
struct TheoraCalls {
  SharedLibrary library{"libtheoradec.so.1"};
#define ZUKI_THEORA_CALL(name) ZUKI_LIBRARY_CALL(name, th_##name)
  ZUKI_THEORA_CALL(info_init);
  ZUKI_THEORA_CALL(info_clear);
  ZUKI_THEORA_CALL(comment_init);
  ZUKI_THEORA_CALL(comment_clear);
  ZUKI_THEORA_CALL(setup_free);
  ZUKI_THEORA_CALL(decode_headerin);
  ZUKI_THEORA_CALL(decode_alloc);
  ZUKI_THEORA_CALL(decode_free);
  ZUKI_THEORA_CALL(decode_packetin);
  ZUKI_THEORA_CALL(decode_ycbcr_out);
#undef ZUKI_THEORA_CALL
};

// Null, with the reason logged once, if films cannot be decoded here.
const TheoraCalls* Theora() { return LoadCalls<TheoraCalls>("Films cannot play"); }

// The added 128 rounds to the nearest, and the clamp catches values outside the nominal range: a
// luma of 255 gives 298 * 239 = 71222, which comes to 278 and is cut to 255.
uint8_t ToByte(int fixedPoint) { return static_cast<uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255)); }

const unsigned char* RowOf(const th_img_plane& plane, int y) {
  return plane.data + std::ptrdiff_t{y} * plane.stride;
}

}  // namespace

struct TheoraReader::Codec {
  explicit Codec(const TheoraCalls& th) : th(th) {
    ogg_sync_init(&sync);
    // The serial number 0 only fills the place until FindFilm sets the real one.
    ogg_stream_init(&stream, 0);
    th.info_init(&info);
    th.comment_init(&comment);
  }

  ~Codec() {
    // Both this and the setup's free accept null, which they get when opening gave up early.
    th.decode_free(decoder);
    th.setup_free(setup);
    th.comment_clear(&comment);
    th.info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }

  bool ReadPage(ogg_page& page) {
    while (ogg_sync_pageout(&sync, &page) != 1) {
      // A file that could not be opened reads nothing, so a missing film ends here like a finished
      // one.
      file.read(ogg_sync_buffer(&sync, kReadSize), kReadSize);
      if (file.gcount() == 0) return false;
      // The last read is usually short, so the count actually read is passed on, not the size
      // asked for.
      ogg_sync_wrote(&sync, file.gcount());
    }
    return true;
  }

  // The stream turns away pages that are not its own, such as the sound's.
  bool PeekPacket(ogg_packet& packet) {
    // The packet is only looked at and stays in the stream. The caller takes it out with
    // ogg_stream_packetout, or the next call gives the same one again.
    while (ogg_stream_packetpeek(&stream, &packet) != 1) {
      ogg_page page;
      if (!ReadPage(page)) return false;
      ogg_stream_pagein(&stream, &page);
    }
    return true;
  }

  // Every stream of the file opens with a page of its own; one of them is the film's.
  bool FindFilm() {
    ogg_page page;
    while (ReadPage(page) && ogg_page_bos(&page)) {
      // Resetting also drops what the previous candidate left in the stream, so each opening page
      // is tried afresh.
      ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
      ogg_stream_pagein(&stream, &page);
      ogg_packet packet;
      if (ogg_stream_packetout(&stream, &packet) != 1) continue;
      // Above zero means a Theora header was accepted. The stream then keeps this serial number,
      // and the search stops before the opening pages of later streams.
      if (th.decode_headerin(&info, &comment, &setup, &packet) > 0) return true;
    }
    return false;
  }

  // Goes through the remaining headers, taking each out once accepted. False if the file ends
  // first or a header is bad.
  bool ReadHeaders() {
    ogg_packet packet;
    while (PeekPacket(packet)) {
      const int result = th.decode_headerin(&info, &comment, &setup, &packet);
      if (result <= 0) return result == 0;  // Zero is the first picture, which stays in the stream.
      ogg_stream_packetout(&stream, &packet);
    }
    return false;
  }

  const TheoraCalls& th;
  std::ifstream file;
  ogg_sync_state sync;
  ogg_stream_state stream;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

TheoraReader::TheoraReader() = default;
TheoraReader::~TheoraReader() = default;

std::unique_ptr<TheoraReader> TheoraReader::Open(const std::filesystem::path& path) {
  const TheoraCalls* th = Theora();
  if (!th) return nullptr;
  std::unique_ptr<TheoraReader> reader(new TheoraReader);
  reader->codec = std::make_unique<Codec>(*th);
  Codec& codec = *reader->codec;
  codec.file.open(path, std::ios::binary);
  if (!codec.FindFilm() || !codec.ReadHeaders()) return nullptr;
  // The decoder is built from the info and setup that the headers filled in, so it cannot be made
  // any earlier.
  codec.decoder = th->decode_alloc(&codec.info, codec.setup);
  if (!codec.decoder) return nullptr;
  return reader;
}

int TheoraReader::Width() const { return static_cast<int>(codec->info.pic_width); }
int TheoraReader::Height() const { return static_cast<int>(codec->info.pic_height); }

double TheoraReader::FramesPerSecond() const {
  return static_cast<double>(codec->info.fps_numerator) / codec->info.fps_denominator;
}

bool TheoraReader::ReadFrame(FilmPacket& into) {
  ogg_packet packet;
  if (!codec->PeekPacket(packet)) return false;
  // The packet points into the stream's own buffer, which later pages may overwrite, so the bytes
  // are copied before reading goes on.
  into.bytes.assign(packet.packet, packet.packet + packet.bytes);
  // Counted only once a packet is there, so the first picture is 1 and FramesRead is the number of
  // the last one read.
  into.number = ++framesRead;
  into.granule = packet.granulepos;
  into.sequence = packet.packetno;
  into.last = packet.e_o_s != 0;
  ogg_stream_packetout(&codec->stream, &packet);
  return true;
}

// Pictures build on earlier ones, so each packet has to come through here, even if its picture is
// never fetched.
void TheoraReader::Decode(const FilmPacket& packet) {
  ogg_packet bare{.packet = const_cast<unsigned char*>(packet.bytes.data()),
                  .bytes = static_cast<long>(packet.bytes.size()),
                  .b_o_s = 0,
                  .e_o_s = packet.last ? 1 : 0,
                  .granulepos = packet.granule,
                  .packetno = packet.sequence};
  // A damaged packet leaves the last picture showing.
  codec->th.decode_packetin(codec->decoder, &bare, nullptr);
}

void TheoraReader::CurrentPicture(Picture& into) const {
  th_ycbcr_buffer planes;
  codec->th.decode_ycbcr_out(codec->decoder, planes);
  // Colour planes may be half as wide, half as high, both or neither. With halved width, pixels 4
  // and 5 both use colour column 2.
  const int colourShiftX = planes[1].width < planes[0].width ? 1 : 0;
  const int colourShiftY = planes[1].height < planes[0].height ? 1 : 0;
  // The decoded planes can be larger than the picture, which starts at this offset inside them.
  const int left = static_cast<int>(codec->info.pic_x);
  const int top = static_cast<int>(codec->info.pic_y);
  const int right = left + Width();

  if (into.Width() != Width() || into.Height() != Height()) into = Picture(Width(), Height());
  Pixel* out = into.Data();
  for (int y = top; y < top + Height(); ++y) {
    const unsigned char* lumaRow = RowOf(planes[0], y);
    const unsigned char* blueRow = RowOf(planes[1], y >> colourShiftY);
    const unsigned char* redRow = RowOf(planes[2], y >> colourShiftY);
    // Studio-range BT.601, in 256ths. Neighbours share their colour, so it is worked out once for them.
    int shared = -1, redPart = 0, greenPart = 0, bluePart = 0;
    for (int x = left; x < right; ++x) {
      // Starting from -1, the first pixel of a row always works its colour out, even where the
      // picture begins at an odd column.
      if (const int colour = x >> colourShiftX; colour != shared) {
        shared = colour;
        const int blue = blueRow[colour] - 128, red = redRow[colour] - 128;
        redPart = 409 * red;
        greenPart = -100 * blue - 208 * red;
        bluePart = 516 * blue;
      }
      // Luma 16 becomes 0, and 235 becomes 298 * 219 = 65262, which rounds to 255.
      const int luma = 298 * (lumaRow[x] - 16);
      *out++ = {ToByte(luma + redPart), ToByte(luma + greenPart), ToByte(luma + bluePart), 255};
    }
  }
}

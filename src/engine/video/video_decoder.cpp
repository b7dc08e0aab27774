/*
 * Decodes Theora video into bitmaps. `Open` reads the header packets and allocates the decoding
 * context, `Advance` feeds it one packet at a time, and `ReadFrame` converts the planes of the
 * current frame to RGB. The context keeps the state between these calls, so `Advance` comes before
 * the first `ReadFrame`.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>

#include <theora/theoradec.h>

#include "engine/video/ogg_reader.h"

namespace tessaro {
namespace {

constexpr int kHeaderPackets = 3;
constexpr unsigned kMaxSide = 4096;

// Adding 128, half of 256, rounds to the nearest whole number. The clamp is needed because some
// combinations of luma and colour fall outside the range of a byte.
std::uint8_t ToByte(int fixedPoint) { return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255)); }

/// From the studio range of BT.601, with the factors in 256ths.
Pixel ToPixel(int y, int cb, int cr) {
  // Luma 16 is black and 235 is white: 298 * 219 = 65262, which `ToByte` rounds to 255. A `cb` or
  // `cr` of 128 adds no colour.
  const int luma = 298 * (y - 16);
  return {ToByte(luma + 409 * (cr - 128)), ToByte(luma - 100 * (cb - 128) - 208 * (cr - 128)),
          ToByte(luma + 516 * (cb - 128)), 255};
}

}  // namespace

struct VideoDecoder::Codec {
  explicit Codec(const VideoClip& clip) : Packets(clip.Path()) { th_info_init(&Info); }
  ~Codec() {
    // `Context` is still null here if `Start` failed, which libtheora accepts.
    th_decode_free(Context);
    th_info_clear(&Info);
  }

  bool Start() {
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    int headers = 0;
    ogg_packet packet;
    while (headers < kHeaderPackets && Packets.Read(packet) &&
           th_decode_headerin(&Info, &comment, &setup, &packet) > 0) {
      ++headers;
    }
    // A file that ends early or a packet that is no header leaves the count below three, and then
    // `Context` stays null. The limit on the sides is checked before the allocation, whose size
    // depends on them.
    if (headers == kHeaderPackets && std::max(Info.frame_width, Info.frame_height) <= kMaxSide) {
      Context = th_decode_alloc(&Info, setup);
    }
    th_setup_free(setup);
    th_comment_clear(&comment);
    return Context != nullptr;
  }

  OggReader Packets;
  th_info Info{};
  th_dec_ctx* Context = nullptr;
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const VideoClip& clip) {
  auto codec = std::make_unique<Codec>(clip);
  if (!codec->Start()) return nullptr;
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(codec)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Codec> codec) : _codec(std::move(codec)) {}

VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::FrameSeconds() const {
  return static_cast<float>(_codec->Info.fps_denominator) / static_cast<float>(_codec->Info.fps_numerator);
}

bool VideoDecoder::Advance() {
  ogg_packet packet;
  // A packet that only repeats the last frame gives `TH_DUPFRAME`, which is above 0, so it counts
  // as a frame and takes up its time.
  return _codec->Packets.Read(packet) && th_decode_packetin(_codec->Context, &packet, nullptr) >= 0;
}

void VideoDecoder::ReadFrame(Bitmap& picture) const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_codec->Context, planes);
  // The colour planes may have half as many samples as the picture, across and down.
  const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
  const int shiftY = planes[1].height < planes[0].height ? 1 : 0;

  // Theora codes whole blocks of 16 by 16, so the coded frame can be larger than the picture. Only
  // the picture's part of it is copied.
  const Vec2Int first(_codec->Info.pic_x, _codec->Info.pic_y);
  const Vec2Int size(_codec->Info.pic_width, _codec->Info.pic_height);
  if (picture.Size() != size) picture = Bitmap(size);
  Pixel* pixel = picture.Pixels().data();
  // A bitmap's rows count from the bottom, a film's from the top.
  for (int y = first.y + size.y - 1; y >= first.y; --y) {
    const std::uint8_t* luma = planes[0].data + y * planes[0].stride;
    const std::uint8_t* cb = planes[1].data + (y >> shiftY) * planes[1].stride;
    const std::uint8_t* cr = planes[2].data + (y >> shiftY) * planes[2].stride;
    for (int x = first.x; x < first.x + size.x; ++x) *pixel++ = ToPixel(luma[x], cb[x >> shiftX], cr[x >> shiftX]);
  }
}

}  // namespace tessaro

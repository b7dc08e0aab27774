/*
 * Turns a film into a Theora video by asking it for one picture per frame time, converting each to
 * three colour planes and passing the encoder's packets to an Ogg stream. The header packets must
 * be written before any frame. Packets only queue up until EndPage moves them into the file.
 */
#include "clips/film_encoder.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <theora/theoraenc.h>

namespace tessaro {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kQuality = 44;  // Of 63.
constexpr int kSide = FilmFrame::kSide;

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

/// One stream in an Ogg file.
class OggWriter {
 public:
  explicit OggWriter(const std::filesystem::path& path) : _file(path, std::ios::binary) {
    // Setting the mask on a stream that failed to open throws at once, so a bad path ends here,
    // before the Ogg stream is set up and needs clearing.
    _file.exceptions(std::ios::failbit | std::ios::badbit);
    ogg_stream_init(&_stream, 1);
  }
  ~OggWriter() { ogg_stream_clear(&_stream); }

  void Add(ogg_packet& packet) { ogg_stream_packetin(&_stream, &packet); }

  void EndPage() {
    for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
      _file.write(reinterpret_cast<const char*>(page.header), page.header_len);
      _file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    // Makes a failed write throw here, as the file's destructor would swallow it.
    _file.flush();
  }

 private:
  std::ofstream _file;
  ogg_stream_state _stream{};
};

Encoder CreateEncoder() {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.frame_height = info.pic_width = info.pic_height = kSide;
  info.fps_numerator = kFramesPerSecond;
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  info.pixel_fmt = TH_PF_444;  // Flat shapes get ragged edges from halved colour planes.
  info.quality = kQuality;
  Encoder encoder(th_encode_alloc(&info), th_encode_free);
  if (!encoder) throw std::runtime_error("The encoder does not take these settings");
  return encoder;
}

/// To the studio range of BT.601.
Vec3 ToYCbCr(Color color) {
  const float luma = 0.299F * color.R + 0.587F * color.G + 0.114F * color.B;
  // White gives 235, 128, 128 and black 16, 128, 128, while pure blue reaches 240 in the second
  // plane.
  return {16 + 219 * luma, 128 + 224 * (color.B - luma) / 1.772F, 128 + 224 * (color.R - luma) / 1.402F};
}

void Submit(th_enc_ctx* encoder, const FilmFrame& frame) {
  std::array<std::vector<unsigned char>, 3> samples;
  for (int index = 0; index < kSide * kSide; ++index) {
    const Vec3 color = glm::round(ToYCbCr(frame.Pixel(index % kSide, index / kSide)));
    for (int plane = 0; plane < 3; ++plane) samples[plane].push_back(static_cast<unsigned char>(color[plane]));
  }
  th_ycbcr_buffer planes;
  // In 4:4:4 all planes share one size and stride. They point into samples, which must live until
  // the call below returns.
  for (int plane = 0; plane < 3; ++plane) planes[plane] = {kSide, kSide, kSide, samples[plane].data()};
  th_encode_ycbcr_in(encoder, planes);
}

}  // namespace

void EncodeFilm(const Film& film, const std::filesystem::path& path) {
  const Encoder encoder = CreateEncoder();
  OggWriter writer(path);
  ogg_packet packet;

  th_comment comment;
  th_comment_init(&comment);
  while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
    writer.Add(packet);
    writer.EndPage();
  }
  th_comment_clear(&comment);

  // Rounds, because a float product such as 4.8 * 30 may land just under the whole number.
  const int frames = static_cast<int>(std::lround(film.Seconds * kFramesPerSecond));
  for (int frame = 0; frame < frames; ++frame) {
    // The packet call below is told which frame is the last, so that its packet closes the stream.
    Submit(encoder.get(), film.Paint(static_cast<float>(frame) / kFramesPerSecond));
    while (th_encode_packetout(encoder.get(), frame == frames - 1, &packet) > 0) writer.Add(packet);
  }
  writer.EndPage();
}

}  // namespace tessaro

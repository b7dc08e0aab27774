#pragma once

#include <filesystem>
#include <fstream>

#include <ogg/ogg.h>

namespace tessaro {

/// Reads the packets of the first stream of an Ogg file, a little of the file at a time.
class OggReader {
 public:
  explicit OggReader(const std::filesystem::path& path);
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  /// False when there is no more. The packet's bytes last until the next call.
  bool Read(ogg_packet& packet);

 private:
  bool ReadPage();

  std::ifstream _file;
  ogg_sync_state _sync{};
  ogg_stream_state _stream{};
  bool _hasStream = false;
};

}  // namespace tessaro

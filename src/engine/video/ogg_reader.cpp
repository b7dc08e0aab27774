/*
 * Pulls packets out of a file through libogg: packets come from the stream, the stream is fed with
 * pages, and pages are put together from chunks of the file.
 */
#include "engine/video/ogg_reader.h"

namespace tessaro {
namespace {

constexpr long kChunkBytes = 8192;

}  // namespace

OggReader::OggReader(const std::filesystem::path& path) : _file(path, std::ios::binary) { ogg_sync_init(&_sync); }

OggReader::~OggReader() {
  if (_hasStream) ogg_stream_clear(&_stream);
  ogg_sync_clear(&_sync);
}

bool OggReader::Read(ogg_packet& packet) {
  while (!_hasStream || ogg_stream_packetout(&_stream, &packet) != 1) {
    if (!ReadPage()) return false;
  }
  return true;
}

bool OggReader::ReadPage() {
  ogg_page page;
  while (ogg_sync_pageout(&_sync, &page) != 1) {
    _file.read(ogg_sync_buffer(&_sync, kChunkBytes), kChunkBytes);
    // A short last chunk is still used. Only a read that brings nothing ends the search, as with a
    // file that did not open.
    if (_file.gcount() == 0) return false;
    ogg_sync_wrote(&_sync, _file.gcount());
  }
  if (!_hasStream) _hasStream = ogg_stream_init(&_stream, ogg_page_serialno(&page)) == 0;
  if (_hasStream) ogg_stream_pagein(&_stream, &page);  // It turns down the pages of other streams.
  return true;
}

}  // namespace tessaro

/*
 * Compresses a whole buffer with a single deflate call and reports failure only as an empty
 * string.
 */
#include "platform/analytics/Gzip.h"

#include <zlib.h>

namespace engine {

namespace {
// windowBits 15 + 16 selects the gzip wrapper rather than zlib's own.
constexpr int GZIP_WINDOW = 15 + 16;
constexpr int MEMORY_LEVEL = 8;
}  // namespace

std::string Gzip::Compress(const std::string& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case size for these settings, so the one Z_FINISH call has room
    // to finish.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Even empty input yields a gzip header and trailer, so an empty result can't be mistaken for
    // compressed data.
    return result == Z_STREAM_END ? out : std::string();
}

}  // namespace engine

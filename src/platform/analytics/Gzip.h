#pragma once
// Gzip (RFC 1952) of a whole buffer, as HTTP's Content-Encoding: gzip wants it.
#include <string>

namespace engine {

class Gzip {
public:
    static std::string Compress(const std::string& data);
    // For tests and tools that read what was sent; empty on a damaged stream.
    static std::string Decompress(const std::string& data);
};

}  // namespace engine

#pragma once
// Gzip (RFC 1952) of a whole buffer, as HTTP's Content-Encoding: gzip wants it.
#include <string>

namespace engine {

class Gzip {
public:
    static std::string Compress(const std::string& data);
};

}  // namespace engine

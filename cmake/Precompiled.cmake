# Precompiled headers: the standard library and the third-party headers that
# most files read are parsed once per group of targets instead of once per file.
# They hold nothing of the game's own, so each layer still sees only its own
# and lower layers' headers, and the engine libraries' stand-ins still stop a
# game file that names them.
#
# A precompiled header is only valid for compiles with the same flags: the game
# layers and the app share one, the engine layer (its libraries' flags), the
# tests and the benches each have their own.

set(SPLASHRUN_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# splashrun_precompile(target [HEADERS extra...]) makes the target's header;
# splashrun_precompile(target REUSE_FROM owner) reads the owner's.
function(splashrun_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 PCH "" "REUSE_FROM" "HEADERS")
    if(PCH_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${PCH_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${SPLASHRUN_PRECOMPILED_HEADERS} ${PCH_HEADERS})
    endif()
endfunction()

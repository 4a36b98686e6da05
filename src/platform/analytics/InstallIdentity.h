#pragma once
// Who sends the events: one random install id per data directory, made at the
// first run and kept in the preference store, and a random id per run.
#include <string>

namespace engine {

class InstallIdentity {
public:
    // The 64 random bits are kept as two 32-bit values (the store holds integers).
    static constexpr const char* INSTALL_HIGH_KEY = "AnalyticsInstallHigh";
    static constexpr const char* INSTALL_LOW_KEY = "AnalyticsInstallLow";

    // 16 hex digits; created and stored when the store has none.
    static std::string InstallId();
    // 16 hex digits, new on every call.
    static std::string NewSessionId();
};

}  // namespace engine

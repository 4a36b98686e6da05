/*
 * Formats random 64-bit values as ids. The install id is always read back from the preference
 * store, which is filled first if needed, while a session id comes straight from new bits and is
 * not stored.
 */
#include "platform/analytics/InstallIdentity.h"

#include "platform/clock/DeviceClock.h"
#include "platform/prefs/Preferences.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

namespace engine {

namespace {
uint64_t RandomBits() {
    std::random_device device;
    // The clock is mixed in because the standard lets random_device be deterministic.
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device() ^
                              static_cast<uint64_t>(DeviceClock::EpochMilliseconds()));
    return generator();
}
}  // namespace

std::string InstallIdentity::InstallId() {
    // One missing half replaces both, so halves of different ids are never joined.
    if (!Preferences::HasKey(INSTALL_HIGH_KEY) || !Preferences::HasKey(INSTALL_LOW_KEY)) {
        const uint64_t bits = RandomBits();
        // The two halves are one id: kept together or not at all.
        Preferences::Batch batch;
        Preferences::SetInt(INSTALL_HIGH_KEY, static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
        Preferences::SetInt(INSTALL_LOW_KEY, static_cast<int32_t>(static_cast<uint32_t>(bits)));
    }
    // Unsigned again before formatting: a half stored as -1 must print as ffffffff, not as a
    // negative number.
    const uint32_t high = static_cast<uint32_t>(Preferences::GetInt(INSTALL_HIGH_KEY));
    const uint32_t low = static_cast<uint32_t>(Preferences::GetInt(INSTALL_LOW_KEY));
    return fmt::format("{:08x}{:08x}", high, low);
}

std::string InstallIdentity::NewSessionId() { return fmt::format("{:016x}", RandomBits()); }

}  // namespace engine

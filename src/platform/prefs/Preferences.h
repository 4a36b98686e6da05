#pragma once
// The game's way into the current engine's preference store: the one the app
// handed to its Engine, one installed with Use(), or else (tests, tools) a
// memory store of that engine, made on first use.
#include <string_view>

namespace engine {

class PreferenceStore;

class Preferences {
public:
    // The caller keeps ownership and must Use(nullptr) before destroying the store
    // (or end the engine first).
    static void Use(PreferenceStore* store);

    static int GetInt(std::string_view key);   // 0 when absent
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Values that change together (coins and what they buy) are set inside one
    // batch: a crash or a full disk keeps all of them or none.
    //   { Preferences::Batch batch; SetInt(...); SetInt(...); }   // one commit
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Writes now; false when the store refused (none of it was kept).
        bool Commit();

    private:
        bool _open = true;
    };

private:
    static PreferenceStore& Store();
};

}  // namespace engine

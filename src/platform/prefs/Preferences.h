#pragma once
// The game's way into the preference store. The app installs its store with Use();
// until then (tests, tools) a process-wide memory store stands in, made on first use.
#include <string_view>

namespace engine {

class PreferenceStore;

class Preferences {
public:
    // The caller keeps ownership and must Use(nullptr) before destroying the store.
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
    static PreferenceStore* _store;
};

}  // namespace engine

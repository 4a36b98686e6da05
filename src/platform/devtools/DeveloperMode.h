#pragma once
// What a developer switched on for this run. The developer keys and buttons
// (wiping every item, filling the piggy bank, re-dating the daily reward)
// work only with `--dev-keys`, so a stray click never costs a player what
// they paid for. The frame-time label shows while the overlay (F1) is up.
namespace engine {

class DeveloperMode {
public:
    static bool KeysEnabled() { return _keysEnabled; }
    static void EnableKeys(bool enabled) { _keysEnabled = enabled; }
    static bool OverlayShown() { return _overlayShown; }
    static void SetOverlayShown(bool shown) { _overlayShown = shown; }

private:
    static inline bool _keysEnabled = false;
    static inline bool _overlayShown = false;
};

}  // namespace engine

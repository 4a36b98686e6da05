#pragma once
// Ctrl-C (SIGINT) and SIGTERM ask the run to stop after the frame under way,
// so it ends as a finished run does: the scene quits, the analytics file and
// the log are written, the store is closed. A second signal ends the process at once.
namespace engine {

class StopSignals {
public:
    static void Install();
    static void Uninstall();   // back to the default actions
    static bool Requested();
    static int Signal();       // the signal that asked, 0 when none did
};

}  // namespace engine

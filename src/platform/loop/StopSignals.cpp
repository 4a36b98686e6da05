#include "platform/loop/StopSignals.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {

std::atomic<int> received{0};

void OnStop(int signal) {
    if (received.exchange(signal) != 0) {
        // The run did not stop in time for the first: let the default action end it.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

}  // namespace

void StopSignals::Install() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: a signal in the middle of a store write does not fail the write.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void StopSignals::Uninstall() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool StopSignals::Requested() { return received.load() != 0; }

int StopSignals::Signal() { return received.load(); }

}  // namespace engine

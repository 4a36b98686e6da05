/*
 * Opens the journal on a worker thread and switches the service on from the main thread; until
 * then events are refused. Completion comes by the queued callback or by FinishInit, and
 * State::Complete acts only on the first of them.
 */
#include "platform/analytics/JournalEventService.h"

#include "platform/loop/MainThreadQueue.h"

namespace engine {

JournalEventService::JournalEventService(std::shared_ptr<AnalyticsJournal> journal)
    : _journal(std::move(journal)), _state(std::make_shared<State>()) {}

JournalEventService::~JournalEventService() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (_worker.joinable()) _worker.join();
}

void JournalEventService::State::Complete() {
    if (initialized) return;
    // Set before the callback runs, so the callback can already log events.
    initialized = true;
    if (onComplete) onComplete();
}

void JournalEventService::Init(std::function<void()> onComplete) {
    if (_initStarted) return;
    _initStarted = true;
    _state->onComplete = std::move(onComplete);
    // The worker holds the journal itself and never touches `this`.
    _worker = std::thread([journal = _journal, weak = std::weak_ptr<State>(_state)] {
        journal->Open();
        MainThreadQueue::Post([weak] {
            if (auto state = weak.lock()) state->Complete();
        });
    });
}

bool JournalEventService::ActivateApp() {
    if (!IsInitialized()) return false;
    _journal->Append("event", "activation", "ActivateApp", {});
    return true;
}

bool JournalEventService::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    if (!IsInitialized()) return false;
    _journal->Append("event", "event", name, parameters);
    return true;
}

void JournalEventService::FinishInit() {
    if (_worker.joinable()) _worker.join();
    // After the join the journal's Open has returned; the completion still queued then finds the
    // flag set and does nothing.
    if (_initStarted) _state->Complete();
}

}  // namespace engine

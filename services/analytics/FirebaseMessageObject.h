#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "framework/singletons/Singleton.h"
#include "sdk/analytics/App.h"
#include "sdk/analytics/Messaging.h"

// Subscribes to the push-messaging events and notes in the log that a registration token arrived
// and who sent each message. It waits for the analytics back end's dependency check when that is
// running, subscribes at once when analytics has initialised, and checks by itself otherwise, so
// the events are subscribed once whichever of the two comes first.
class FirebaseMessageObject : public Singleton<FirebaseMessageObject> {
public:
    void OnInit() override;
    void Start() override;

    // Each call adds one more subscription to each event.
    void SetupCallback();

    bool IsWaitingForCheckDependency() const { return isWaitingForCheckDependency_; }
    void SetIsWaitingForCheckDependency(bool waiting) { isWaitingForCheckDependency_ = waiting; }
    bool isInitialized() const { return state_->isInitialized.load(); }

    // Raised on the service's thread; they only write log lines.
    static void OnTokenReceived(const Sdk::Analytics::TokenReceivedArgs& args);
    static void OnMessageReceived(const Sdk::Analytics::MessageReceivedArgs& args);

private:
    // Shared with the own check's continuation, which runs on a worker thread.
    struct State {
        std::atomic<bool> isInitialized{false};
        std::optional<Sdk::Analytics::AppHandle> app;
    };
    static void Subscribe();

    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool isWaitingForCheckDependency_ = false;
};

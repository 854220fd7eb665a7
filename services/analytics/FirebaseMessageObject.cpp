/*
 * Subscribes the push handlers once the service is ready, by one of three routes chosen in OnInit.
 * While the analytics object's check is running, this object only marks itself as waiting and is
 * resumed through SetupCallback; when that check has already succeeded, it subscribes at once;
 * otherwise it runs a check of its own. The handlers are static, so the subscriptions hold no
 * pointer to this object.
 */
#include "services/analytics/FirebaseMessageObject.h"

#include "engine/base/Log.h"
#include "sdk/Registry.h"
#include "services/analytics/FirebaseAnalyticsObj.h"

void FirebaseMessageObject::OnInit() {
    Engine::Debug::Log("FirebaseMessageObject Init");
    // HasInstance is asked first because Instance() could create the analytics object, and merely
    // looking must not do that.
    Tavoro::FirebaseAnalyticsObj* analytics =
        Tavoro::FirebaseAnalyticsObj::HasInstance() ? Tavoro::FirebaseAnalyticsObj::Instance() : nullptr;
    if (analytics && analytics->IsCheckingDependency()) {
        state_->isInitialized = false;
        // FirebaseAnalyticsObj::HandOver reads this flag to decide whether to call SetupCallback.
        isWaitingForCheckDependency_ = true;
        return;
    }
    isWaitingForCheckDependency_ = false;
    if (analytics && analytics->IsInitialized()) {
        state_->isInitialized = true;
        SetupCallback();
        return;
    }
    // Reached when there is no analytics object, or when it is neither checking nor initialised.
    // The lambda holds the shared state instead of `this`, so it can run after the component is
    // gone.
    std::shared_ptr<State> state = state_;
    Sdk::Registry::AnalyticsApp().CheckAndFixDependenciesAsync().ContinueWith(
        [state](const Sdk::Analytics::DependencyStatus& status) {
            std::string name(Sdk::Analytics::DependencyStatusName(status));
            Engine::Debug::Log("FirebaseMessageObject ContinueWith " + name);
            if (status != Sdk::Analytics::DependencyStatus::Available) {
                Engine::Debug::LogError(
                    Engine::Format("FirebaseMessageObject: dependencies not available: {0}", name));
                return;
            }
            Engine::Debug::Log("FirebaseMessageObject Available");
            state->app = Sdk::Registry::AnalyticsApp().DefaultInstance();
            state->isInitialized = true;
            Subscribe();
        });
}

void FirebaseMessageObject::Start() {
    Engine::Debug::Log("FirebaseMessageObject Start");
}

void FirebaseMessageObject::SetupCallback() {
    Subscribe();
}

// Static, so the check's continuation can call it without an object.
void FirebaseMessageObject::Subscribe() {
    auto& messaging = Sdk::Registry::Messaging();
    messaging.SubscribeTokenReceived(&FirebaseMessageObject::OnTokenReceived);
    messaging.SubscribeMessageReceived(&FirebaseMessageObject::OnMessageReceived);
}

void FirebaseMessageObject::OnTokenReceived(const Sdk::Analytics::TokenReceivedArgs&) {
    // The token identifies the device to the push service; it stays out of the log.
    Engine::Debug::Log("Received Registration Token: ");
}

void FirebaseMessageObject::OnMessageReceived(const Sdk::Analytics::MessageReceivedArgs& args) {
    // Only the sender is logged, not the content of the message.
    Engine::Debug::Log("Received a new message from: " + args.from);
}

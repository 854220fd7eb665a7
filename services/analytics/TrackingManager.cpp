/*
 * Keeps the switches and the back-end pointers in one shared state and passes each analytics call
 * to the back ends that are both switched on and registered. A public operation wraps its
 * arguments in a lambda and gives it to FanOutA or FanOutB, which choose the targets, and Deliver
 * runs it under a catch. Init and the setters may come in either order, since switches and
 * pointers are independent. Events are not queued, so one sent before a back end is both on and
 * registered does not reach it later.
 */
#include "services/analytics/TrackingManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Tavoro {
namespace {

// The pointers are borrowed and nothing here deletes them. A back end must call ClearObject before
// it goes away, or the next event would be sent through a dangling pointer.
struct FacadeState {
    bool enableAppsFlyer = false;
    bool enableEngineAnalytics = false;
    bool enableFirebase = false;
    ITrackingObject* appsflyer = nullptr;
    ITrackingObject* engineAnalytics = nullptr;
    ITrackingObject* firebase = nullptr;
};

// Creates the state on first use, so it exists however early another part of the program calls the
// facade.
FacadeState& State() {
    static FacadeState state;
    static bool hooked = false;
    if (!hooked) {
        // Set before the hook is registered, so that a nested call to State() during the
        // registration could not add a second hook. It lies outside the state that a reset clears,
        // so a reset does not lead to another registration.
        hooked = true;
        // Assigns defaults into the existing object, so references taken from State() stay valid
        // across a reset.
        Engine::World::AddResetHook([] { State() = FacadeState{}; });
    }
    return state;
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// What one back end does with an event is its own affair; a throw from it stops neither the
// caller nor the back ends after it.
template <typename F>
void Deliver(const char* operation, ITrackingObject& object, F&& f) {
    try {
        f(object);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            Engine::Format("TrackingManager {0}: a back end failed: {1}", operation, e.what()));
    } catch (...) {
        // Catches what is not derived from std::exception, such as a thrown number, which would
        // otherwise leave the fan-out and reach the caller.
        Engine::Debug::LogError(Engine::Format("TrackingManager {0}: a back end failed", operation));
    }
}

// Passes the same f to up to three back ends, so the lambda must not move from what it captures,
// or the later back ends would receive emptied values.
template <typename F>
void FanOutA(const char* operation, F&& f) {
    // A reference to the live state and not a copy: if one back end empties a slot while handling
    // the event, the checks that follow see it.
    FacadeState& s = State();
    if (s.enableAppsFlyer && s.appsflyer) Deliver(operation, *s.appsflyer, f);
    if (s.enableFirebase && s.firebase) Deliver(operation, *s.firebase, f);
    if (s.enableEngineAnalytics && s.engineAnalytics) Deliver(operation, *s.engineAnalytics, f);
}

// The two flags can only narrow the switches. With toFirebase true and enableFirebase false
// nothing is sent and nothing is logged; the error line is kept for a back end that is switched on
// while its slot is empty.
template <typename F>
void FanOutB(const char* operation, bool toFirebase, bool toAppsFlyer, F&& f) {
    FacadeState& s = State();
    if (toFirebase && s.enableFirebase) {
        if (s.firebase)
            Deliver(operation, *s.firebase, f);
        else
            Engine::Debug::LogError("Firebase Object Null");
    }
    if (toAppsFlyer && s.enableAppsFlyer) {
        if (s.appsflyer)
            Deliver(operation, *s.appsflyer, f);
        else
            Engine::Debug::LogError("AppsFlyer Object Null");
    }
}

}  // namespace

// Writes the switches only and leaves the slots as they are, so a back end registered earlier
// starts to receive events as soon as its switch goes on.
void TrackingManager::Init(bool af, bool engineAnalytics, bool firebase) {
    FacadeState& s = State();
    s.enableAppsFlyer = af;
    s.enableEngineAnalytics = engineAnalytics;
    s.enableFirebase = firebase;
}

// Replaces the earlier pointer without deleting it; null empties the slot.
void TrackingManager::SetFirebaseObject(ITrackingObject* object) {
    State().firebase = object;
}
void TrackingManager::SetEngineAnalyticsObject(ITrackingObject* object) {
    State().engineAnalytics = object;
}
void TrackingManager::SetAppsflyerObject(ITrackingObject* object) {
    State().appsflyer = object;
}

bool TrackingManager::isEnableAppsFlyer() {
    return State().enableAppsFlyer;
}
bool TrackingManager::isEnableEngineAnalytics() {
    return State().enableEngineAnalytics;
}
bool TrackingManager::isEnableFirebase() {
    return State().enableFirebase;
}
// Returns the slot whatever the switch says, so a non-null result does not mean that the back end
// is receiving events.
ITrackingObject* TrackingManager::appsflyerObject() {
    return State().appsflyer;
}
ITrackingObject* TrackingManager::engineAnalyticsObject() {
    return State().engineAnalytics;
}
ITrackingObject* TrackingManager::firebaseObject() {
    return State().firebase;
}

void TrackingManager::ClearObject(const ITrackingObject* object) {
    if (!object) return;
    FacadeState& s = State();
    // The three slots are tested separately because one object may be registered in more than one
    // of them.
    if (s.appsflyer == object) s.appsflyer = nullptr;
    if (s.engineAnalytics == object) s.engineAnalytics = nullptr;
    if (s.firebase == object) s.firebase = nullptr;
}

void TrackingManager::OnLevelUp(int level) {
    Engine::Debug::Log("OnLevelUp");
    // Capturing by reference works because the fan-out runs the lambda before this function
    // returns; a deferred delivery would need copies.
    FanOutA("OnLevelUp", [&](ITrackingObject& o) { o.AnalyticsLevelUp(level); });
}

void TrackingManager::OnCompleteTutorial() {
    Engine::Debug::Log("OnCompleteTutorial");
    FanOutA("OnCompleteTutorial", [](ITrackingObject& o) { o.AnalyticsCompleteTutorial(); });
}

void TrackingManager::AnalyticsAds(AdUnitType adUnitType, AdEventType adEventType,
                                   const std::string& placement, const std::string& errorMsg,
                                   const std::string& addInfo) {
    // The names are built for the log line only, where a stray value of 99 shows as "99"; the back
    // ends receive the enumeration values themselves.
    Engine::Debug::Log("AnalyticsEvent " + ToString(adUnitType) + ", adEventType = " + ToString(adEventType) +
                       ", placement = " + placement + ", errorMsg = " + errorMsg + ", addInfo = " + addInfo);
    FanOutA("AnalyticsAds", [&](ITrackingObject& o) {
        o.AnalyticsAds(adUnitType, adEventType, placement, errorMsg, addInfo);
    });
}

void TrackingManager::AnalyticsEvent(const std::string& eventName, const std::string& data) {
    Engine::Debug::Log("AnalyticsEvent " + eventName + "data = " + data);
    FanOutA("AnalyticsEvent", [&](ITrackingObject& o) { o.AnalyticsEvent(eventName, data); });
}

void TrackingManager::OnInitIronSourceSDK(const std::string& appKey) {
    Engine::Debug::Log("OnInitIronSourceSDK " + appKey);
    FanOutA("OnInitIronSourceSDK", [&](ITrackingObject& o) { o.AnalyticsInitIronSourceSDK(appKey); });
}

void TrackingManager::AnalyticsSpendCurrency(int itemId, int number) {
    Engine::Debug::Log(Engine::Format("AnalyticsSpendCurrency {0} {1}", itemId, number));
    FanOutA("AnalyticsSpendCurrency", [&](ITrackingObject& o) { o.AnalyticsSpendVirtual(itemId, number); });
}

// A string literal as the id picks this overload, since it converts to std::string and not to int.
void TrackingManager::AnalyticsSpendCurrency(const std::string& itemId, int number) {
    Engine::Debug::Log(Engine::Format("AnalyticsSpendCurrency {0} {1}", itemId, number));
    FanOutA("AnalyticsSpendCurrency", [&](ITrackingObject& o) { o.AnalyticsSpendVirtual(itemId, number); });
}

void TrackingManager::AnalyticsEarnVirtual(int itemId, int number) {
    Engine::Debug::Log(Engine::Format("AnalyticsEarnVirtual {0} {1}", itemId, number));
    FanOutA("AnalyticsEarnVirtual", [&](ITrackingObject& o) { o.AnalyticsEarnVirtual(itemId, number); });
}

void TrackingManager::AnalyticsEarnVirtual(const std::string& itemId, int number) {
    Engine::Debug::Log(Engine::Format("AnalyticsEarnVirtual {0} {1}", itemId, number));
    FanOutA("AnalyticsEarnVirtual", [&](ITrackingObject& o) { o.AnalyticsEarnVirtual(itemId, number); });
}

void TrackingManager::AnalyticsReceiveFreeGift(bool x2) {
    Engine::Debug::Log(Engine::Format("AnalyticsReceiveFreeGift x2 = {0}", TrueFalse(x2)));
    FanOutA("AnalyticsReceiveFreeGift", [&](ITrackingObject& o) { o.AnalyticsReceiveFreeGift(x2); });
}

void TrackingManager::SetUserID(const std::string& userId) {
    Engine::Debug::Log("SetUserID  userId = " + userId);
    FanOutA("SetUserID", [&](ITrackingObject& o) { o.SetUserID(userId); });
}

// Reaches the same back ends as the overload below does with TrackingMode::BOTH, but writes no log
// line of its own.
void TrackingManager::AnalyticsEventWithParameter(const std::string& name,
                                                  const std::vector<MParameter>& parameters) {
    FanOutB("AnalyticsEventWithParameter", true, true,
            [&](ITrackingObject& o) { o.AnalyticsEventWithParameter(name, parameters); });
}

void TrackingManager::AnalyticsEventWithParameter(const std::string& name, TrackingMode mode,
                                                  const std::vector<MParameter>& parameters) {
    bool firebaseBit = HasFlag(mode, TrackingMode::FIREBASE);
    // The last flag is true when the slot is empty, and it follows the third without a space. With
    // BOTH, Firebase on and a back end registered, the line ends in "BOTH True TrueFalse".
    Engine::Debug::Log(Engine::Format("AnalyticsEventWithParameter {0} {1} {2}{3}", ToString(mode),
                                      TrueFalse(firebaseBit), TrueFalse(State().enableFirebase),
                                      TrueFalse(State().firebase == nullptr)));
    FanOutB("AnalyticsEventWithParameter", firebaseBit, HasFlag(mode, TrackingMode::APPFLYER),
            [&](ITrackingObject& o) { o.AnalyticsEventWithParameter(name, parameters); });
}

// The amount and the currency pass through unconverted, so revenue is counted in the currency that
// the caller names.
void TrackingManager::AnalyticsAdRevenue(EMediationType mediationType, const std::string& network,
                                         const std::string& adId, const std::string& adType,
                                         const std::string& adPlacement, double revenue,
                                         const std::string& currency) {
    FanOutB("AnalyticsAdRevenue", true, true, [&](ITrackingObject& o) {
        o.AnalyticsAdRevenue(mediationType, network, adId, adType, adPlacement, revenue, currency);
    });
}

}  // namespace Tavoro

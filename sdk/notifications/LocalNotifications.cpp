/*
 * Keeps scheduled notifications in memory, mirrors them to a JSON file and hands each one to the
 * subscribers once its time has come. Sending adds to the pending list, saves it and starts a
 * repeating poll; the poll takes out what is due, saves again and raises it. The data folder
 * should be set before Initialize, which starts the poll for entries restored from disk. One mutex
 * guards the pending list, permissions and channels, and it is released before received
 * notifications are raised. Permission requests act out a system dialog, including the app's loss
 * and return of focus.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/MainThread.h"

namespace Sdk::Notifications {
namespace {

constexpr int kFormat = 1;
constexpr int kDialogShowMs = 100;

// Load and DeliverDue both read the time here, so what counts as due is judged by the same clock
// in both.
Engine::DateTime LocalNow() {
    return Engine::Clock::Now();
}

}  // namespace

// An empty folder leaves file_ empty, which turns saving off and keeps the service in memory only.
// Calling this replaces the pending list and the permissions with what the new file holds.
void LocalNotifications::SetDataFolder(const std::filesystem::path& folder) {
    {
        // The lock ends with this block because Load takes the same mutex; holding it across the
        // call would lock it twice on one thread.
        std::lock_guard lock(mutex_);
        file_ = folder.empty() ? std::filesystem::path() : folder / FileName;
    }
    Load();
}

// Bad content costs the saved list, never the run: one line says so and the service starts empty.
void LocalNotifications::Load() {
    std::lock_guard lock(mutex_);
    // Cleared before the early returns, so a missing or unreadable file leaves nothing behind from
    // an earlier folder. nextId_ is not reset, so ids do not start over.
    pending_.clear();
    granted_.clear();
    if (file_.empty()) return;
    std::ifstream in(file_);
    // A file that cannot be opened is passed over silently, since none exists before the first
    // save.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; bad text gives a discarded value, which the
    // next check catches.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Debug::LogWarning(Engine::Format(
            "Notifications: {0} is not a JSON object; starting with nothing pending", file_.string()));
        return;
    }
    if (auto it = doc.find("granted"); it != doc.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) granted_.insert(p.get<std::string>());
    auto list = doc.find("pending");
    if (list == doc.end() || !list->is_array()) return;
    const Engine::DateTime now = LocalNow();
    int dropped = 0;
    for (const auto& e : *list) {
        // The object test comes first because value() throws on anything else. A missing fireTicks
        // becomes null, which is no integer, so it is skipped just like a wrongly typed one.
        if (!e.is_object() || !e.value("fireTicks", nlohmann::json()).is_number_integer()) {
            Engine::Debug::LogWarning(Engine::Format(
                "Notifications: {0}: an entry of \"pending\" has no whole-number \"fireTicks\"; skipped",
                file_.string()));
            continue;
        }
        Scheduled s;
        s.id = e.value("id", 0);
        s.channel = e.value("channel", std::string());
        s.notification.title = e.value("title", std::string());
        s.notification.text = e.value("text", std::string());
        s.notification.fireTime =
            Engine::DateTime(e["fireTicks"].get<std::int64_t>(), Engine::DateTime::Kind::Local);
        // Done before the due check so that a dropped entry's id is not handed out again. With
        // nextId_ at 0 and saved ids 3 and 7, it becomes 7 even if 7 is dropped, and the next
        // notification gets 8.
        nextId_ = std::max(nextId_, s.id);
        // An entry due exactly now counts as past, matching DeliverDue. It is dropped without
        // raising an event, and it stays in the file until the next save.
        if (s.notification.fireTime <= now) {
            ++dropped;
            continue;
        }
        pending_.push_back(std::move(s));
    }
    if (dropped > 0)
        Engine::Debug::Log(Engine::Format("Notifications: {0} came due while the game was closed", dropped));
}

// Caller holds mutex_, as the lists are read without locking here. The whole document is rewritten
// each time, first to a temporary file and then renamed over the real one, so a failed write
// leaves the previous list in place.
void LocalNotifications::SaveLocked() const {
    if (file_.empty()) return;
    nlohmann::json doc;
    doc["format"] = kFormat;
    doc["granted"] = nlohmann::json::array();
    for (const auto& p : granted_) doc["granted"].push_back(p);
    doc["pending"] = nlohmann::json::array();
    // Load takes the time from fireTicks alone; fireTime is the same moment as readable text, so
    // editing it by hand changes nothing.
    for (const Scheduled& s : pending_)
        doc["pending"].push_back({{"id", s.id},
                                  {"channel", s.channel},
                                  {"title", s.notification.title},
                                  {"text", s.notification.text},
                                  {"fireTime", s.notification.fireTime.ToString()},
                                  {"fireTicks", s.notification.fireTime.Ticks()}});
    // The error code keeps this from throwing. It is not checked here, because a folder that could
    // not be made shows up as a failed write below.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // The temporary file sits beside the target, so the rename stays within one file system.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << doc.dump(2) << "\n";
        if (!out) {
            Engine::Debug::LogWarning(Engine::Format(
                "Notifications: cannot write {0}; the pending list is kept in memory", temp.string()));
            return;
        }
    }
    // Runs after the block above has closed the stream, so buffered text has been passed on before
    // the file is moved.
    std::filesystem::rename(temp, file_, ec);
    if (ec)
        Engine::Debug::LogWarning(
            Engine::Format("Notifications: cannot replace {0}: {1}", file_.string(), ec.message()));
}

void LocalNotifications::Initialize(const InitializationArgs& args) {
    dispatcher_.Record("Initialize", {args.defaultChannelId, args.defaultChannelName});
    std::lock_guard lock(mutex_);
    defaultChannel_ = args.defaultChannelId;
    // Load restores entries but does not start the poll, so without this line they would wait
    // until the next SendNotification.
    if (!pending_.empty()) StartPolling();
}

void LocalNotifications::RegisterChannel(const Channel& channel) {
    dispatcher_.Record("RegisterChannel",
                       {channel.id, channel.name, std::to_string(static_cast<int>(channel.importance))});
    std::lock_guard lock(mutex_);
    // Registering an id again replaces the earlier channel.
    channels_[channel.id] = channel;
}

std::optional<Channel> LocalNotifications::FindChannel(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = channels_.find(id);
    if (it == channels_.end()) return std::nullopt;
    // Returned as a copy, so it stays valid after the lock is gone even if the channel is
    // registered again.
    return it->second;
}

bool LocalNotifications::HasUserAuthorizedPermission(const std::string& permission) const {
    std::lock_guard lock(mutex_);
    return granted_.count(permission) > 0;
}

// Two timed steps play the dialog: focus goes after kDialogShowMs, and the answer comes dialogMs_
// later. With dialogMs_ at 500, focus is lost at 100 ms and the answer falls at 600 ms.
void LocalNotifications::RequestUserPermission(const std::string& permission,
                                               std::function<void(bool)> answered) {
    dispatcher_.Record("RequestUserPermission", {permission});
    const bool inlineMode = dispatcher_.delivery() == Delivery::Inline;
    auto onMain = [inlineMode](std::function<void()> fn) {
        if (inlineMode)
            fn();
        else
            Engine::MainThread::Post(std::move(fn));
    };
    // The dialog covers the app: focus goes now and comes back once it is answered, and only
    // when the dialog was what took it.
    auto tookFocus = std::make_shared<std::atomic<bool>>(false);
    // Work posted to the main thread may run after this service has gone, so the focus steps
    // capture this flag and not the service itself.
    auto alive = dispatcher_.Alive();
    // The system takes a moment to put its dialog up, as the platform's does.
    dispatcher_.After(kDialogShowMs, [tookFocus, alive, onMain] {
        onMain([tookFocus, alive] {
            // If the app has already lost focus for another reason, tookFocus stays false and the
            // answer will not give focus back.
            if (!alive->load() || !Engine::Application::IsFocused()) return;
            *tookFocus = true;
            Engine::Application::NotifyFocus(false);
        });
    });
    // Copied now, so changing grant_ while the dialog is up does not affect this request.
    const bool grant = grant_;
    dispatcher_.After(kDialogShowMs + dialogMs_,
                      [this, permission, grant, answered, tookFocus, alive, onMain] {
                          {
                              std::lock_guard lock(mutex_);
                              // A denial adds nothing, but it does not remove a permission granted
                              // earlier either.
                              if (grant) granted_.insert(permission);
                              SaveLocked();
                          }
                          onMain([tookFocus, alive] {
                              if (alive->load() && tookFocus->load() && !Engine::Application::IsFocused())
                                  Engine::Application::NotifyFocus(true);
                          });
                          dispatcher_.Raise("PermissionAnswered", {permission, grant ? "granted" : "denied"},
                                            0, [answered, grant] {
                                                if (answered) answered(grant);
                                            });
                      });
}

// A fire time already past is accepted and goes out at the next delivery. The lock is held
// throughout because SaveLocked and StartPolling both require it.
int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    std::lock_guard lock(mutex_);
    Scheduled s;
    // Incremented before use, so the first id is 1 when nothing was loaded and nextId_ starts at
    // 0.
    s.id = ++nextId_;
    s.channel = channelId.empty() ? defaultChannel_ : channelId;
    s.notification = notification;
    if (!channels_.count(s.channel))
        Engine::Debug::LogWarning(Engine::Format(
            "Notifications: channel '{0}' is not registered; the notification still goes out", s.channel));
    dispatcher_.Record("SendNotification", {notification.title, notification.fireTime.ToString(), s.channel});
    pending_.push_back(s);
    SaveLocked();
    StartPolling();
    return s.id;
}

// Notifications that DeliverDue has already taken off the list are still raised. The poll is not
// stopped here; it ends by itself when it next finds the list empty.
void LocalNotifications::CancelAllScheduledNotifications() {
    dispatcher_.Record("CancelAllScheduledNotifications");
    std::lock_guard lock(mutex_);
    pending_.clear();
    SaveLocked();
}

std::vector<Scheduled> LocalNotifications::ScheduledNotifications() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

// Keep the returned number: UnsubscribeNotificationReceived needs it to remove this handler.
int LocalNotifications::SubscribeNotificationReceived(std::function<void(const Scheduled&)> handler) {
    dispatcher_.Record("SubscribeNotificationReceived");
    return received_.Add(std::move(handler));
}

void LocalNotifications::UnsubscribeNotificationReceived(int subscription) {
    dispatcher_.Record("UnsubscribeNotificationReceived");
    received_.Remove(subscription);
}

void LocalNotifications::DeliverDue() {
    std::vector<Scheduled> due;
    {
        std::lock_guard lock(mutex_);
        const Engine::DateTime now = LocalNow();
        // Future entries move to the front and due ones to the back. At 12:00, a list of 12:05,
        // 11:59, 12:00 and 11:58 keeps 12:05 and hands over the other three.
        auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [&](const Scheduled& s) { return s.notification.fireTime > now; });
        due.assign(split, pending_.end());
        pending_.erase(split, pending_.end());
        // Saved before anything is raised, so a restart does not deliver these again. The check
        // spares a file write on polls that find nothing.
        if (!due.empty()) SaveLocked();
    }
    // Earliest first, so a late poll still delivers in time order. Entries with equal times have
    // no guaranteed order.
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    // The lock is released by now, so a handler may schedule or cancel without deadlock. Each
    // entry is captured by value because the due list ends with this call.
    for (const Scheduled& s : due)
        dispatcher_.Raise("NotificationReceived", {std::to_string(s.id), s.notification.title}, 0,
                          [this, s] { received_.Raise(s); });
}

// Caller holds mutex_. Inline runs have no service thread to look at the clock: tests call
// DeliverDue there.
void LocalNotifications::StartPolling() {
    // polling_ keeps at most one poll queued, however many notifications are sent meanwhile.
    if (polling_ || dispatcher_.delivery() == Delivery::Inline) return;
    polling_ = true;
    // Delivery can lag the fire time by about one interval: with pollMs_ at 1000, an entry due
    // just after a poll waits roughly a second.
    dispatcher_.After(pollMs_, [this] { Poll(); });
}

void LocalNotifications::Poll() {
    // Called before the lock is taken, since DeliverDue locks the mutex itself.
    DeliverDue();
    std::lock_guard lock(mutex_);
    // Must be cleared first, or StartPolling would return at once and the chain would end with
    // entries still pending.
    polling_ = false;
    if (!pending_.empty()) StartPolling();
}

}  // namespace Sdk::Notifications

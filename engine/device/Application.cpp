/*
 * Backs the static functions of Application with one process-wide state object, created on first
 * use. At start-up ClaimDataFolder and Configure find the same folder through DataDirFor; the
 * first locks it, the second opens the log there, binds the preference store and fixes the network
 * mode. During play the setters store values, and the Notify functions turn backend reports into
 * preference saves and World broadcasts. The data path, network modes, probe and interface history
 * share a mutex, the quit flag is atomic, and the other fields have no lock.
 */
#include "engine/device/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/device/DataFolderLock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Engine {
namespace {

// Chosen at compile time and used by Platform when no override is set. A target that is neither
// Windows nor Apple counts as Linux.
RuntimePlatform BuildPlatform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

// Walks the kernel's interface list and stops at the first entry that qualifies. A failed query
// counts as nothing being up.
bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // getifaddrs leaves the address null for an interface that has none, so this must come
        // before the family is read.
        if (!i->ifa_addr) continue;
        int family = i->ifa_addr->sa_family;
        unsigned flags = i->ifa_flags;
        // An interface has one entry per address, so the family test ignores link-layer entries
        // and accepts the IPv4 or IPv6 ones.
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    // The caller owns the list; the loop ends through its condition, never by returning, so the
    // list is freed on a match too.
    freeifaddrs(list);
    return up;
}

// The initial values here are repeated in the reset hook in App; change both together, or
// World::Reset will restore something else.
struct AppState {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = Application::kSystemSetting;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autoPortrait = true, autoPortraitUpsideDown = true, autoLandscapeLeft = true,
         autoLandscapeRight = true;
    bool focused = true;
    bool paused = false;
    std::atomic<bool> quit{false};  // backends read it every frame
    std::optional<RuntimePlatform> platform;
    std::string operatingSystem;

    // Read from any thread.
    std::mutex mutex;
    std::string dataPath;
    // configuredMode remembers what Configure chose, while SetNetworkMode changes only mode, so a
    // reset can go back to the start-up choice.
    NetworkMode configuredMode = NetworkMode::Auto;
    NetworkMode mode = NetworkMode::Auto;
    std::function<bool()> probe;
    // Set once Auto mode has found an interface up, and cleared only by a reset.
    bool sawInterfaceUp = false;
};

// The state is never freed, so the pointer held by the reset hook stays valid. The static
// initializer runs once even when threads race here, so the hook is registered once.
AppState& App() {
    static AppState* state = [] {
        auto* s = new AppState();
        World::AddResetHook([s] {
            s->targetFrameRate = -1;
            s->vSyncCount = 1;
            s->sleepTimeout = Application::kSystemSetting;
            s->orientation = ScreenOrientation::Portrait;
            s->autoPortrait = s->autoPortraitUpsideDown = s->autoLandscapeLeft = s->autoLandscapeRight = true;
            s->focused = true;
            s->paused = false;
            s->quit = false;
            s->platform.reset();
            s->operatingSystem.clear();
            // The fields below are shared between threads. dataPath is not among them, which is
            // how the folder outlives a reset.
            std::lock_guard lock(s->mutex);
            s->mode = s->configuredMode;
            s->probe = nullptr;
            s->sawInterfaceUp = false;
        });
        return s;
    }();
    return *state;
}

// A variable that is set but empty comes back as an empty string, which ResolveDataDir treats like
// an unset one.
std::optional<std::string> GetEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

// The folder Configure uses, absolute and without a trailing slash; "" for none.
std::string DataDirFor(const Application::Options& options) {
    std::string dir = Application::ResolveDataDir(options.dataDir, GetEnv);
    if (dir.empty()) {
        // Without a usable HOME the password database is the last source, and only an absolute
        // home directory is accepted.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
            dir = std::string(pw->pw_dir) + "/.local/share/ostrel";
    }
    if (dir.empty()) return dir;
    std::error_code ec;
    // Ties a relative folder to the current working directory now, so a later change of directory
    // does not move it. From /home/u, "saves/../data/" becomes "/home/u/data/" and then loses its
    // slash. On failure the path stays as given.
    std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
    if (!ec) dir = absolute.lexically_normal().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

bool Application::ClaimDataFolder(const Options& options, std::string& error) {
    std::string dir = DataDirFor(options);
    // Without a folder there are no files to share, so there is nothing to lock.
    if (dir.empty()) return true;
    std::error_code ec;
    // A failure here surfaces in Acquire, which then cannot open its lock file.
    std::filesystem::create_directories(dir, ec);
    bool inUse = false;
    if (DataFolderLock::Acquire(dir, inUse, error)) return true;
    if (inUse) return false;
    Debug::LogWarning(Format("Application: {0}; going on without the lock", error));
    // The caller gets success, so the text already logged must not remain as an error.
    error.clear();
    return true;
}

// With no cli, no OSTREL_DATA_DIR, XDG_DATA_HOME "data" and HOME "/home/u", the relative path is
// passed over and the result is "/home/u/.local/share/ostrel".
std::string Application::ResolveDataDir(const std::string& cli,
                                        const std::function<std::optional<std::string>(const char*)>& env) {
    auto set = [&](const char* name) -> std::string {
        auto v = env(name);
        return v ? *v : std::string();
    };
    if (!cli.empty()) return cli;
    if (std::string d = set("OSTREL_DATA_DIR"); !d.empty()) return d;
    // The base-directory rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (std::string x = set("XDG_DATA_HOME"); !x.empty() && x.front() == '/') return x + "/ostrel";
    std::string home = set("HOME");
    if (home.empty()) return std::string();
    return home + "/.local/share/ostrel";
}

void Application::Configure(const Options& options) {
    std::string dir = DataDirFor(options);
    if (dir.empty()) {
        Debug::LogError(
            "Application: no data folder (no --data-dir, OSTREL_DATA_DIR, XDG_DATA_HOME or HOME); "
            "progress is kept in memory only");
    } else {
        std::error_code ec;
        // The folder must exist before the log file opens in it; one that already exists is no
        // error. If creation fails, the path is still recorded and handed to the preference store.
        std::filesystem::create_directories(dir, ec);
        if (ec)
            Debug::LogError(Format("Application: cannot create the data folder {0}: {1}", dir, ec.message()));
        else
            Debug::OpenLogFile(dir + "/ostrel.log");
    }
    // An empty path is stored as well; DeviceId reads it as having nowhere to keep its file.
    SetPersistentDataPath(dir);
    Debug::Log(Format("Application: data folder {0}", dir.empty() ? "(none)" : dir));
    PlayerPrefs::Initialize(dir);

    std::optional<NetworkMode> mode = ParseNetworkMode(options.network);
    if (!mode)
        Debug::LogWarning(Format("Application: unknown network mode '{0}'; using auto", options.network));
    AppState& s = App();
    std::lock_guard lock(s.mutex);
    // Both fields are set, so the choice takes effect now and also survives World::Reset.
    s.configuredMode = s.mode = mode.value_or(NetworkMode::Auto);
}

// Returns a copy made under the lock, since another thread may read while the path is being
// replaced.
std::string Application::PersistentDataPath() {
    AppState& s = App();
    std::lock_guard lock(s.mutex);
    return s.dataPath;
}

// Replaces the path alone; the log file and preference store keep the folder Configure gave them.
void Application::SetPersistentDataPath(const std::string& dir) {
    AppState& s = App();
    std::lock_guard lock(s.mutex);
    s.dataPath = dir;
}

int Application::TargetFrameRate() {
    return App().targetFrameRate;
}
// Zero and negative rates all become -1, so readers have one value to test for the default.
void Application::SetTargetFrameRate(int fps) {
    App().targetFrameRate = fps <= 0 ? -1 : fps;
}
int Application::VSyncCount() {
    return App().vSyncCount;
}
// Clamped to 0 through 4: -1 becomes 0 and 7 becomes 4.
void Application::SetVSyncCount(int count) {
    App().vSyncCount = count < 0 ? 0 : count > 4 ? 4 : count;
}
int Application::SleepTimeout() {
    return App().sleepTimeout;
}
// Values below kSystemSetting (-2) become -2; -1, zero and positive seconds pass unchanged.
void Application::SetSleepTimeout(int timeout) {
    App().sleepTimeout = timeout < kSystemSetting ? kSystemSetting : timeout;
}

ScreenOrientation Application::Orientation() {
    return App().orientation;
}
void Application::SetOrientation(ScreenOrientation orientation) {
    App().orientation = orientation;
}
bool Application::AutorotateToPortrait() {
    return App().autoPortrait;
}
bool Application::AutorotateToPortraitUpsideDown() {
    return App().autoPortraitUpsideDown;
}
bool Application::AutorotateToLandscapeLeft() {
    return App().autoLandscapeLeft;
}
bool Application::AutorotateToLandscapeRight() {
    return App().autoLandscapeRight;
}
void Application::SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                                bool landscapeRight) {
    AppState& s = App();
    s.autoPortrait = portrait;
    s.autoPortraitUpsideDown = portraitUpsideDown;
    s.autoLandscapeLeft = landscapeLeft;
    s.autoLandscapeRight = landscapeRight;
}

bool Application::IsFocused() {
    return App().focused;
}
bool Application::IsPaused() {
    return App().paused;
}

void Application::NotifyFocus(bool focused) {
    if (App().focused == focused) return;
    // Set before the broadcast, so hooks that ask IsFocused see the new state and a repeated
    // report from inside a hook returns early.
    App().focused = focused;
    if (!focused) PlayerPrefs::Save();
    World::Get().BroadcastApplicationFocus(focused);
    if (!focused) PlayerPrefs::Save();
}

// Same sequence as NotifyFocus with the sense turned round: becoming true saves, while resuming
// only broadcasts.
void Application::NotifyPause(bool paused) {
    if (App().paused == paused) return;
    App().paused = paused;
    if (paused) PlayerPrefs::Save();
    World::Get().BroadcastApplicationPause(paused);
    if (paused) PlayerPrefs::Save();
}

// Stops nothing itself. The save comes before the flag, so a backend polling QuitRequested cannot
// see the request before Save has returned.
void Application::Quit() {
    PlayerPrefs::Save();
    App().quit = true;
}

bool Application::QuitRequested() {
    return App().quit.load();
}

std::string Application::Version() {
    return OSTREL_VERSION;
}

std::string Application::Identifier() {
    return "io.ostrel.onestroke";
}

RuntimePlatform Application::Platform() {
    return App().platform.value_or(BuildPlatform());
}

// Goes through Platform, so a test override of Android makes a desktop build answer true.
bool Application::IsMobilePlatform() {
    RuntimePlatform p = Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string Application::OperatingSystem() {
    AppState& s = App();
    // An empty override means none is set, so the kernel is asked on each call.
    if (!s.operatingSystem.empty()) return s.operatingSystem;
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

void Application::SetPlatformForTests(RuntimePlatform platform) {
    App().platform = platform;
}
void Application::SetOperatingSystemForTests(const std::string& description) {
    App().operatingSystem = description;
}

NetworkReachability Application::InternetReachability() {
    AppState& s = App();
    std::unique_lock lock(s.mutex);
    switch (s.mode) {
        case NetworkMode::Online:
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        case NetworkMode::Offline:
            return NetworkReachability::NotReachable;
        case NetworkMode::Auto:
            break;
    }
    // The probe is copied and called without the lock, so a slow one does not hold up other
    // threads and one that calls back into these functions does not deadlock.
    std::function<bool()> probe = s.probe;
    lock.unlock();
    bool up = probe ? probe() : AnyInterfaceUp();
    lock.lock();
    // A desktop without any network is still played: only an interface that went down during the
    // run counts as a lost connection.
    if (up) s.sawInterfaceUp = true;
    // Never up during the run: reachable. Up on an earlier call and down now: not reachable.
    return up || !s.sawInterfaceUp ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable;
}

void Application::SetNetworkMode(NetworkMode mode) {
    AppState& s = App();
    std::lock_guard lock(s.mutex);
    s.mode = mode;
}

NetworkMode Application::GetNetworkMode() {
    AppState& s = App();
    std::lock_guard lock(s.mutex);
    return s.mode;
}

// Matches exact lower-case words; "Auto" or an empty string gives nullopt, which Configure turns
// into Auto with a warning.
std::optional<NetworkMode> Application::ParseNetworkMode(std::string_view text) {
    if (text == "auto") return NetworkMode::Auto;
    if (text == "online") return NetworkMode::Online;
    if (text == "offline") return NetworkMode::Offline;
    return std::nullopt;
}

// The interface history is kept, so a test of a machine that never had a network needs
// World::Reset first.
void Application::SetInterfaceProbeForTests(std::function<bool()> probe) {
    AppState& s = App();
    std::lock_guard lock(s.mutex);
    s.probe = std::move(probe);
}

}  // namespace Engine

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Where reachability comes from: `--network auto|online|offline`.
enum class NetworkMode { Auto, Online, Offline };

// The application as the game sees it: frame rate, vertical sync, screen sleep, orientation,
// focus and pause (reported by the backend), quit, version, platform, the data folder and
// internet reachability. Main thread only, except InternetReachability and PersistentDataPath.
// World::Reset restores the defaults below; the data folder and network mode of Configure stay.
class Application {
public:
    struct Options {
        std::string
            dataDir;  // --data-dir; empty: OSTREL_DATA_DIR, $XDG_DATA_HOME/ostrel, ~/.local/share/ostrel
        std::string network = "auto";
    };
    // Start-up: resolves and creates the data folder, opens the log file there, binds the
    // preference store to it and sets the network mode. The store is saved at process exit.
    static void Configure(const Options& options);
    // Start-up, before anything else touches the folder Configure will use: creates it and takes
    // its lock (DataFolderLock). False, with the one line to show in `error`, only when another
    // running game holds it; a folder that cannot be locked at all (read-only) is logged and used.
    static bool ClaimDataFolder(const Options& options, std::string& error);

    // The data folder rule: `cli` > OSTREL_DATA_DIR > $XDG_DATA_HOME/ostrel > $HOME/.local/share/ostrel.
    // `env` reads a variable (nullopt or empty for unset); a relative XDG_DATA_HOME is ignored.
    // Returns "" when none of them gives a folder.
    static std::string ResolveDataDir(const std::string& cli,
                                      const std::function<std::optional<std::string>(const char*)>& env);
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& dir);

    static int TargetFrameRate();  // -1: the platform default
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();  // 0 off, 1 every vertical blank (default)
    static void SetVSyncCount(int count);
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    static int SleepTimeout();  // kNeverSleep, kSystemSetting (default) or seconds
    static void SetSleepTimeout(int timeout);

    static ScreenOrientation Orientation();  // default Portrait
    static void SetOrientation(ScreenOrientation orientation);
    // Which orientations AutoRotation may turn to; all allowed by default.
    static bool AutorotateToPortrait();
    static bool AutorotateToPortraitUpsideDown();
    static bool AutorotateToLandscapeLeft();
    static bool AutorotateToLandscapeRight();
    static void SetAutorotate(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                              bool landscapeRight);

    static bool IsFocused();
    static bool IsPaused();
    // From the backend. Losing focus and pausing save the preference store and wait for the write
    // before and after the game's hooks run (the hooks may store more). A repeated state is ignored.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    // Saves the preference store, then asks the backend to stop after this frame.
    static void Quit();
    static bool QuitRequested();

    static std::string Version();
    // The store's id of this app (the package name), as store addresses take it.
    static std::string Identifier();
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    // The operating system's description ("Linux 6.1.0 x86_64").
    static std::string OperatingSystem();
    // Tests: pretend to be another platform or system ("" restores the real description).
    static void SetPlatformForTests(RuntimePlatform platform);
    static void SetOperatingSystemForTests(const std::string& description);

    static NetworkReachability InternetReachability();
    static void SetNetworkMode(NetworkMode mode);
    static NetworkMode GetNetworkMode();
    static std::optional<NetworkMode> ParseNetworkMode(std::string_view text);
    // Auto mode's probe: is a network interface other than loopback up, running and addressed?
    // Tests replace it (nullptr restores the real one, which only asks the kernel, never the network).
    static void SetInterfaceProbeForTests(std::function<bool()> probe);
};

}  // namespace Engine

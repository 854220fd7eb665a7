#pragma once

#include <string>
#include <string_view>

// The template's platform utilities. The game reaches only IsUseLocalArchive.
class Utils {
public:
    static std::string GetPlatform() { return "Android"; }
    static bool IsUseLocalArchive() { return false; }
    static bool IsUseLocalBlueprint() { return false; }
    static bool IsWebGLBuild() { return false; }
    static bool IsIOSBuild() { return false; }
    static bool IsAndroidBuild() { return true; }

    // The app's data folder joined with "Contents".
    static std::string GetPersistentAssetsPath();
    // The data folder (made when missing) with a trailing separator.
    static std::string GetLocalGamePath();
    static void WriteData(const std::string& filePath, std::string_view data);
    static void CreateFolder(const std::string& path);
    // Picks the frame rate for the running system and logs "******* " with its description.
    // Returns the rate; the device layer's application applies it.
    static int UpdateTargetFrameRate();
    // 30, or 60 on an Android whose description holds "API-<level>" with a level above 28.
    static int TargetFrameRateFor(bool android, std::string_view operatingSystem);
    static void SaveAssets() {}

    // The folder the app keeps its data in: OSTREL_DATA_DIR, else $XDG_DATA_HOME/ostrel, else
    // ~/.local/share/ostrel.
    static std::string PersistentDataPath();
    static std::string OperatingSystemDescription();
};

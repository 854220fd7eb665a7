/*
 * Provides the data folder paths, basic file and folder writing, and the frame rate choice. The
 * paths build on each other, from PersistentDataPath through GetPersistentAssetsPath to
 * GetLocalGamePath, which also creates the folder. File errors are logged, not returned.
 */
#include "framework/utils/Utils.h"

#include "engine/device/Application.h"

#include <sys/utsname.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

std::string Utils::PersistentDataPath() {
    return Engine::Application::PersistentDataPath();
}

std::string Utils::GetPersistentAssetsPath() {
    return (std::filesystem::path(PersistentDataPath()) / "Contents").string();
}

std::string Utils::GetLocalGamePath() {
    std::string path = GetPersistentAssetsPath();
    CreateFolder(path);
    return path + std::string(1, std::filesystem::path::preferred_separator);
}

void Utils::WriteData(const std::string& filePath, std::string_view data) {
    // Replaces existing content and writes the bytes unchanged. The stream does not create missing
    // folders; a failed open is caught by the check below.
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) Engine::Debug::LogError(Engine::Format("Utils: cannot write '{0}'", filePath));
}

void Utils::CreateFolder(const std::string& path) {
    std::error_code ec;
    // The error_code overloads report failure through ec instead of throwing, and missing parent
    // folders are made too.
    if (!std::filesystem::exists(path, ec)) std::filesystem::create_directories(path, ec);
    if (ec) Engine::Debug::LogError(Engine::Format("Utils: cannot create '{0}': {1}", path, ec.message()));
}

std::string Utils::OperatingSystemDescription() {
    utsname info{};
    if (uname(&info) != 0) return "Unknown";
    return std::string(info.sysname) + " " + info.release;
}

int Utils::TargetFrameRateFor(bool android, std::string_view os) {
    if (!android) return 30;
    auto at = os.find("API");
    if (at == std::string_view::npos) return 30;
    // Six characters hold "API-" and two digits: "API-29" leaves "29", which gives 60, while
    // "API-28" gives 30. Text that does not parse completely falls back to 30.
    std::string_view api = os.substr(at, 6);
    auto dash = api.find('-');
    if (dash == std::string_view::npos) return 30;
    std::string_view level = api.substr(dash + 1);
    int value = 0;
    auto [end, ec] = std::from_chars(level.data(), level.data() + level.size(), value);
    if (ec != std::errc() || end != level.data() + level.size()) return 30;
    return value > 28 ? 60 : 30;
}

// With false passed for Android the rate is 30 whatever the description says; the description is
// used just for the log line.
int Utils::UpdateTargetFrameRate() {
    std::string os = OperatingSystemDescription();
    // This build runs on desktops and headless, never on the phone platform.
    int rate = TargetFrameRateFor(false, os);
    Engine::Debug::Log("******* " + os);
    Engine::Application::SetTargetFrameRate(rate);
    return rate;
}

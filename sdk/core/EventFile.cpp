/*
 * Appends events as JSON lines to a file that is opened on the first write. SetFolder sets the
 * path and clears an earlier failure. One mutex covers the path, the stream and the failure flag,
 * so lines from several threads do not mix.
 */
#include "sdk/core/EventFile.h"

#include <chrono>
#include <ctime>

#include "engine/base/Log.h"

namespace Sdk {
namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buffer;
}

}  // namespace

void EventFile::SetFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    if (out_.is_open()) out_.close();
    failed_ = false;
    path_ = folder.empty() ? std::filesystem::path() : folder / fileName_;
}

std::filesystem::path EventFile::Path() const {
    std::lock_guard lock(mutex_);
    return path_;
}

void EventFile::Append(const nlohmann::ordered_json& fields) {
    std::lock_guard lock(mutex_);
    if (path_.empty() || failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        // The error code is not looked at, since a folder that is still missing makes the open
        // below fail.
        std::filesystem::create_directories(path_.parent_path(), ec);
        out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_) {
            // Holds until the next SetFolder, so the error is logged once and not for each event.
            failed_ = true;
            Engine::Debug::LogError(Engine::Format(
                "Event file '{0}' cannot be opened; its events are not written", path_.string()));
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    // A field that is itself called "time" replaces the stamp but stays in first place.
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = *it;
    // Invalid UTF-8 is replaced, where the default handler would throw; the indent of -1 keeps the
    // event on one line.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace Sdk

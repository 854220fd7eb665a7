/*
 * Moves configuration values through three maps: a fetch fills fetched_, activation copies that
 * into active_, and GetValue looks in active_ before defaults_. Fetched values therefore stay out
 * of sight until an activation has run. The asynchronous methods journal the call and give the
 * dispatcher a callback with a scripted delay. mutex_ guards the maps, the status and the server
 * settings, which callers and callbacks share. Values are held as text whatever type they came in
 * as.
 */
#include "sdk/analytics/LocalRemoteConfig.h"

#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Sdk::Analytics {
namespace {

std::string DefaultText(const DefaultValue& value) {
    if (auto i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto s = std::get_if<std::string>(&value)) return *s;
    char buffer[32];
    // Only the double is left here. to_chars writes the shortest text that reads back as the same
    // number, so 0.5 becomes "0.5" in any locale, and such text fits well within 32 characters.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return std::string(buffer, r.ptr);
}

}  // namespace

void LocalRemoteConfig::SetServerFile(const std::filesystem::path& file, bool required) {
    std::lock_guard lock(mutex_);
    serverFile_ = file;
    serverFileRequired_ = required;
}

void LocalRemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    scriptedValues_ = std::move(values);
}

// Copies the settings under the lock and reads the file without it, so a slow disk does not hold
// up GetValue. An empty map is a successful answer with no values; nullopt is a failed fetch.
std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ReadServer() const {
    std::filesystem::path file;
    bool required;
    {
        std::lock_guard lock(mutex_);
        // Scripted values win over a file even when the map is empty, because the test is whether
        // they were set at all.
        if (scriptedValues_) return scriptedValues_;
        file = serverFile_;
        required = serverFileRequired_;
    }
    std::map<std::string, std::string> values;
    if (file.empty()) return values;
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    // Tested before ec, since a missing file may set ec too; the other way round, an optional file
    // that is absent would fail the fetch.
    if (status.type() == std::filesystem::file_type::not_found) {
        if (!required) return values;
        Engine::Debug::LogError(
            Engine::Format("Remote config file '{0}' does not exist; the fetch fails", file.string()));
        return std::nullopt;
    }
    if (ec || status.type() != std::filesystem::file_type::regular) {
        Engine::Debug::LogError(Engine::Format(
            "Remote config file '{0}' is not a readable file; the fetch fails", file.string()));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Engine::Debug::LogError(
            Engine::Format("Remote config file '{0}' could not be read; the fetch fails", file.string()));
        return std::nullopt;
    }
    return ParseServerText(text, file.string());
}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ParseServerText(
    std::string_view text, const std::string& file) {
    std::map<std::string, std::string> values;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // for the test below.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Debug::LogError(
            Engine::Format("Remote config file '{0}' is not a JSON object of values; the fetch fails", file));
        return std::nullopt;
    }
    // Each accepted value becomes plain text: {"lives":3,"hard":true,"tag":"x"} gives "3", "true"
    // and "x", the string without its quotes.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string())
            values[it.key()] = v.get<std::string>();
        else if (v.is_boolean())
            values[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number())
            values[it.key()] = v.dump();
        else
            Engine::Debug::LogError(
                Engine::Format("Remote config file '{0}': the value of '{1}' is not a text, number or truth "
                               "value; it is skipped",
                               file, it.key()));
    }
    return values;
}

Future<bool> LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) {
    std::vector<std::string> args;
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : defaults) {
        texts[key] = DefaultText(value);
        // A default of 3 for the key "lives" is journalled as "lives=3".
        args.push_back(key + "=" + texts[key]);
    }
    dispatcher_.Record("SetDefaultsAsync", std::move(args));
    {
        std::lock_guard lock(mutex_);
        // Takes effect at once, before the future completes. The whole map is replaced, so a key
        // left out of the new defaults loses its old one.
        defaults_ = std::move(texts);
    }
    return dispatcher_.Resolve<bool>("SetDefaultsAsync", stepDelayMs_,
                                     [] { return std::optional<bool>(true); });
}

Future<FetchStatus> LocalRemoteConfig::FetchAsync(std::chrono::seconds maxCacheAge) {
    dispatcher_.Record("FetchAsync", {std::to_string(maxCacheAge.count())});
    {
        std::lock_guard lock(mutex_);
        lastStatus_ = FetchStatus::Pending;
    }
    // Fixed at the call, so a later ScriptFetch does not alter this outcome; the server's values,
    // in contrast, are read when the callback runs.
    bool succeeds = fetchSucceeds_;
    return dispatcher_.Resolve<FetchStatus>("FetchAsync", fetchDelayMs_,
                                            [this, succeeds]() -> std::optional<FetchStatus> {
                                                std::optional<std::map<std::string, std::string>> values;
                                                // ReadServer locks mutex_ itself, so it has to
                                                // finish before the lock below is taken: std::mutex
                                                // is not recursive.
                                                if (succeeds) values = ReadServer();
                                                std::lock_guard lock(mutex_);
                                                if (values) {
                                                    fetched_ = std::move(*values);
                                                    hasFetched_ = true;
                                                    lastStatus_ = FetchStatus::Success;
                                                } else {
                                                    // fetched_ and hasFetched_ keep what an earlier
                                                    // successful fetch left, so those values can still
                                                    // be activated.
                                                    lastStatus_ = FetchStatus::Failure;
                                                }
                                                return lastStatus_;
                                            });
}

FetchStatus LocalRemoteConfig::LastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return lastStatus_;
}

Future<bool> LocalRemoteConfig::ActivateAsync() {
    dispatcher_.Record("ActivateAsync");
    return dispatcher_.Resolve<bool>("ActivateAsync", stepDelayMs_, [this]() -> std::optional<bool> {
        std::lock_guard lock(mutex_);
        // With no successful fetch so far the answer is false, the same as for an activation that
        // changes nothing.
        if (!hasFetched_) return false;
        // Compared before the copy, so a second activation without new values in between answers
        // false. The copy replaces the whole map, and a key the server has dropped falls back to
        // its default.
        bool changed = active_ != fetched_;
        active_ = fetched_;
        return changed;
    });
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // An activated value hides the default even when its text is empty.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {"", ValueSource::Static};
}

}  // namespace Sdk::Analytics

#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace Sdk {

// A JSON-lines file in the data folder: one event per line, written through at once so that a
// player or developer can follow what the game reports while it runs. Any thread may append.
class EventFile {
public:
    explicit EventFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // An empty folder turns the file off. The folder is created when missing.
    void SetFolder(const std::filesystem::path& folder);
    std::filesystem::path Path() const;
    // Adds "time" (UTC, ISO 8601 with milliseconds) in front of the given fields.
    void Append(const nlohmann::ordered_json& fields);

private:
    std::string fileName_;
    mutable std::mutex mutex_;
    std::filesystem::path path_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace Sdk

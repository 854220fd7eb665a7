#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

// The template's file helper component (no caller in the game). The first instance stays across
// scene loads; later copies destroy their own object.
class ReadData : public Engine::Behaviour {
public:
    std::string filePath;
    std::string tmpFilePath;
    std::string data;

    static ReadData* Instance();

    void Awake() override;
    void LoadData();
    // Nothing (and one log line) when the file cannot be read.
    std::optional<std::string> ReadFileToString(const std::string& path);
    // Nothing (and one log line) when a piece is not an int.
    std::optional<std::vector<int>> ParseIntArray(std::string_view str);
    void WriteStringToFile(const std::string& path, std::string_view content);
    void CreateDirectoryIfNotExist(const std::string& path);
};

/*
 * Offers small file helpers on a scene component: reading and writing whole files, creating
 * folders and parsing comma-separated ints. Failures are written to the log instead of being
 * thrown by these helpers. The two that return a value give an empty optional as well, while the
 * others return nothing, so their callers see a failure only in the log.
 */
#include "framework/data/ReadData.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "framework/singletons/SceneInstance.h"

ReadData* ReadData::Instance() {
    return SceneInstance<ReadData>::Get();
}

void ReadData::Awake() {
    SceneInstance<ReadData>::Claim(this, true);
}

void ReadData::LoadData() {
    const std::string dataPath = Engine::Resources::AssetsRoot().string();
    filePath = dataPath + "Data/GameData.data";
    tmpFilePath = dataPath + "/Resources/Data/TmpGameData.data";
    if (auto file = Engine::Resources::FindFile("Data/GameData", {".txt", ".json", ".bytes", ".data"}))
        Engine::Resources::ReadText(*file);
}

// Binary mode keeps line endings as they are on disk. An empty file gives an empty string, which
// is distinct from the empty optional of a failed open.
std::optional<std::string> ReadData::ReadFileToString(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Debug::LogError("Error reading file: cannot open '" + path + "'");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Engine::Debug::LogError("Error reading file: reading '" + path + "' failed");
        return std::nullopt;
    }
    return text.str();
}

// "1, 2,3" gives 1, 2 and 3. One bad piece discards the values already gathered, and an empty
// piece is bad, so both "" and "1," fail.
std::optional<std::vector<int>> ReadData::ParseIntArray(std::string_view str) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        size_t comma = str.find(',', start);
        std::string_view piece =
            str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it cannot use, so "12a" is caught by comparing
        // end with the end of the piece. A number too large for an int sets ec.
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
            Engine::Debug::LogError("Error parsing array: '" + std::string(piece) + "' is not an int");
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}

// Replaces the old content. The folder must already exist, since opening a stream does not create
// it.
void ReadData::WriteStringToFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) Engine::Debug::LogError("Error writing to file: cannot write '" + path + "'");
}

// Creates missing parent folders too. The error_code overloads report through ec instead of
// throwing, and a plain file at this path counts as existing.
void ReadData::CreateDirectoryIfNotExist(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) std::filesystem::create_directories(path, ec);
    if (ec) Engine::Debug::LogError("Error creating folder: " + ec.message());
}

/*
 * Forwards plain texts to the engine log at three levels, and gives lists of optional values a
 * shared layout through BuildLine before logging them.
 */
#include "framework/utils/Logger.h"

#include "engine/base/Log.h"

void Logger::Log(std::string_view text) {
    Engine::Debug::Log(text);
}
void Logger::LogError(std::string_view text) {
    Engine::Debug::LogError(text);
}
void Logger::LogWarning(std::string_view text) {
    Engine::Debug::LogWarning(text);
}

// Every value is followed by the separator, the last one too: "a" and a missing value with colour
// "red" give "<color=red>a _ null _ </color>". An empty list gives just the tags.
std::string Logger::BuildLine(const std::vector<std::optional<std::string>>& objs, std::string_view color) {
    std::string line;
    for (const auto& value : objs) {
        line += value ? *value : std::string("null");
        line += " _ ";
    }
    std::string open = color.empty() ? std::string("<color=magenta>") : "<color=" + std::string(color) + ">";
    return open + line + "</color>";
}

void Logger::MyLog(const std::vector<std::optional<std::string>>& objs, bool shouldBreak,
                   const Engine::GameObject* go, std::string_view color) {
    Engine::Debug::Log(BuildLine(objs, color));
}

void Logger::MyLogError(const std::vector<std::optional<std::string>>& objs, bool shouldBreak,
                        const Engine::GameObject* go, std::string_view color) {
    Engine::Debug::LogError(BuildLine(objs, color));
}

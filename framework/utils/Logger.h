#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}

// The template's log wrapper; every operation is static.
class Logger : public Engine::Component {
public:
    static void Log(std::string_view text);
    static void LogError(std::string_view text);
    static void LogWarning(std::string_view text);

    // Joins the values as "a _ b _ " (a missing value as "null"), wraps the line in colour markup
    // (magenta when no colour is given) and logs it. The engine has no debug pause outside the
    // editor, so shouldBreak only asks for one where there is one.
    static void MyLog(const std::vector<std::optional<std::string>>& objs, bool shouldBreak = false,
                      const Engine::GameObject* go = nullptr, std::string_view color = "");
    static void MyLogError(const std::vector<std::optional<std::string>>& objs, bool shouldBreak = false,
                           const Engine::GameObject* go = nullptr, std::string_view color = "");

    static std::string BuildLine(const std::vector<std::optional<std::string>>& objs, std::string_view color);
};

/*
 * Picks a language from the locale variables, loads that language's text file into a map and
 * answers lookups from it. OnInit sets curLanguage and calls LoadLocalize, which reads the file
 * and hands its text to Parse. LoadLocalize does not touch curLanguage, so a caller switching
 * language sets that itself. Labels reach the same map through the hook.
 */
#include "template/records/config/LocalizeMgr.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "framework/widgets/LocalizeHook.h"

namespace {

std::string_view Trim(std::string_view s) {
    const char* space = " \t\r\n\f\v";
    size_t start = s.find_first_not_of(space);
    if (start == std::string_view::npos) return {};
    size_t end = s.find_last_not_of(space);
    return s.substr(start, end - start + 1);
}

}  // namespace

std::map<std::string, std::string> LocalizeMgr::Parse(std::string_view text) {
    std::map<std::string, std::string> table;
    int lineNumber = 0;
    size_t from = 0;
    // The "<=" lets the text after the last line break, even when empty, pass as a final line;
    // "from" then becomes size + 1 and ends the loop.
    while (from <= text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(from, end - from));
        from = end + 1;
        // Skipped lines count too, so the number in the warning matches the file.
        ++lineNumber;
        const size_t eq = line.find('=');
        // An "=" inside the quoted text counts as well, and such a line is dropped without a
        // warning.
        if (eq == std::string_view::npos || line.find('=', eq + 1) != std::string_view::npos) continue;
        std::string_view value = line.substr(eq + 1);
        const size_t open = value.find('"');
        const size_t close = value.rfind('"');
        // Equal positions mean a single quote mark. An empty pair "" passes and stores an empty
        // text.
        if (open == std::string_view::npos || close == open) {
            Engine::Debug::LogWarning(
                Engine::Format("LocalizeMgr: line {0} has no quoted text and is skipped", lineNumber));
            continue;
        }
        // For the value "Play" after one space, the quotes are at 1 and 6, so 4 characters are
        // taken. Quotes inside the text are kept.
        table[std::string(Trim(line.substr(0, eq)))] = std::string(value.substr(open + 1, close - open - 1));
    }
    return table;
}

std::string LocalizeMgr::SystemLanguage() {
    // A variable that is set but empty is passed over, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

void LocalizeMgr::OnInit() {
    // "vi", "vi_VN.UTF-8" and the like; anything else is English.
    const std::string system = SystemLanguage();
    // The character after "vi" is checked so that a longer code such as "vie" does not match; the
    // size test comes first for a bare "vi".
    if (system.rfind("vi", 0) == 0 && (system.size() == 2 || system[2] == '_' || system[2] == '.')) {
        Engine::Debug::Log("This system is in Vietnamese. ");
        curLanguage = "vi";
    } else {
        Engine::Debug::Log("This system is in English. ");
        curLanguage = DEFAULT_LANGUAGE;
    }
    LoadLocalize(curLanguage);
}

void LocalizeMgr::LoadLocalize(const std::string& code) {
    const std::string path = "Localize/localize_" + code;
    auto file = Engine::Resources::FindFile(path, {".txt"});
    std::optional<std::string> text = file ? Engine::Resources::ReadText(*file) : std::nullopt;
    if (!text) {
        Engine::Debug::LogError("LocalizeMgr: no language file at '" + path + "'; texts show their keys");
        // Without this, texts of a previously loaded language would still be shown.
        keyValues.clear();
        return;
    }
    keyValues = Parse(*text);
}

std::string LocalizeMgr::GetString(const std::string& key) const {
    auto it = keyValues.find(key);
    if (it != keyValues.end()) return it->second;
    Engine::Debug::LogError("Key Not exist " + key + " ");
    return key;
}

void LocalizeMgr::InstallLabelHook() {
    LocalizeHook::Install([](const std::string& key) { return LocalizeMgr::Instance()->GetString(key); });
}

#include "template/records/stored/JsonRecord.h"

#include "engine/base/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace JsonRecord {

std::string DamagedKey(std::string_view key) {
    return std::string(key) + ".damaged";
}

namespace Detail {

void ReportDamaged(std::string_view key, std::string_view text, const std::string& what) {
    // An identical copy already set aside (the same damage found at an earlier start) is enough;
    // a different one is kept beside it, never overwritten.
    const std::string first = DamagedKey(key);
    std::string target = first;
    for (int n = 1;; ++n) {
        if (!Engine::PlayerPrefs::HasKey(target) || Engine::PlayerPrefs::GetString(target) == text) break;
        target = first + "." + std::to_string(n);
    }
    Engine::PlayerPrefs::SetString(target, text);
    Engine::Debug::LogError(
        Engine::Format("Record '{0}': the stored text {1}; the text is kept under '{2}'", key, what, target));
}

std::optional<std::string> StoredText(std::string_view key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return Engine::PlayerPrefs::GetString(key);
}

void Store(std::string_view key, const std::string& text) {
    Engine::PlayerPrefs::SetString(key, text);
}

std::string Dump(const Json& j) {
    // A name typed with broken UTF-8 must not cost the whole save.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Detail

}  // namespace JsonRecord

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/singletons/Singleton.h"

// The template's key-to-text table for the device's language ("vi" for a Vietnamese system, else
// "en"), read once from "Localize/localize_<code>" at creation.
class LocalizeMgr : public Singleton<LocalizeMgr> {
public:
    std::string curLanguage;
    std::map<std::string, std::string> keyValues;
    const std::string DEFAULT_LANGUAGE = "en";

    const std::map<std::string, std::string>& KeyValues() const { return keyValues; }

    void OnInit() override;
    void LoadLocalize(const std::string& code);
    // The key itself, with an error line, when it has no text.
    std::string GetString(const std::string& key) const;

    // One line per entry: a key, "=", and the text between the first and the last double quote.
    // Lines without exactly one "=" are skipped; a later key replaces an earlier one.
    static std::map<std::string, std::string> Parse(std::string_view text);
    // The system language as the locale settings name it: LC_ALL, then LC_MESSAGES, then LANG.
    static std::string SystemLanguage();
    // Lets the framework's self-localising labels read this table.
    static void InstallLabelHook();
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

// The template's JSON and date utilities.
class PindleUtils {
public:
    // The JSON text read into a T with its from_json. Text that does not read as a T (a damaged
    // stored record) is reported once and gives nothing, so the caller falls back to its default.
    template <typename T>
    static std::optional<T> Parse(std::string_view dataStr) {
        try {
            return nlohmann::json::parse(dataStr).get<T>();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(Engine::Format("PindleUtils: cannot read the record: {0}", e.what()));
            return std::nullopt;
        }
    }

    // Today's UTC date as "MM/dd/yyyy": the day key of the template's daily records.
    static std::string NowShortDateString();
};

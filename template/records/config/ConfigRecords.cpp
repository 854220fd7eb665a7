/*
 * Turns JSON tables into lists of typed records. ReadConfigTable loads one asset, checks that it
 * is a list and converts each element through the from_json overload of the record type. Those
 * overloads work through Enum and Field, which leave a field alone when its key is absent and
 * throw when its value has the wrong type. The loop catches that throw, so one bad record does not
 * cost the rest of the table.
 */
#include "template/records/config/ConfigRecords.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"

namespace {

// Callers pass the field's current value as the fallback, which keeps its default. With
// LSGiftType, a stored 2 reads as BOOTSTER.
template <typename E>
E Enum(const nlohmann::json& j, const char* key, E fallback) {
    return j.contains(key) ? static_cast<E>(j.at(key).get<int>()) : fallback;
}

template <typename T>
void Field(const nlohmann::json& j, const char* key, T& out) {
    if (j.contains(key)) j.at(key).get_to(out);
}

}  // namespace

void from_json(const nlohmann::json& j, ItemConfigData& r) {
    Field(j, "Id", r.Id);
    Field(j, "Name", r.Name);
    Field(j, "Description", r.Description);
    r.Type = Enum(j, "Type", r.Type);
    r.Currency = Enum(j, "Currency", r.Currency);
    Field(j, "Cost", r.Cost);
    Field(j, "SaleOff", r.SaleOff);
    Field(j, "Gift", r.Gift);
}

void from_json(const nlohmann::json& j, LuckySpinGiftData& r) {
    Field(j, "Id", r.Id);
    Field(j, "Name", r.Name);
    r.Type = Enum(j, "Type", r.Type);
    Field(j, "Gift", r.Gift);
    Field(j, "Rate", r.Rate);
}

void from_json(const nlohmann::json& j, TaskGift& r) {
    Field(j, "ItemId", r.ItemId);
    Field(j, "Num", r.Num);
}

void from_json(const nlohmann::json& j, TaskConfigData& r) {
    Field(j, "Id", r.Id);
    Field(j, "Description", r.Description);
    r.Type = Enum(j, "Type", r.Type);
    Field(j, "Value", r.Value);
    r.Difficult = Enum(j, "Difficult", r.Difficult);
    Field(j, "Gift", r.Gift);
}

void from_json(const nlohmann::json& j, LWGiftData& r) {
    Field(j, "ItemId", r.ItemId);
    Field(j, "Name", r.Name);
    r.Type = Enum(j, "Type", r.Type);
    Field(j, "SubType", r.SubType);
    Field(j, "Number", r.Number);
    Field(j, "Cost", r.Cost);
}

void from_json(const nlohmann::json& j, FreeBoxConfigData& r) {
    Field(j, "Id", r.Id);
    Field(j, "ItemId", r.ItemId);
    r.Type = Enum(j, "Type", r.Type);
    Field(j, "Number", r.Number);
    Field(j, "Rate", r.Rate);
}

template <typename T>
std::vector<T> ReadConfigTable(const std::string& path) {
    std::vector<T> out;
    // Callers pass paths without the data folder: "Configs/TaskChallenge" becomes
    // "data/Configs/TaskChallenge".
    const std::string asset = "data/" + path;
    std::optional<nlohmann::json> json = Engine::Resources::LoadJson(asset);
    if (!json) return out;
    if (!json->is_array()) {
        Engine::Debug::LogError("Config: '" + asset + "' is not a JSON list; the table is empty");
        return out;
    }
    for (size_t i = 0; i < json->size(); ++i) {
        try {
            // A record is appended only once it has converted fully, so a wrong value inside a
            // nested Gift entry drops the whole record.
            out.push_back((*json)[i].get<T>());
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                Engine::Format("Config: record {0} of '{1}' is skipped: {2}", i, asset, e.what()));
        }
    }
    return out;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A table of another record type needs its own line.
template std::vector<ItemConfigData> ReadConfigTable<ItemConfigData>(const std::string&);
template std::vector<LuckySpinGiftData> ReadConfigTable<LuckySpinGiftData>(const std::string&);
template std::vector<TaskConfigData> ReadConfigTable<TaskConfigData>(const std::string&);
template std::vector<LWGiftData> ReadConfigTable<LWGiftData>(const std::string&);

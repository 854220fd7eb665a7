#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "template/records/config/ConfigEnums.h"
#include "template/records/config/ItemData.h"

// The records of the template's configuration tables; field names are the JSON keys, and a
// missing key keeps the field's default.
struct ItemConfigData {
    int Id = 0;
    std::string Name;
    std::string Description;
    ShopItemType Type = ShopItemType::GOLD;
    ShopCurrency Currency = ShopCurrency::GOLD;
    float Cost = 0;
    int SaleOff = 0;
    std::vector<ItemData> Gift;
};

struct LuckySpinGiftData {
    int Id = 0;
    std::string Name;
    LSGiftType Type = LSGiftType::GOLD;
    std::vector<ItemData> Gift;
    int Rate = 0;
};

struct TaskGift {
    int ItemId = 0;
    int Num = 0;
};

struct TaskConfigData {
    int Id = 0;
    std::string Description;
    TaskType Type = TaskType::PLAY_GAME;
    int Value = 0;
    TaskDifficult Difficult = TaskDifficult::Easy;
    std::vector<TaskGift> Gift;
};

struct LWGiftData {
    int ItemId = 0;
    std::string Name;
    ShopItemType Type = ShopItemType::GOLD;
    int SubType = 0;
    int Number = 0;
    int Cost = 0;
};

struct FreeBoxConfigData {
    int Id = 0;
    int ItemId = 0;
    ShopItemType Type = ShopItemType::GOLD;
    int Number = 0;
    int Rate = 0;
};

void from_json(const nlohmann::json& j, ItemConfigData& r);
void from_json(const nlohmann::json& j, LuckySpinGiftData& r);
void from_json(const nlohmann::json& j, TaskGift& r);
void from_json(const nlohmann::json& j, TaskConfigData& r);
void from_json(const nlohmann::json& j, LWGiftData& r);
void from_json(const nlohmann::json& j, FreeBoxConfigData& r);

// Reads a configuration table, a JSON list of records at `path` among the data assets, keeping the
// records that read and logging one line for each that does not. A missing table or one that is
// not a list is logged and reads as empty.
template <typename T>
std::vector<T> ReadConfigTable(const std::string& path);

#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/base/Log.h"
#include "framework/sound/AudioSO.h"
#include "gameplay/data/CollectionSO.h"
#include "gameplay/data/ItemShopData.h"
#include "gameplay/data/LevelSO.h"
#include "gameplay/data/ReachLevelSO.h"
#include "services/ads/AdSettings.h"

namespace {

// Reads the JSON as the asset loader does: any std::exception is a refusal it reports and
// survives; anything else (a crash, a foreign exception, undefined behaviour) is a fault.
template <typename T>
void Read(const nlohmann::json& j) {
    try {
        T asset = j.get<T>();
        (void)asset;
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

// The first byte picks the asset type; the rest is its JSON text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return 0;
    switch (data[0] % 6) {
        case 0:
            Read<Ostrel::Data::ItemShopData>(j);
            break;
        case 1:
            Read<Ostrel::Data::ReachLevelSO>(j);
            break;
        case 2:
            Read<Ostrel::Data::LevelSO>(j);
            break;
        case 3:
            Read<Vantix::Datas::AudioSO>(j);
            break;
        case 4:
            Read<Tavoro::AdSettings>(j);
            break;
        default:
            Read<Ostrel::Data::CollectionSO>(j);
            break;
    }
    return 0;
}

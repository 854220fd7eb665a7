#pragma once

#include <string>

namespace Engine {

// The device's stable identifier: 32 upper-case hexadecimal digits, made once from random bits
// and kept in "<data folder>/device_id". A missing or damaged file gets a new id (logged); with
// no data folder the id lasts for the process only. World::Reset forgets the cached id.
class DeviceId {
public:
    static std::string Get();
    static bool IsValid(const std::string& id);
    static constexpr const char* kFileName = "device_id";
};

}  // namespace Engine

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "template/records/stored/ProfileMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

// The input is the look-up service's answer. Whatever it holds, the code read from it is empty or
// two lower-case letters, so nothing else reaches the player record, a resource path or a board.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string code = ProfileMgr::CountryFromDocument(body);
    if (!code.empty() &&
        !(code.size() == 2 && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z'))
        std::abort();
    return 0;
}

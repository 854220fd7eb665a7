#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/InputTape.h"
#include "engine/base/Log.h"

// Any bytes as a recording either load into frames that play to their end, or are refused; the
// loader never reads past its input nor trusts what it reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/ostrel-replay-fuzz-" + std::to_string(::getpid()) + ".jsonl";
    static bool quiet = [] {
        Engine::Debug::SetStderr(false);
        return true;
    }();
    (void)quiet;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (Engine::InputTape::LoadReplay(file)) {
        float delta = 0;
        std::vector<Engine::PointerEvent> pointers;
        std::vector<Engine::KeyCode> keys;
        while (Engine::InputTape::NextDelta(delta)) Engine::InputTape::AtDelivery(pointers, keys);
    }
    Engine::InputTape::Reset();
    return 0;
}

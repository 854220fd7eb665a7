#pragma once

namespace Ostrel::OStruct {

// One step of a reach-level track: reached at a won-level count, grants a catalogue position.
struct ReachLevelStruct {
    int unlockInLevel = 0;
    int skinIndex = 0;
};

}  // namespace Ostrel::OStruct

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/level/Edge.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelBaker.h"
#include "gameplay/level/LevelFile.h"
#include "gameplay/level/LevelTemplate.h"
#include "gameplay/level/Point.h"

namespace {

using Engine::Vector3;
using Ostrel::Core::LevelBaker;
using Ostrel::Core::LevelRecord;

// A small valid level: mutations spliced into its text reach the checks behind the JSON parser.
const std::string& BaseText() {
    static const std::string text = [] {
        LevelRecord level;
        level.buildGrey = true;
        const Vector3 corners[] = {{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 1.5f, 0}};
        for (const auto& c : corners) level.points.push_back({c, true, {}});
        for (int i = 0; i < 3; ++i) {
            Ostrel::Core::EdgeRecord edge;
            edge.leftPoint = i;
            edge.rightPoint = (i + 1) % 3;
            edge.controlPoints = {corners[i],
                                  (corners[i] + corners[(i + 1) % 3]) * 0.5f + Vector3{0.1f, 0.1f, 0},
                                  corners[(i + 1) % 3]};
            level.edges.push_back(edge);
        }
        LevelBaker::BuildLevel(level);
        level.hintStartPoint = 0;
        level.hintEdges = {0, 1, 2};
        LevelBaker::BuildHint(level);
        return Ostrel::Core::LevelFile::Write(level);
    }();
    return text;
}

// Plays an accepted level a little: every loaded level must be safe to build and trace.
void Exercise(const LevelRecord& record) {
    Engine::GameObject* root = Ostrel::Core::LevelTemplate::Build(record);
    auto* level = root->GetComponent<Ostrel::Core::Level>();
    for (const auto& ref : level->listEdges) {
        Ostrel::Core::Edge* edge = ref.Get();
        edge->DrawFirstTime(edge->pointsInLine.front(), edge->leftPoint);
        edge->DrawFollowFinger(edge->pointsInLine[edge->pointsInLine.size() / 2] + Vector3{0.05f, 0.05f, 0});
        edge->DrawFollowFinger(edge->pointsInLine.back());
        edge->FillEdgeReturnPos(edge->rightPoint, 0.7f);
    }
    level->PlayHintNormal(4, 0.8f);
    const float span = 3 * level->hintTotalLength + 1;
    for (int step = 0; step <= 64; ++step) level->HintUpdate(span * static_cast<float>(step) / 64.0f);
    level->StopHintNormal();
    level->ResetLevel();
    Engine::World::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text;
    // A file that starts like a level is a level: the shipped seeds and their mutations parse whole.
    if (size >= 4 && data[0] != '{' && (data[0] & 1)) {
        // Splice: replace a window of the valid level with the rest of the input.
        const std::string& base = BaseText();
        const size_t at = ((static_cast<size_t>(data[1]) << 8) | data[2]) % base.size();
        const size_t cut = std::min<size_t>(data[3] % 64, base.size() - at);
        text = base.substr(0, at);
        text.append(reinterpret_cast<const char*>(data + 4), size - 4);
        text.append(base, at + cut, std::string::npos);
    } else {
        text.assign(reinterpret_cast<const char*>(data), size);
    }
    if (auto record = Ostrel::Core::LevelFile::Parse(text, "fuzz.json")) Exercise(*record);
    return 0;
}

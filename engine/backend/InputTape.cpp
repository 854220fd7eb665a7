/*
 * Records the input of a run as one JSON object per line and plays it back. While recording,
 * AtDelivery writes a line with each frame's delta, followed by that frame's screen change,
 * pointer events and keys. For a replay, LoadReplay reads the whole tape into frames, NextDelta
 * steps to the next one and gives its delta, and AtDelivery puts that frame's events in place of
 * the live ones. NextDelta therefore has to run before the input stage of the same frame. A world
 * reset ends both modes.
 */
#include "engine/backend/InputTape.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

using nlohmann::json;

struct Frame {
    int number = 0;
    float delta = 0;
    std::optional<std::pair<int, int>> screen;
    std::vector<PointerEvent> pointers;
    std::vector<KeyCode> keys;
};

struct TapeState {
    std::unique_ptr<std::ofstream> out;
    std::string outFile;
    int lastWidth = 0, lastHeight = 0;
    bool replaying = false;
    InputTape::Header header;
    std::vector<Frame> frames;
    size_t next = 0;                 // the frame NextDelta hands out next
    // Points into frames, so it must be cleared whenever that vector is replaced or emptied.
    const Frame* current = nullptr;  // the frame being played
    bool hookAdded = false;
};

TapeState& S() {
    static TapeState s;
    // The first use of the tape registers the reset hook; the flag keeps later calls from adding
    // it again.
    if (!s.hookAdded) {
        s.hookAdded = true;
        World::AddResetHook(&InputTape::Reset);
    }
    return s;
}

const char* PhaseName(PointerPhase p) {
    switch (p) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Move:
            return "move";
        case PointerPhase::Up:
            return "up";
    }
    return "down";
}

std::optional<PointerPhase> ParsePhase(const std::string& text) {
    if (text == "down") return PointerPhase::Down;
    if (text == "move") return PointerPhase::Move;
    if (text == "up") return PointerPhase::Up;
    return std::nullopt;
}

void WriteLine(TapeState& s, const json& line) {
    if (!s.out) return;
    *s.out << line.dump() << '\n';
    // A write can fail long after the file opened, on a full disk for example. Dropping the stream
    // makes later calls return at the top, so the error is logged once and the run goes on.
    if (!*s.out) {
        Debug::LogError(
            Format("Recording '{0}': the file can no longer be written; recording stops", s.outFile));
        s.out.reset();
    }
}

// One line of a tape into the frames; false when it does not parse.
bool ReadLine(const json& j, std::vector<Frame>& frames) {
    if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer()) return false;
    int number = j["frame"].get<int>();
    // Equal numbers pass here because a frame's events repeat its number; going backwards does
    // not.
    if (number < 1 || (!frames.empty() && number < frames.back().number)) return false;
    // A delta line opens a frame, and the numbers must follow without a gap: after 5 comes 6,
    // while 7 or a second 5 is refused. The first frame may have any number from 1 up.
    if (j.contains("delta")) {
        // Every frame has its line, so that the replay steps the same frames.
        if (!j["delta"].is_number() || (!frames.empty() && number != frames.back().number + 1)) return false;
        float delta = j["delta"].get<float>();
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well.
        if (!(delta >= 0.0f && delta <= 10.0f)) return false;
        frames.push_back(Frame{number, delta, std::nullopt, {}, {}});
        return true;
    }
    // The other lines add to the frame opened last, so one that comes before its delta line is
    // refused.
    if (frames.empty() || frames.back().number != number) return false;
    Frame& f = frames.back();
    if (j.contains("screen")) {
        const json& v = j["screen"];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
            return false;
        int w = v[0].get<int>(), h = v[1].get<int>();
        if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
        // A second screen line for the same frame replaces the first, while keys and pointers add
        // up in order.
        f.screen = std::make_pair(w, h);
        return true;
    }
    if (j.contains("key")) {
        if (j["key"] == "escape")
            f.keys.push_back(KeyCode::Escape);
        else if (j["key"] == "t")
            f.keys.push_back(KeyCode::T);
        else
            return false;
        return true;
    }
    if (!j.contains("pointer") || !j["pointer"].is_number_integer() || !j.contains("phase") ||
        !j["phase"].is_string() || !j.contains("x") || !j["x"].is_number() || !j.contains("y") ||
        !j["y"].is_number())
        return false;
    auto phase = ParsePhase(j["phase"].get<std::string>());
    if (!phase) return false;
    f.pointers.push_back(
        PointerEvent{j["pointer"].get<int>(), Vector2(j["x"].get<float>(), j["y"].get<float>()), *phase});
    return true;
}

}  // namespace

bool InputTape::StartRecording(const std::string& file, Header header) {
    TapeState& s = S();
    // Opened into a local first, so when it fails a recording already under way keeps its stream.
    auto out = std::make_unique<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    if (!*out) {
        Debug::LogError(
            Format("Recording '{0}': the file cannot be written; the run goes on unrecorded", file));
        return false;
    }
    s.out = std::move(out);
    s.outFile = file;
    // No real screen is 0 by 0, so the first recorded frame is sure to write its size.
    s.lastWidth = s.lastHeight = 0;
    WriteLine(
        s, json{{"ostrel_recording", 1}, {"seed", header.seed}, {"window", {header.width, header.height}}});
    Debug::Log(Format("Recording the input to {0}", file));
    return true;
}

void InputTape::StopRecording() {
    TapeState& s = S();
    if (s.out) s.out->flush();
    s.out.reset();
}

bool InputTape::LoadReplay(const std::string& file) {
    TapeState& s = S();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError(Format("Replay '{0}': the file cannot be read; nothing is replayed", file));
        return false;
    }
    // Everything is read into locals, so a load that fails leaves the current replay state as it
    // was.
    Header header;
    std::vector<Frame> frames;
    int lineNumber = 0;
    bool damaged = false;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.empty()) continue;
        // With exceptions off, text that is not JSON comes back as a discarded value, which is
        // tested below.
        json j = json::parse(line, nullptr, false);
        // The header counts only on the first line, and fields that are absent or of the wrong
        // type keep their defaults. A tape that starts straight with a frame is accepted too.
        if (lineNumber == 1 && j.is_object() && j.contains("ostrel_recording")) {
            if (j.contains("seed") && j["seed"].is_number_unsigned()) header.seed = j["seed"].get<uint32_t>();
            if (j.contains("window") && j["window"].is_array() && j["window"].size() == 2 &&
                j["window"][0].is_number_integer() && j["window"][1].is_number_integer()) {
                header.width = j["window"][0].get<int>();
                header.height = j["window"][1].get<int>();
            }
            continue;
        }
        if (j.is_discarded() || !ReadLine(j, frames)) {
            Debug::LogError(
                Format("Replay '{0}' line {1}: not a frame, pointer, key or screen line; the replay "
                       "ends there",
                       file, lineNumber));
            break;
        }
    }
    if (frames.empty()) {
        if (!damaged) Debug::LogError(Format("Replay '{0}': no frames recorded; nothing is replayed", file));
        return false;
    }
    s.header = header;
    s.frames = std::move(frames);
    s.next = 0;
    // The old pointer went into the vector just replaced. Until NextDelta sets it again, a
    // delivery gets no events.
    s.current = nullptr;
    s.replaying = true;
    Debug::Log(Format("Replaying {0} frames from {1}", s.frames.size(), file));
    return true;
}

bool InputTape::Replaying() {
    return S().replaying;
}

const InputTape::Header& InputTape::ReplayHeader() {
    return S().header;
}

// False means the caller has to supply its own delta, as the argument is left untouched.
bool InputTape::NextDelta(float& delta) {
    TapeState& s = S();
    if (!s.replaying) return false;
    // The end shows on the call after the last frame: with 3 frames, the fourth call ends the
    // replay, so the third still gets its events delivered.
    if (s.next >= s.frames.size()) {
        s.replaying = false;
        s.current = nullptr;
        Debug::Log("Replay: the tape has run out");
        return false;
    }
    s.current = &s.frames[s.next++];
    delta = s.current->delta;
    // Only changes of size are on the tape, so a frame without one keeps the size set before.
    if (s.current->screen) {
        Screen::SetSize(s.current->screen->first, s.current->screen->second);
        Canvas::SetScreenSize(s.current->screen->first, s.current->screen->second);
    }
    return true;
}

void InputTape::AtDelivery(std::vector<PointerEvent>& pointers, std::vector<KeyCode>& keys) {
    TapeState& s = S();
    if (s.replaying) {
        // Live input is thrown away during a replay, even on a frame whose tape has no events, so
        // that it cannot mix with the recorded input.
        pointers.clear();
        keys.clear();
        if (s.current) {
            // Copied, not moved, so the stored frame stays whole; the caller empties these lists
            // as it delivers them.
            pointers = s.current->pointers;
            keys = s.current->keys;
        }
        return;
    }
    if (!s.out) return;
    const int frame = Time::FrameCount();
    // Goes first, and is written even for a frame without input, because ReadLine needs the frame
    // opened before its events and accepts no gap in the numbers.
    WriteLine(s, json{{"frame", frame}, {"delta", Time::UnscaledDeltaTime()}});
    // Compared with the last size written, so a steady window adds no lines.
    if (Screen::Width() != s.lastWidth || Screen::Height() != s.lastHeight) {
        s.lastWidth = Screen::Width();
        s.lastHeight = Screen::Height();
        WriteLine(s, json{{"frame", frame}, {"screen", {s.lastWidth, s.lastHeight}}});
    }
    for (const PointerEvent& e : pointers)
        WriteLine(s, json{{"frame", frame},
                          {"pointer", e.pointerId},
                          {"phase", PhaseName(e.phase)},
                          {"x", e.position.x},
                          {"y", e.position.y}});
    for (KeyCode k : keys) {
        if (k == KeyCode::Escape) WriteLine(s, json{{"frame", frame}, {"key", "escape"}});
        if (k == KeyCode::T) WriteLine(s, json{{"frame", frame}, {"key", "t"}});
    }
}

void InputTape::Reset() {
    TapeState& s = S();
    // Destroying the stream closes the file, which writes out what was still buffered.
    s.out.reset();
    s.replaying = false;
    s.frames.clear();
    s.next = 0;
    s.current = nullptr;
}

}  // namespace Engine

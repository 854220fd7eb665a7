/*
 * Passes each log line to the registered sinks and, when allowed, to stderr. Log, LogWarning and
 * LogError all go through Write, which holds one mutex throughout, so lines from several threads
 * come out whole and in one order. LogCapture is a sink that collects lines under its own mutex,
 * and FormatPieces fills numbered placeholders in a pattern.
 */
#include "engine/device/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Keyed by token, and tokens only grow, so sinks run in the order they were added.
    std::map<int, Debug::Sink> sinks;
    int nextToken = 1;
    // Atomic because SetEnabled and IsEnabled skip the mutex; toStderr is read and written under
    // it.
    std::atomic<bool> enabled{true};
    bool toStderr = true;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: worker threads may log at exit
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "info";
    }
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Held while the sinks run and not recursive, so a sink must not log or add or remove sinks.
    std::lock_guard lock(s.mutex);
    // Sinks always see the line (tests and the log file rely on it); the switch silences stderr.
    for (auto& [token, sink] : s.sinks) sink(level, message);
    if (s.toStderr && s.enabled.load()) {
        // A string_view need not end in a null character, so the precision bounds what is printed.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Debug::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Debug::IsEnabled() {
    return State().enabled;
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int token = s.nextToken++;
    s.sinks.emplace(token, std::move(sink));
    return token;
}

// Waits for a Write in progress, so the sink is not called once this returns. An unknown token
// does nothing.
void Debug::RemoveSink(int token) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(token);
}

void Debug::SetStderr(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : state_(new State()) {
    State* st = state_;
    // Captures the state pointer rather than this, so the sink depends only on the heap object.
    token_ = Debug::AddSink([st](LogLevel, std::string_view line) {
        std::lock_guard lock(st->mutex);
        st->lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink must go first; otherwise another thread's Write could use the deleted state.
    Debug::RemoveSink(token_);
    delete state_;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

// Counts matching lines, not occurrences: a line holding the needle twice adds one.
int LogCapture::Count(std::string_view needle) const {
    std::lock_guard lock(state_->mutex);
    int n = 0;
    for (const auto& l : state_->lines)
        if (l.find(needle) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

namespace Detail {
// Replaces "{n}" or "{n:...}" with argument n and skips the text after the colon. With arguments a
// and b, "{0}: {1:x} {2}" gives "a: b {2}", since an index out of range stays as written.
std::string FormatPieces(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            size_t close = pattern.find('}', i);
            // An unclosed brace or an empty "{}" is ordinary text.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                size_t colon = inner.find(':');
                std::string_view digits = inner.substr(0, colon);
                bool numeric = !digits.empty();
                size_t index = 0;
                for (char d : digits) {
                    if (d < '0' || d > '9') {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                if (numeric && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        // Only the brace itself is copied when no placeholder matches, and scanning resumes at the
        // next character, so the "{0}" inside "{x{0}" is still replaced.
        out += c;
    }
    return out;
}
}  // namespace Detail

}  // namespace Engine

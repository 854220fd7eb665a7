#pragma once

#include <cstdint>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Every line goes to the sinks, to stderr and to the log file when one is open;
// the global switch turns stderr and the file off, as the idle scene's log flag asks. Thread-safe.
// Lines on stderr and in the file carry the context name of the thread that wrote them. A message
// longer than kMaxLineBytes is cut there, with a note of how much was cut, so one outside value
// cannot flood the log or push its history out through rotation.
class Debug {
public:
    static constexpr size_t kMaxLineBytes = 4096;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Returns a token for RemoveSink. Sinks are called under the log's lock, from any thread.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    static void SetStderr(bool on);

    // The context name of the calling thread ("" for none), such as "prefs" for the store's writer.
    static void SetContext(std::string_view name);
    static std::string Context();
    // Names the calling thread's context while it lives, then restores the previous one.
    class ContextScope {
    public:
        explicit ContextScope(std::string_view name);
        ~ContextScope();
        ContextScope(const ContextScope&) = delete;
        ContextScope& operator=(const ContextScope&) = delete;

    private:
        std::string previous_;
    };

    // Appends every line to `path`, time-stamped. When the file would pass `maxBytes` it is moved
    // to "<path>.1" (older copies shift up to "<path>.<keep>", the oldest dropped) and a new one begun.
    // Returns false, with one line on stderr, when the file cannot be opened.
    static bool OpenLogFile(const std::string& path, long maxBytes = 1 << 20, int keep = 3);
    static void CloseLogFile();
    static std::string LogFilePath();
    // Where the file lines' UTC time stamps come from, in milliseconds since the Unix epoch; null
    // reads the system clock. The wall clock installs itself here, so a fixed test time shows.
    // Called under the log's lock, from any thread.
    static void SetStampSource(std::function<std::int64_t()> unixMillis);
};

// Collects log lines while it lives; tests use it to check that a fault was reported once.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    int Count(std::string_view needle) const;
    bool Contains(std::string_view needle) const { return Count(needle) > 0; }
    void Clear();

private:
    struct State;
    State* state_;
    int token_;
};

namespace Detail {
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
std::string FormatPieces(std::string_view pattern, const std::vector<std::string>& args);
}  // namespace Detail

// Positional formatting in the "{0} and {1}" style that the game's texts use. A placeholder
// without an argument is left as it stands.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return Detail::FormatPieces(pattern, {Detail::ToText(args)...});
}

}  // namespace Engine

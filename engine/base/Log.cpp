/*
 * Delivers log messages to registered sinks, stderr and a size-limited file, with one mutex
 * keeping lines from different threads whole. The Debug logging calls meet in Write, which
 * shortens long messages, calls the sinks and then, if logging is enabled, writes the other two
 * outputs. The file writer adds a UTC stamp and rotates the file when the next line would not fit.
 * A context name kept per thread tags the stderr and file lines, while sinks get the bare message.
 * LogCapture is itself a sink that stores lines for later queries.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Debug::Sink> sinks;
    int nextToken = 1;
    // Atomic because SetEnabled and IsEnabled touch it without taking the mutex.
    std::atomic<bool> enabled{true};
    bool toStderr = true;
    std::FILE* file = nullptr;
    std::string filePath;
    // Running size of the open file, set from its real length on opening and advanced by each
    // written line, so the rotation check needs no file query.
    long fileBytes = 0;
    long maxBytes = 1 << 20;
    int keep = 3;
    // When empty, the system clock is used. It is called with the mutex held, so it must not log.
    std::function<std::int64_t()> stampSource;
};

thread_local std::string t_context;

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

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Opens the log for appending without ever blocking: a FIFO (or any other non-regular file) under
// the name is set aside as "<path>.damaged-<UTC time>", as a damaged preference file is, and a
// new log begun. `note` gets the line saying so.
std::FILE* OpenAppend(const std::string& path, std::string& note) {
    // The first pass may move an unsuitable file away; the second then creates a new one. A second
    // unsuitable file ends the loop instead of being moved too.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        struct stat st {};
        // A FIFO with no reader refuses a non-blocking writer with ENXIO.
        const bool fifoNoReader = fd < 0 && errno == ENXIO;
        if (fd < 0 && !fifoNoReader) return nullptr;
        // Non-blocking mode matters just for the open itself, so it is switched off once the
        // descriptor proves to be a regular file.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            std::FILE* file = ::fdopen(fd, "a");
            if (!file) ::close(fd);
            return file;
        }
        if (fd >= 0) ::close(fd);
        // The path is examined again because after ENXIO there was no descriptor for fstat, and
        // KindOf needs the mode.
        if (attempt > 0 || ::lstat(path.c_str(), &st) != 0) break;
        // The base layer has no clock of its own; the file's set-aside name only needs to be unique.
        std::time_t t = std::time(nullptr);
        std::tm now{};
        ::gmtime_r(&t, &now);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &now);
        const std::string aside = path + ".damaged-" + stamp;
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            note = "the log file " + path + " is " + KindOf(st.st_mode) +
                   " and cannot be set aside: " + std::strerror(errno);
            // Callers print strerror(errno), so a definite value is left for them.
            errno = EINVAL;
            return nullptr;
        }
        note = "the log file " + path + " was " + KindOf(st.st_mode) + "; set aside as " + aside;
    }
    errno = EINVAL;
    return nullptr;
}

// The caller holds the mutex and s.file is open. With keep = 3, ".2" becomes ".3", ".1" becomes
// ".2" and the current file becomes ".1". Going from the highest number down matters: the other
// order would overwrite a backup before it had moved. The previous ".3" is replaced by the rename,
// and keep = 0 deletes the current file instead.
void RotateLocked(LogState& s) {
    std::fclose(s.file);
    s.file = nullptr;
    for (int i = s.keep - 1; i >= 1; --i) {
        std::string from = s.filePath + "." + std::to_string(i);
        std::string to = s.filePath + "." + std::to_string(i + 1);
        std::rename(from.c_str(), to.c_str());
    }
    if (s.keep >= 1)
        std::rename(s.filePath.c_str(), (s.filePath + ".1").c_str());
    else
        std::remove(s.filePath.c_str());
    std::string note;
    s.file = OpenAppend(s.filePath, note);
    s.fileBytes = 0;
    if (!s.file)
        std::fprintf(stderr, "[error] cannot reopen the log file %s after rotation: %s\n", s.filePath.c_str(),
                     std::strerror(errno));
}

void WriteFileLineLocked(LogState& s, LogLevel level, std::string_view message) {
    std::int64_t ms = s.stampSource ? s.stampSource()
                                    : std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
    std::int64_t seconds = ms / 1000, milli = ms % 1000;
    // Division truncates towards zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1
    // ms, corrected to -1 s and 999 ms.
    if (milli < 0) --seconds, milli += 1000;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(milli));
    std::string line = std::string(stamp) + " [" + LevelName(level) + "] ";
    if (!t_context.empty()) line += "[" + t_context + "] ";
    line.append(message);
    line += '\n';
    // An empty file takes a line of any length; without the first test, a line longer than
    // maxBytes would rotate a file with nothing in it.
    if (s.fileBytes > 0 && s.fileBytes + static_cast<long>(line.size()) > s.maxBytes) RotateLocked(s);
    // Rotation leaves the file null when reopening fails, and later lines then skip the file.
    if (!s.file) return;
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fflush(s.file);
    s.fileBytes += static_cast<long>(line.size());
}

// Cuts at a character boundary, so that the kept part stays valid UTF-8.
std::string Cut(std::string_view message) {
    // The message must be longer than the limit, as Write checks, so that message[keep] exists.
    // Bytes of the form 10xxxxxx continue a character: if the limit falls on the third byte of
    // one, keep steps back two and the whole character is dropped. The appended notice comes on
    // top of the limit.
    size_t keep = Debug::kMaxLineBytes;
    while (keep > 0 && (static_cast<unsigned char>(message[keep]) & 0xC0) == 0x80) --keep;
    std::string out(message.substr(0, keep));
    out += " [... " + std::to_string(message.size() - keep) + " of " + std::to_string(message.size()) +
           " bytes cut]";
    return out;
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
    std::string cut;
    if (message.size() > kMaxLineBytes) {
        // The view is pointed at the local string, which therefore has to outlive the outputs
        // below.
        cut = Cut(message);
        message = cut;
    }
    LogState& s = State();
    // Held while the sinks run, so a sink must not log or add and remove sinks: the mutex is not
    // recursive.
    std::lock_guard lock(s.mutex);
    // Sinks always see the line (tests and the log file rely on it); the switch silences stderr.
    for (auto& [token, sink] : s.sinks) sink(level, message);
    // Returning here skips the log file as well as stderr.
    if (!s.enabled.load()) return;
    if (s.toStderr) {
        if (t_context.empty())
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                         message.data());
        else
            std::fprintf(stderr, "[%s] [%s] %.*s\n", LevelName(level), t_context.c_str(),
                         static_cast<int>(message.size()), message.data());
    }
    if (s.file) WriteFileLineLocked(s, level, message);
}

void Debug::SetStampSource(std::function<std::int64_t()> unixMillis) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stampSource = std::move(unixMillis);
}

void Debug::SetContext(std::string_view name) {
    t_context = std::string(name);
}
std::string Debug::Context() {
    return t_context;
}

// The old name is saved before it is replaced, so nested scopes restore names in reverse order. A
// scope must end on the thread that began it, since the name is thread-local.
Debug::ContextScope::ContextScope(std::string_view name) : previous_(t_context) {
    t_context = std::string(name);
}
Debug::ContextScope::~ContextScope() {
    t_context = std::move(previous_);
}

bool Debug::OpenLogFile(const std::string& path, long maxBytes, int keep) {
    LogState& s = State();
    std::unique_lock lock(s.mutex);
    // The previous log is closed first, so a failed open leaves no log file at all.
    if (s.file) std::fclose(s.file);
    std::string note;
    s.file = OpenAppend(path, note);
    if (!s.file) {
        if (note.empty()) note = "cannot open the log file " + path + ": " + std::strerror(errno);
        std::fprintf(stderr, "[error] %s\n", note.c_str());
        s.filePath.clear();
        return false;
    }
    s.filePath = path;
    // A limit of zero or less becomes 1, which gives each further line a fresh file.
    s.maxBytes = maxBytes > 0 ? maxBytes : 1;
    s.keep = keep < 0 ? 0 : keep;
    // Moves to the end so that ftell reports the existing length, which counts towards the limit.
    std::fseek(s.file, 0, SEEK_END);
    long size = std::ftell(s.file);
    s.fileBytes = size > 0 ? size : 0;
    if (!note.empty()) {
        // LogWarning takes the same mutex, so calling it with the lock held would deadlock.
        lock.unlock();
        Debug::LogWarning(Format("Log: {0}", note));
    }
    return true;
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.filePath.clear();
}

std::string Debug::LogFilePath() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.filePath;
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
    // Tokens count upwards and are not handed out again, so removing an old one cannot hit a newer
    // sink.
    int token = s.nextToken++;
    s.sinks.emplace(token, std::move(sink));
    return token;
}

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
    token_ = Debug::AddSink([st](LogLevel, std::string_view line) {
        std::lock_guard lock(st->mutex);
        st->lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // Removal comes before the delete: RemoveSink waits for the mutex held during sink calls, so
    // afterwards no call can still be using the state.
    Debug::RemoveSink(token_);
    delete state_;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

// Counts matching lines, not occurrences: a line containing the needle twice adds one.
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
// Replaces "{N}" with argument N, so "{1}-{0}" with a and b gives "b-a". Anything after a colon
// inside the braces is ignored. Braces without a valid number, or with an index beyond the
// arguments, are copied as they stand.
std::string FormatPieces(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{') {
            size_t close = pattern.find('}', i);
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
                    // Jumps past the placeholder in the pattern; inserted text is not scanned, so
                    // braces inside an argument stay literal.
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}
}  // namespace Detail

}  // namespace Engine

#include "engine/prefs/PlayerPrefs.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsFileOps.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameLoop.h"

namespace Engine {
namespace {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename V>
using HashMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// Changes since the last hand-off: the newest value of each key (nullopt for a deletion), after an
// optional clear of everything.
struct Delta {
    bool clear = false;
    HashMap<std::optional<PrefsValue>> ops;
    bool Empty() const { return !clear && ops.empty(); }
};

void MergeInto(Delta& into, Delta&& newer) {
    if (newer.clear) {
        into = std::move(newer);
        return;
    }
    for (auto& [key, op] : newer.ops) into.ops.insert_or_assign(key, std::move(op));
}

void Apply(PrefsMap& map, Delta&& delta) {
    if (delta.clear) map.clear();
    for (auto& [key, op] : delta.ops) {
        if (op)
            map.insert_or_assign(key, std::move(*op));
        else if (auto it = map.find(key); it != map.end())
            map.erase(it);
    }
}

struct Store {
    // Main-thread side. The lock only makes a stray call from another thread safe.
    std::mutex mutex;
    HashMap<PrefsValue> values;
    Delta changes;

    // Writer side, all under `wmutex`.
    std::mutex wmutex;
    std::condition_variable wake;
    std::condition_variable done;
    Delta queued;
    bool hasJob = false;
    bool busy = false;
    std::uint64_t handed = 0;
    std::uint64_t attempted = 0;
    std::uint64_t saved = 0;
    // The newest attempt failed: nothing is confirmed until a later one succeeds (each writes all).
    bool failing = false;
    std::string dir;
    std::string path;
    std::shared_ptr<PrefsFileOps> ops = std::make_shared<PosixFileOps>();
    std::thread thread;
    bool running = false;
    bool stop = false;
    bool shutDown = false;
    // Touched only by whoever runs a job (busy), or with the writer idle.
    PrefsMap written;
    std::string lastError;
    std::string lastBackupError;
};

Store* g_store = nullptr;

void InstallOnce();

Store& PrefsStore() {
    if (!g_store) {
        g_store = new Store();  // never destroyed: the writer may still run at exit
        InstallOnce();
    }
    return *g_store;
}

std::string BackupPath(const std::string& path) {
    return path + ".bak";
}

constexpr std::string_view kTempMark = ".tmp";

// A name of this process's own: a second game on the folder, or a stale file someone left or
// planted under the old fixed name, is never the file a save writes through. One process writes
// one save at a time, and every failed attempt removes its file, so the name is free for the next.
std::string TempPath(const std::string& path) {
    return path + std::string(kTempMark) + "-" + std::to_string(::getpid());
}

// Temporary files of earlier runs that died between create and rename, including the fixed name
// older builds used. Whatever is not a plain file or link (a folder) is left alone: it is in nobody's way.
void RemoveStaleTemps(PrefsFileOps& ops, const std::string& dir) {
    std::vector<std::string> names;
    std::string error;
    if (!ops.List(dir, names, error)) return;
    const std::string prefix = std::string(PlayerPrefs::kFileName) + std::string(kTempMark);
    for (const std::string& name : names) {
        if (name != prefix && name.rfind(prefix + "-", 0) != 0) continue;
        const std::string path = dir + "/" + name;
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) continue;
        // Routine after a kill, so no line: the file it was to become never replaced the good one.
        ops.Remove(path, error);
    }
}

// Every step's result is checked; the first failure ends the attempt and names itself.
bool WriteFile(PrefsFileOps& ops, const std::string& dir, const std::string& path, const std::string& text,
               std::string& error, std::string& backupError) {
    const std::string tmp = TempPath(path);
    int handle = ops.Open(tmp, error);
    if (handle < 0) return false;
    if (!ops.Write(handle, text, error) || !ops.Sync(handle, error)) {
        std::string ignored;
        ops.Close(handle, ignored);
        ops.Remove(tmp, ignored);
        return false;
    }
    if (!ops.Close(handle, error)) {
        std::string ignored;
        ops.Remove(tmp, ignored);
        return false;
    }
    // Keep the file being replaced as the last good copy. Best effort: the replace below is what
    // keeps the store whole, so a failure here is reported but does not fail the save.
    if (ops.Exists(path)) {
        const std::string bak = BackupPath(path);
        const std::string bakTmp = bak + ".tmp";
        if (!ops.Remove(bakTmp, backupError) || !ops.Link(path, bakTmp, backupError) ||
            !ops.Rename(bakTmp, bak, backupError)) {
            std::string ignored;
            ops.Remove(bakTmp, ignored);
        }
    }
    if (!ops.Rename(tmp, path, error)) {
        std::string ignored;
        ops.Remove(tmp, ignored);
        return false;
    }
    return ops.SyncDirectory(dir, error);
}

// Runs the queued job; `lock` holds wmutex on entry and on return.
void RunJob(Store& s, std::unique_lock<std::mutex>& lock) {
    Delta delta = std::move(s.queued);
    s.queued = Delta{};
    s.hasJob = false;
    s.busy = true;
    const std::uint64_t generation = s.handed;
    const std::string dir = s.dir;
    const std::string path = s.path;
    std::shared_ptr<PrefsFileOps> ops = s.ops;
    lock.unlock();

    Apply(s.written, std::move(delta));
    std::string text = PrefsFile::Encode(s.written);
    std::string error, backupError;
    bool ok = WriteFile(*ops, dir, path, text, error, backupError);
    // A failure is told once, not every frame, until the step succeeds again.
    if (!backupError.empty() && backupError != s.lastBackupError)
        Debug::LogWarning(
            Format("PlayerPrefs: could not keep the last good copy of {0}: {1}", path, backupError));
    s.lastBackupError = backupError;
    if (!ok && error != s.lastError) {
        Debug::LogError(
            Format("PlayerPrefs: could not save {0}: {1}; will retry on the next change", path, error));
    } else if (ok && !s.lastError.empty()) {
        Debug::Log(Format("PlayerPrefs: saved {0} again after the earlier failure", path));
    }
    s.lastError = ok ? std::string() : error;

    lock.lock();
    s.busy = false;
    s.attempted = generation;
    s.failing = !ok;
    if (ok) s.saved = generation;
    s.done.notify_all();
}

void WriterLoop(Store* s) {
    Debug::SetContext("prefs");
    std::unique_lock lock(s->wmutex);
    for (;;) {
        s->wake.wait(lock, [s] { return s->stop || s->hasJob; });
        if (s->hasJob) {
            RunJob(*s, lock);
            continue;
        }
        if (s->stop) return;
    }
}

// Hands this frame's changes to the writer. `retry` also hands an empty change after a failed write.
void HandOff(Store& s, bool retry) {
    Delta delta;
    {
        std::lock_guard lock(s.mutex);
        delta = std::move(s.changes);
        s.changes = Delta{};
    }
    std::unique_lock lock(s.wmutex);
    if (s.path.empty()) return;
    if (delta.Empty() && !(retry && s.failing)) return;
    MergeInto(s.queued, std::move(delta));
    s.hasJob = true;
    ++s.handed;
    if (s.shutDown) {
        // Busy cannot be set here: only this path runs jobs once the writer has stopped.
        RunJob(s, lock);
        return;
    }
    if (!s.running) {
        s.running = true;
        s.thread = std::thread(WriterLoop, &s);
    }
    s.wake.notify_one();
}

bool WaitForWriter(Store& s) {
    std::unique_lock lock(s.wmutex);
    const std::uint64_t target = s.handed;
    s.done.wait(lock, [&] { return s.attempted >= target && !s.busy && !s.hasJob; });
    return !s.path.empty() && !s.failing;
}

std::string SetAsideName(PrefsFileOps& ops, const std::string& path) {
    DateTime now = Clock::UtcNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2; ops.Exists(name) && n < 1000; ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Reads and checks one file. Returns nullopt when it does not exist; otherwise `ok` tells whether
// it was sound and `reason` why not.
std::optional<bool> ReadPrefs(PrefsFileOps& ops, const std::string& path, PrefsMap& out,
                              std::string& reason) {
    std::string text, error;
    bool exists = false;
    if (!ops.ReadAll(path, text, exists, error)) {
        if (!exists) return std::nullopt;
        reason = error;
        return false;
    }
    return PrefsFile::Decode(text, out, reason);
}

PrefsMap LoadFolder(PrefsFileOps& ops, const std::string& dir, const std::string& path) {
    std::string error;
    if (!ops.CreateDirectories(dir, error)) Debug::LogError(Format("PlayerPrefs: {0}", error));

    RemoveStaleTemps(ops, dir);

    PrefsMap values;
    std::string reason;
    std::optional<bool> main = ReadPrefs(ops, path, values, reason);
    if (main && *main) return values;

    const std::string bak = BackupPath(path);
    PrefsMap backup;
    std::string backupReason;
    std::optional<bool> fromBackup = ReadPrefs(ops, bak, backup, backupReason);
    std::string fallback;
    if (fromBackup && *fromBackup) {
        fallback = "using the last good copy " + bak;
    } else if (fromBackup) {
        fallback = "the last good copy " + bak + " is damaged too (" + backupReason +
                   "); starting with empty preferences";
        backup.clear();
    } else {
        fallback = "no last good copy; starting with empty preferences";
    }

    if (!main) {
        // A fresh install has neither file and needs no line.
        if (fromBackup) Debug::LogWarning(Format("PlayerPrefs: {0} is missing; {1}", path, fallback));
        return backup;
    }
    std::string aside = SetAsideName(ops, path);
    std::string where =
        ops.Rename(path, aside, error) ? "set aside as " + aside : "could not set it aside (" + error + ")";
    Debug::LogError(Format("PlayerPrefs: {0} is damaged ({1}); {2}; {3}", path, reason, where, fallback));
    return backup;
}

void Bind(Store& s, const std::string& dataDir) {
    HandOff(s, false);
    WaitForWriter(s);
    std::string dir = dataDir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();

    PrefsMap loaded;
    std::shared_ptr<PrefsFileOps> ops;
    std::string path = dir.empty() ? std::string() : dir + "/" + PlayerPrefs::kFileName;
    {
        std::lock_guard lock(s.wmutex);
        ops = s.ops;
    }
    if (!path.empty()) loaded = LoadFolder(*ops, dir, path);
    {
        std::lock_guard lock(s.wmutex);
        s.dir = dir;
        s.path = path;
        s.written = loaded;
        s.lastError.clear();
        s.lastBackupError.clear();
        // A failure of the previous folder is not this folder's to retry.
        s.failing = false;
    }
    std::lock_guard lock(s.mutex);
    s.values = HashMap<PrefsValue>(loaded.begin(), loaded.end());
    s.changes = Delta{};
}

void InstallOnce() {
    FrameLoop::SetHook(FrameStage::Prefs, [] { PlayerPrefs::EndFrame(); });
    World::AddResetHook([] {
        Store& s = PrefsStore();
        Bind(s, "");
        std::lock_guard lock(s.wmutex);
        s.ops = std::make_shared<PosixFileOps>();
    });
}

template <typename T>
T Read(std::string_view key, T def) {
    Store& s = PrefsStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

template <typename T>
void Write(std::string_view key, T&& value) {
    Store& s = PrefsStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), PrefsValue(value));
    } else {
        if (auto* v = std::get_if<std::decay_t<T>>(&it->second); v && *v == value) return;
        it->second = PrefsValue(value);
    }
    using V = std::decay_t<T>;
    if (auto c = s.changes.ops.find(key); c != s.changes.ops.end())
        c->second.emplace(std::in_place_type<V>, std::forward<T>(value));
    else
        s.changes.ops.emplace(std::string(key), PrefsValue(std::in_place_type<V>, std::forward<T>(value)));
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int d) {
    return Read<int>(key, d);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return Read<float>(key, d);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    return Read<std::string>(key, std::string(d));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = PrefsStore();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = PrefsStore();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    if (auto c = s.changes.ops.find(key); c != s.changes.ops.end())
        c->second.reset();
    else
        s.changes.ops.emplace(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    Store& s = PrefsStore();
    std::lock_guard lock(s.mutex);
    if (s.values.empty() && s.changes.Empty()) return;
    s.values.clear();
    s.changes = Delta{};
    s.changes.clear = true;
}

bool PlayerPrefs::Save() {
    Store& s = PrefsStore();
    HandOff(s, true);
    return WaitForWriter(s);
}

void PlayerPrefs::Initialize(const std::string& dataDir) {
    Store& s = PrefsStore();
    Bind(s, dataDir);
    static bool atExit = false;
    if (!dataDir.empty() && !atExit) {
        atExit = true;
        std::atexit([] { PlayerPrefs::Shutdown(); });
    }
}

void PlayerPrefs::Reload() {
    Store& s = PrefsStore();
    std::string dir;
    {
        std::lock_guard lock(s.wmutex);
        dir = s.dir;
    }
    {
        std::lock_guard lock(s.mutex);
        s.changes = Delta{};
    }
    Bind(s, dir);
}

bool PlayerPrefs::Flush() {
    return WaitForWriter(PrefsStore());
}

void PlayerPrefs::EndFrame() {
    HandOff(PrefsStore(), false);
}

void PlayerPrefs::Shutdown() {
    Store& s = PrefsStore();
    HandOff(s, true);
    WaitForWriter(s);
    std::thread thread;
    {
        std::lock_guard lock(s.wmutex);
        s.stop = true;
        s.shutDown = true;
        s.wake.notify_one();
        thread = std::move(s.thread);
        s.running = false;
    }
    if (thread.joinable()) thread.join();
}

bool PlayerPrefs::IsFileBacked() {
    Store& s = PrefsStore();
    std::lock_guard lock(s.wmutex);
    return !s.path.empty();
}

std::string PlayerPrefs::FilePath() {
    Store& s = PrefsStore();
    std::lock_guard lock(s.wmutex);
    return s.path;
}

std::uint64_t PlayerPrefs::HandedGeneration() {
    Store& s = PrefsStore();
    std::lock_guard lock(s.wmutex);
    return s.handed;
}

std::uint64_t PlayerPrefs::SavedGeneration() {
    Store& s = PrefsStore();
    std::lock_guard lock(s.wmutex);
    return s.saved;
}

void PlayerPrefs::SetFileOpsForTests(std::shared_ptr<PrefsFileOps> ops) {
    Store& s = PrefsStore();
    WaitForWriter(s);
    std::lock_guard lock(s.wmutex);
    s.ops = ops ? std::move(ops) : std::make_shared<PosixFileOps>();
}

}  // namespace Engine

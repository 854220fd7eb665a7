/*
 * Supplies the device id from a memory cache, then from a file in the data folder, and otherwise
 * makes a random one and writes it out. The folder comes from Application::PersistentDataPath, so
 * that must be set before the first Get for the id to persist. The cache has no lock.
 */
#include "engine/device/DeviceId.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/prefs/PrefsFileOps.h"

namespace Engine {
namespace {

// An empty string means no id is cached. It is never freed, so the reset hook's pointer stays
// valid.
std::string& Cached() {
    static std::string* id = [] {
        auto* s = new std::string();
        World::AddResetHook([s] { s->clear(); });
        return s;
    }();
    return *id;
}

// Four draws give eight digits each, lowest four bits first: 0x1234ABCD appends "DCBA4321".
std::string MakeId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t bits = device();
        for (int n = 0; n < 8; ++n, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

// The temporary file is written, synced and closed before the rename, so a failed write leaves the
// file at path untouched.
bool Store(PrefsFileOps& ops, const std::string& dir, const std::string& path, const std::string& id,
           std::string& error) {
    const std::string tmp = path + ".tmp";
    // Open makes a new file only; a leftover of a run that died here would block it for good.
    if (!ops.Remove(tmp, error)) return false;
    int h = ops.Open(tmp, error);
    if (h < 0) return false;
    bool ok = ops.Write(h, id + "\n", error) && ops.Sync(h, error);
    std::string closeError;
    // Close stands first in the condition so the handle is closed even after a failed write.
    ok = ops.Close(h, closeError) && ok;
    if (!ok) {
        if (error.empty()) error = closeError;
        return false;
    }
    return ops.Rename(tmp, path, error) && ops.SyncDirectory(dir, error);
}

}  // namespace

bool DeviceId::IsValid(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::string DeviceId::Get() {
    std::string& cached = Cached();
    if (!cached.empty()) return cached;
    const std::string dir = Application::PersistentDataPath();
    if (dir.empty()) return cached = MakeId();

    PosixFileOps ops;
    const std::string path = dir + "/" + kFileName;
    std::string text, error;
    bool exists = false;
    if (ops.ReadAll(path, text, exists, error)) {
        // Store ends the file with a newline, and IsValid accepts exactly 32 characters.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        if (IsValid(text)) return cached = text;
        Debug::LogWarning(Format("DeviceId: {0} does not hold a device id; making a new one", path));
    } else if (exists) {
        Debug::LogWarning(Format("DeviceId: {0}; making a new id", error));
    }
    // Cached before storing, so a failed write still leaves one id until a reset.
    cached = MakeId();
    if (!Store(ops, dir, path, cached, error))
        Debug::LogError(Format("DeviceId: could not keep the id in {0}: {1}", path, error));
    return cached;
}

}  // namespace Engine

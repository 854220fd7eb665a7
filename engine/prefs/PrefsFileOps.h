#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The file operations the preference store's writer and loader use, one call per step so every
// result is checked and tests can record or fail any step. On failure a call returns false and
// puts the reason into `error`. Handles are what Open returned.
class PrefsFileOps {
public:
    virtual ~PrefsFileOps() = default;

    // Reads a whole file. Returns false when it does not exist or cannot be read; `exists` tells which.
    // Anything but a regular file (a FIFO, a device, a folder) is refused without blocking.
    virtual bool ReadAll(const std::string& path, std::string& out, bool& exists, std::string& error) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Creates a new file for writing. Fails when the name is taken, even by a symbolic link, so a
    // planted link or a file left by someone else is never written through.
    virtual int Open(const std::string& path, std::string& error) = 0;
    virtual bool Write(int handle, std::string_view data, std::string& error) = 0;
    virtual bool Sync(int handle, std::string& error) = 0;
    virtual bool Close(int handle, std::string& error) = 0;
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // A second name for an existing file (the store keeps its previous file this way).
    virtual bool Link(const std::string& existing, const std::string& newName, std::string& error) = 0;
    virtual bool Remove(const std::string& path, std::string& error) = 0;
    virtual bool SyncDirectory(const std::string& dir, std::string& error) = 0;
    virtual bool CreateDirectories(const std::string& dir, std::string& error) = 0;
    // The names (not paths) in a folder.
    virtual bool List(const std::string& dir, std::vector<std::string>& names, std::string& error) = 0;
};

// The real thing, on POSIX calls.
class PosixFileOps final : public PrefsFileOps {
public:
    bool ReadAll(const std::string& path, std::string& out, bool& exists, std::string& error) override;
    bool Exists(const std::string& path) override;
    int Open(const std::string& path, std::string& error) override;
    bool Write(int handle, std::string_view data, std::string& error) override;
    bool Sync(int handle, std::string& error) override;
    bool Close(int handle, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Link(const std::string& existing, const std::string& newName, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    bool SyncDirectory(const std::string& dir, std::string& error) override;
    bool CreateDirectories(const std::string& dir, std::string& error) override;
    bool List(const std::string& dir, std::vector<std::string>& names, std::string& error) override;
};

}  // namespace Engine

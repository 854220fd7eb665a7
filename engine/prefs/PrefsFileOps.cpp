/*
 * Carries out each file step with POSIX calls, and with std::filesystem for making and listing
 * folders. Nothing is kept between calls: the descriptor Open returns is what Write, Sync and
 * Close work on, and the caller must close it. For a replacement to survive a power cut, the new
 * file has to be synced before Rename and its folder synced with SyncDirectory after it.
 */
#include "engine/prefs/PrefsFileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {
// Reads errno, so it must run right after the failing call; a close() in between could overwrite
// the reason. It returns false so that callers can return its result directly.
bool Fail(std::string& error, const char* what, const std::string& path) {
    error = std::string(what) + " " + path + ": " + std::strerror(errno);
    return false;
}
}  // namespace

bool PosixFileOps::ReadAll(const std::string& path, std::string& out, bool& exists, std::string& error) {
    out.clear();
    // Non-blocking, so a FIFO planted under the name cannot stall the start-up.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Only ENOENT counts as absent. A file that is there but may not be opened reports exists
        // = true, so it isn't mistaken for a first start.
        exists = errno != ENOENT;
        return Fail(error, "cannot open", path);
    }
    exists = true;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        Fail(error, "cannot stat", path);
        ::close(fd);
        return false;
    }
    // The check is made on the open descriptor, not the path, so it holds for the very file that
    // is read below.
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "cannot read", path);
            ::close(fd);
            return false;
        }
        // Zero bytes means the end of the file. After a read error `out` may hold the part read so
        // far, so it counts only when the result is true.
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool PosixFileOps::Exists(const std::string& path) {
    struct stat st {};
    // Follows symbolic links, so a dangling link gives false, as does a stat that fails for
    // another reason.
    return ::stat(path.c_str(), &st) == 0;
}

int PosixFileOps::Open(const std::string& path, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Failure is a negative result, because 0 is a valid descriptor.
    if (fd < 0) Fail(error, "cannot create", path);
    return fd;
}

bool PosixFileOps::Write(int handle, std::string_view data, std::string& error) {
    while (!data.empty()) {
        ssize_t n = ::write(handle, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write", "the temporary file");
        }
        // write() may take only part of the data: if 4 of 10 bytes go out, the next round sends
        // the other 6.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool PosixFileOps::Sync(int handle, std::string& error) {
    while (::fsync(handle) != 0) {
        if (errno != EINTR) return Fail(error, "cannot fsync", "the temporary file");
    }
    return true;
}

bool PosixFileOps::Close(int handle, std::string& error) {
    // No retry on EINTR: on Linux the descriptor is gone either way.
    if (::close(handle) != 0) return Fail(error, "cannot close", "the temporary file");
    return true;
}

bool PosixFileOps::Rename(const std::string& from, const std::string& to, std::string& error) {
    // Replaces an existing `to` in one step, whereas Link below fails when the new name is taken.
    if (::rename(from.c_str(), to.c_str()) != 0) return Fail(error, "cannot rename", from + " to " + to);
    return true;
}

bool PosixFileOps::Link(const std::string& existing, const std::string& newName, std::string& error) {
    if (::link(existing.c_str(), newName.c_str()) != 0)
        return Fail(error, "cannot link", existing + " as " + newName);
    return true;
}

bool PosixFileOps::Remove(const std::string& path, std::string& error) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(error, "cannot remove", path);
    return true;
}

bool PosixFileOps::SyncDirectory(const std::string& dir, std::string& error) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open the folder", dir);
    bool ok = true;
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        ok = Fail(error, "cannot fsync the folder", dir);
        break;
    }
    ::close(fd);
    return ok;
}

bool PosixFileOps::CreateDirectories(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        error = "cannot create the folder " + dir + ": " + ec.message();
        return false;
    }
    return true;
}

bool PosixFileOps::List(const std::string& dir, std::vector<std::string>& names, std::string& error) {
    names.clear();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // A failed increment ends the loop too, so the error has to be looked at again here; `names`
    // may then be incomplete.
    if (ec) {
        error = "cannot list the folder " + dir + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace Engine

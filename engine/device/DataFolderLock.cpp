#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace Engine {
namespace {

struct LockState {
    std::mutex mutex;
    int fd = -1;
    std::string dir;
};

LockState& L() {
    static LockState* state = new LockState();  // never destroyed: the lock lives as long as the process
    return *state;
}

void ReleaseLocked(LockState& s) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.dir.clear();
}

}  // namespace

bool DataFolderLock::Acquire(const std::string& dir, bool& inUse, std::string& error) {
    inUse = false;
    LockState& s = L();
    std::lock_guard lock(s.mutex);
    if (s.fd >= 0 && s.dir == dir) return true;
    ReleaseLocked(s);
    const std::string path = dir + "/" + kFileName;
    // Never blocks and never follows a link: whatever is planted under the name cannot stall or redirect it.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    // On a read-only folder an existing lock file still locks: flock needs no write access.
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "the lock file " + path + " is not a regular file";
        ::close(fd);
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        inUse = errno == EWOULDBLOCK;
        error = inUse ? "the data folder " + dir + " is in use by another running game"
                      : "cannot lock the data folder " + dir + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    s.fd = fd;
    s.dir = dir;
    return true;
}

void DataFolderLock::Release() {
    LockState& s = L();
    std::lock_guard lock(s.mutex);
    ReleaseLocked(s);
}

std::string DataFolderLock::HeldFolder() {
    LockState& s = L();
    std::lock_guard lock(s.mutex);
    return s.dir;
}

}  // namespace Engine

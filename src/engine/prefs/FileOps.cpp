/*
 * Passes storage's file calls to the system. Open, read and write are retried when a signal
 * interrupts them, and descriptors are opened close-on-exec so that child programs do not inherit
 * them. The class has no state, so the single instance behind Real can serve every caller.
 */
#include "engine/prefs/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

class SystemFileOps final : public FileOps {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        int fd;
        do fd = ::open(path, flags | O_CLOEXEC, mode);
        while (fd < 0 && errno == EINTR);
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        ssize_t n;
        // Only an interruption is retried. A short count is returned as it is, and the caller must
        // send the rest, as Prefs::WriteFile does.
        do n = ::write(fd, data, size);
        while (n < 0 && errno == EINTR);
        return n;
    }
    int Fsync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return std::rename(from, to); }
    int FsyncDir(const char* dir) override {
        int fd = Open(dir, O_RDONLY | O_DIRECTORY, 0);
        if (fd < 0) return -1;
        int rc = ::fsync(fd);
        // close may change errno, so the value left by fsync is kept for the caller.
        int saved = errno;
        ::close(fd);
        errno = saved;
        return rc;
    }
    int Unlink(const char* path) override { return ::unlink(path); }
    std::optional<std::string> ReadFile(const char* path) override {
        int fd = Open(path, O_RDONLY, 0);
        if (fd < 0) return std::nullopt;
        std::string text;
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                int saved = errno;
                ::close(fd);
                errno = saved;
                return std::nullopt;
            }
            // End of file; an empty file therefore gives an empty string, not nullopt.
            if (n == 0) break;
            text.append(buffer, size_t(n));
        }
        ::close(fd);
        return text;
    }
    bool Exists(const char* path) override {
        // lstat does not follow links, so a link whose target is gone still counts as existing.
        struct stat st;
        return ::lstat(path, &st) == 0;
    }
};

}  // namespace

FileOps& FileOps::Real() {
    static SystemFileOps ops;
    return ops;
}

}  // namespace engine

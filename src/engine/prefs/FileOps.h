#pragma once
// The file calls that storage makes, behind an interface so that tests can
// fail or cut short any one of them and check what survives on disk.

#include <sys/types.h>

#include <optional>
#include <string>

namespace engine {

/// The POSIX file operations used to write and read small stored files.
/// Each returns what its POSIX call returns and leaves errno set on failure.
/// Real() is the process-wide pass-through to the system; tests supply
/// their own that fails chosen calls. An instance must outlive every
/// object that was given it.
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
    /// Opens the folder, syncs it so a rename in it is durable, closes it.
    virtual int FsyncDir(const char* dir) = 0;
    /// Removes a file; used only to tidy up after a failed write.
    virtual int Unlink(const char* path) = 0;
    /// The whole file, or empty with errno set (ENOENT when it is missing).
    virtual std::optional<std::string> ReadFile(const char* path) = 0;
    /// Whether anything exists at `path`.
    virtual bool Exists(const char* path) = 0;

    /// The system's own calls.
    static FileOps& Real();
};

}  // namespace engine

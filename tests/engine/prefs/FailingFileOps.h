#pragma once
// File operations for storage tests: the real calls, except that a chosen
// one fails with an error, or "crashes" by throwing right there and leaving
// the disk exactly as far as the calls before it got.

#include <unistd.h>

#include <cerrno>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/prefs/FileOps.h"

namespace testing_support {

struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

class FailingFileOps final : public engine::FileOps {
public:
    enum class Mode { Fail, Crash };

    /// Fails the `n`th counted call from now (1 = the next), of kind `only`
    /// if given; with `every`, that call and all later ones of its kind.
    void Arm(int n, Mode mode = Mode::Fail, std::string only = {}, bool every = false) {
        _failAt = n;
        _mode = mode;
        _only = std::move(only);
        _every = every;
        _count = 0;
        _hit.clear();
    }
    void Disarm() { _failAt = 0; }

    /// The kind of call that was failed, empty if none was reached.
    const std::string& Hit() const { return _hit; }
    /// Counted calls since Arm.
    int Count() const { return _count; }

    ~FailingFileOps() override {
        for (int fd : _open) ::close(fd);
    }

    int Open(const char* path, int flags, mode_t mode) override {
        if (Trip("open")) return Failed(EACCES);
        int fd = Real().Open(path, flags, mode);
        if (fd >= 0) _open.insert(fd);
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (Trip("write", [&] { Real().Write(fd, data, size / 2); })) return Failed(ENOSPC);
        return Real().Write(fd, data, size);
    }
    int Fsync(int fd) override {
        if (Trip("fsync")) return Failed(EIO);
        return Real().Fsync(fd);
    }
    int Close(int fd) override {
        _open.erase(fd);
        if (Trip("close", [&] { _open.insert(fd); })) {
            ::close(fd);  // close(2) frees the descriptor even when it reports an error
            return Failed(EIO);
        }
        return Real().Close(fd);
    }
    int Rename(const char* from, const char* to) override {
        if (Trip("rename")) return Failed(EXDEV);
        return Real().Rename(from, to);
    }
    int FsyncDir(const char* dir) override {
        if (Trip("dir fsync")) return Failed(EIO);
        return Real().FsyncDir(dir);
    }
    int Unlink(const char* path) override { return Real().Unlink(path); }
    std::optional<std::string> ReadFile(const char* path) override { return Real().ReadFile(path); }
    bool Exists(const char* path) override { return Real().Exists(path); }

private:
    template <class BeforeCrash = void (*)()>
    bool Trip(
        const char* op, BeforeCrash beforeCrash = [] {}) {
        if (_failAt == 0 || (!_only.empty() && _only != op)) return false;
        ++_count;
        if (_count < _failAt || (_count > _failAt && !_every)) return false;
        _hit = op;
        if (_mode == Mode::Crash) {
            beforeCrash();
            throw SimulatedCrash();
        }
        return true;
    }
    static int Failed(int err) {
        errno = err;
        return -1;
    }

    int _failAt = 0;
    Mode _mode = Mode::Fail;
    std::string _only;
    bool _every = false;
    int _count = 0;
    std::string _hit;
    std::set<int> _open;
};

}  // namespace testing_support

/*
 * Starts another program to show an address. OpenUrl first collects ended children, then checks
 * the scheme, spawns the opener and remembers its pid for a later call to collect.
 */
#include "engine/util/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        // Only text is lowered, so prefix must be given in lower case.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Openers are not waited for; the ones that have ended are collected on the
// next call so they do not linger as zombies.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapEnded() {
    auto& pids = children();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        // 0 means still running, so the pid is kept. The pid itself (ended) or -1 (an error) drops
        // it from the list.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool OpenUrl(std::string_view url, const char* opener) {
    reapEnded();
    if (!IsOpenableUrl(url)) {
        log::Warn("url", "refused to open an address of another kind");
        return false;
    }
    std::string program = opener;
    // A string_view need not end in NUL, and argv wants writable, terminated strings.
    std::string arg(url);
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so rc is what strerror needs.
    if (rc != 0) {
        log::Error("url", "cannot start {}: {}", program, std::strerror(rc));
        return false;
    }
    children().push_back(pid);
    return true;
}

}  // namespace engine

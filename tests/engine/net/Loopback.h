#pragma once
// The far end of a web request, on 127.0.0.1: a real server at a free port,
// and a raw peer that breaks its promise half way.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

/// A listening socket on 127.0.0.1 at a port the system picks; `port` is set
/// to it. `type` may add flags such as SOCK_NONBLOCK.
inline int ListenOnLoopback(int& port, int type = SOCK_STREAM, int backlog = 8) {
    int fd = ::socket(AF_INET, type, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd, backlog);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

/// A real server in its own thread: add routes to `server`, then Start. It is
/// stopped when destroyed, so declare it after anything its routes touch.
class LoopbackServer {
public:
    httplib::Server server;

    void Start() {
        _port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        if (_thread.joinable()) _thread.join();
    }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port = 0;
    std::thread _thread;
};

/// Takes one request, answers with the head of a response that promises 100
/// bytes, sends 5 and hangs up.
class DroppingPeer {
public:
    DroppingPeer() {
        _fd = ListenOnLoopback(_port, SOCK_STREAM, 4);
        _thread = std::thread([this] {
            int c = ::accept(_fd, nullptr, nullptr);
            if (c < 0) return;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, size_t(n));
            }
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort";
            (void)::send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
            ::shutdown(c, SHUT_RDWR);
            ::close(c);
        });
    }
    ~DroppingPeer() {
        ::shutdown(_fd, SHUT_RDWR);
        _thread.join();
        ::close(_fd);
    }
    DroppingPeer(const DroppingPeer&) = delete;
    DroppingPeer& operator=(const DroppingPeer&) = delete;

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _fd = -1;
    int _port = 0;
    std::thread _thread;
};

}  // namespace testing_support

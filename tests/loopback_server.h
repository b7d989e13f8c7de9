/*
 * Binds a listening socket to loopback and answers it from a background thread, one connection at
 * a time, until the destructor stops that thread. The test thread and the server thread share only
 * atomics while both run; the other members are set before the thread starts or read again after
 * it is joined.
 */
#pragma once
// A one-purpose HTTP server on loopback, for tests of the app's real HTTP client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bs::test {

// A one-purpose HTTP server on 127.0.0.1: answers every request with one status and body,
// or, with no status, accepts and never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(std::optional<int> status, std::size_t bodyBytes = 16)
        : m_status(status), m_body(bodyBytes, 'x')
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 has the kernel pick a free port, so servers running side by side do not clash;
        // getsockname then reads back the number that url() needs.
        addr.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 8);
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackServer()
    {
        // The join comes before the closes, because until then serve() may still use m_listen and
        // add to m_held.
        m_stop = true;
        m_thread.join();
        for (int fd : m_held)
            ::close(fd);
        ::close(m_listen);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/probe"; }
    int accepted() const { return m_accepted; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            // The 20 ms timeout lets an idle loop come back to check m_stop.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            // Counted before any reply goes out, so a client holding its answer is already in
            // accepted().
            ++m_accepted;
            if (!m_status) {
                // Kept open so that the client waits for an answer instead of seeing the
                // connection close.
                m_held.push_back(fd);
                continue;
            }
            std::string request;
            char buf[1024];
            // The blank line ending the headers can arrive split over two reads, so the search
            // covers all the text gathered so far.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            // A redirect points elsewhere, as a captive portal's does.
            std::string location = *m_status / 100 == 3 ? "Location: http://127.0.0.1:1/portal\r\n" : "";
            std::string reply = "HTTP/1.1 " + std::to_string(*m_status) + " Status\r\n" + location +
                                "Content-Length: " + std::to_string(m_body.size()) +
                                "\r\nConnection: close\r\n\r\n" + m_body;
            for (std::size_t sent = 0; sent < reply.size();) {
                // A send may take only part of the reply, so the loop goes on from `sent`.
                // MSG_NOSIGNAL makes a client that has hung up an error here, not a SIGPIPE that
                // ends the test process.
                ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(fd);
        }
    }

    std::optional<int> m_status;
    std::string m_body;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_accepted{0};
    std::vector<int> m_held;
    std::thread m_thread;
};

}  // namespace bs::test

// Test support: a small HTTP server on 127.0.0.1 (a free port chosen by the
// system) that stands in for the program's remote servers. Each path is
// answered as the test scripted it, byte for byte, including answers no
// real server should give (lying lengths, cut bodies, stalls), and every
// request is recorded as it arrived. One request per connection.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tessellon_test {

// Scripts HTTP replies and plays them to clients over real loopback sockets. A test builds a
// CLoopbackReply, registers it or a handler for a path, and points the client at the server's base
// URL. One thread accepts connections and gives each its own worker, which reads a request,
// records it, looks up the path and sends the scripted bytes. The mutex guards the scripts, the
// records and the thread bookkeeping, while a pipe wakes the waiting threads when the server
// stops.
struct CLoopbackReply
{
    int status = 200;
    std::string body;
    // Further header lines, without their line end ("Location: ...").
    std::vector<std::string> headers;
    // The Content-Length sent; the body's own length when not set.
    std::optional<uint64_t> declaredLength;
    // No Content-Length at all: the body ends when the connection closes.
    bool omitLength = false;
    // Sends only this many body bytes, then closes the connection.
    std::optional<size_t> cutAfter;
    // Sends only this many body bytes, then nothing more, keeping the
    // connection open until the client goes or the server stops.
    std::optional<size_t> stallAfter;
    // Sends nothing at all, not even the status line, holding the
    // connection as a stall does.
    bool silent = false;
    // Sends the body one byte at a time, this long apart.
    std::optional<std::chrono::milliseconds> trickleEvery;

    static CLoopbackReply Ok(std::string body) { return Status(200, std::move(body)); }
    static CLoopbackReply Status(int status, std::string body = {})
    {
        CLoopbackReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    // The body stays empty, so the reply declares a Content-Length of 0 unless a later call
    // changes that.
    static CLoopbackReply Redirect(const std::string& location, int status = 302)
    {
        return Status(status).Header("Location: " + location);
    }
    static CLoopbackReply Silent()
    {
        CLoopbackReply reply;
        reply.silent = true;
        return reply;
    }
    // Like the other modifiers below, it changes a copy and returns it, so calls chain and a base
    // reply can be reused. Ok("hello").DeclaredLength(10).CutAfter(3) announces 10 bytes, sends
    // "hel" and closes.
    CLoopbackReply Header(std::string line) const
    {
        CLoopbackReply reply = *this;
        reply.headers.push_back(std::move(line));
        return reply;
    }
    CLoopbackReply DeclaredLength(uint64_t length) const
    {
        CLoopbackReply reply = *this;
        reply.declaredLength = length;
        return reply;
    }
    CLoopbackReply WithoutLength() const
    {
        CLoopbackReply reply = *this;
        reply.omitLength = true;
        return reply;
    }
    CLoopbackReply CutAfter(size_t bytes) const
    {
        CLoopbackReply reply = *this;
        reply.cutAfter = bytes;
        return reply;
    }
    CLoopbackReply StallAfter(size_t bytes) const
    {
        CLoopbackReply reply = *this;
        reply.stallAfter = bytes;
        return reply;
    }
    CLoopbackReply TrickleEvery(std::chrono::milliseconds interval) const
    {
        CLoopbackReply reply = *this;
        reply.trickleEvery = interval;
        return reply;
    }
};

// A request is stored only once its head and its declared body have arrived in full; a connection
// that breaks off earlier leaves no record.
struct CRecordedRequest
{
    std::string method;
    // Kept as it stood in the request line, query included; only the handler lookup drops the
    // query.
    std::string target;
    // Header lines as sent, in order, without their line ends.
    std::vector<std::string> headerLines;
    std::string body;
    // Every byte of the request.
    std::string raw;

    // The value of the first header of that name (compared ignoring case).
    std::optional<std::string> Header(const std::string& name) const
    {
        for (const std::string& line : headerLines) {
            const size_t colon = line.find(':');
            // Requiring the colon right after a name of equal length rules out prefixes and also
            // guarantees that the comparison below stays inside the line.
            if (colon == std::string::npos || colon != name.size()) {
                continue;
            }
            // tolower is undefined for negative values other than EOF, so the characters are made
            // unsigned first.
            if (std::equal(name.begin(), name.end(), line.begin(),
                    [](char a, char b) { return std::tolower(uchar(a)) == std::tolower(uchar(b)); })) {
                // For "Host: x" and the name "host", the colon is at 4, the search starts at 5,
                // skips one space and returns "x". Only leading spaces are dropped.
                size_t start = colon + 1;
                while (start < line.size() && line[start] == ' ') {
                    ++start;
                }
                return line.substr(start);
            }
        }
        return std::nullopt;
    }

private:
    using uchar = unsigned char;
};

// Handlers run on the worker threads, possibly several at once, so state that a handler shares
// with the test needs its own synchronisation.
class CLoopbackHttpServer
{
public:
    using Handler = std::function<CLoopbackReply(const CRecordedRequest&)>;

    CLoopbackHttpServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port; getsockname below reads back which one it chose.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || listen(m_listener, 64) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0
            || pipe2(m_stopPipe, O_CLOEXEC) != 0) {
            // The failure is recorded without throwing: the object stays usable but has port 0 and
            // no acceptor thread, and Stop copes with descriptors that were never opened.
            ADD_FAILURE() << "the loopback server could not listen";
            return;
        }
        m_port = ntohs(address.sin_port);
        // Started last, because the loop polls both the listener and the stop pipe.
        m_acceptor = std::thread([this] { AcceptLoop(); });
    }

    ~CLoopbackHttpServer() { Stop(); }
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    uint16_t Port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // Answers requests for the path (the target without its query) so.
    void Serve(const std::string& path, CLoopbackReply reply)
    {
        Serve(path, [reply](const CRecordedRequest&) { return reply; });
    }
    void Serve(const std::string& path, Handler handler)
    {
        std::lock_guard lock(m_mutex);
        // Replaces any earlier script for the path. A worker that has already copied the old
        // handler still finishes with it.
        m_handlers[path] = std::move(handler);
    }

    std::vector<CRecordedRequest> Requests() const
    {
        std::lock_guard lock(m_mutex);
        // Returns a copy, so the caller can examine it while workers go on recording.
        return m_requests;
    }
    std::vector<std::string> RequestedTargets() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> targets;
        for (const CRecordedRequest& request : m_requests) {
            targets.push_back(request.target);
        }
        return targets;
    }

    // Waits until that many answers have stalled; false on timeout.
    bool WaitForStalls(int count, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock lock(m_mutex);
        // The count only grows, so it covers all stalls since the server was made, including those
        // whose clients have since gone.
        return m_changed.wait_for(lock, timeout, [&] { return m_stalls >= count; });
    }

    // Closes every connection and joins every thread; idempotent.
    void Stop()
    {
        // Only the first call does the work, which lets a test stop the server early and the
        // destructor call this again. A handler must not call it, since it would have to join the
        // thread it runs on.
        if (m_stopped.exchange(true)) {
            return;
        }
        if (m_stopPipe[1] >= 0) {
            // No thread reads this byte, so the pipe stays readable and wakes the acceptor and
            // every worker that polls it, now or later.
            const char byte = 0;
            (void)!write(m_stopPipe[1], &byte, 1);
        }
        {
            std::lock_guard lock(m_mutex);
            for (int fd : m_open) {
                // Shutdown releases workers blocked in send or recv but leaves the descriptor
                // open; closing it remains the worker's task.
                shutdown(fd, SHUT_RDWR);
            }
        }
        // Joined before the workers are collected, so that no new worker can be added after the
        // swap.
        if (m_acceptor.joinable()) {
            m_acceptor.join();
        }
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(m_mutex);
            // The threads are moved out so that they can be joined without the lock, which each
            // worker needs to remove its connection; joining under it would deadlock.
            workers.swap(m_workers);
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        // Closed only after all joins, because the threads poll these descriptors until they end.
        for (int fd : { m_listener, m_stopPipe[0], m_stopPipe[1] }) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }

private:
    void AcceptLoop()
    {
        for (;;) {
            pollfd fds[2] = { { m_listener, POLLIN, 0 }, { m_stopPipe[0], POLLIN, 0 } };
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            // Checked before the listener, so a stop wins over a connection that is waiting at the
            // same time.
            if (fds[1].revents != 0) {
                return;
            }
            const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                continue;
            }
            // Held across both steps, so the connection is in the open set before its worker can
            // try to remove it.
            std::lock_guard lock(m_mutex);
            m_open.insert(connection);
            m_workers.emplace_back([this, connection] {
                Answer(connection);
                // Erasing and closing under one lock keeps Stop from shutting down a descriptor
                // number that the system has already reused.
                std::lock_guard lock(m_mutex);
                m_open.erase(connection);
                close(connection);
            });
        }
    }

    // Waits for the connection to have bytes (or to close) or the server
    // to stop; false when it stops or the connection fails.
    bool WaitReadable(int connection)
    {
        pollfd fds[2] = { { connection, POLLIN, 0 }, { m_stopPipe[0], POLLIN, 0 } };
        while (poll(fds, 2, -1) < 0) {
            if (errno != EINTR) {
                return false;
            }
        }
        // A stop takes precedence even when the connection has data. A hang-up also counts as
        // readable, and the caller then learns of it from recv returning 0.
        return fds[1].revents == 0;
    }

    bool ReadRequest(int connection, CRecordedRequest& request)
    {
        std::string& raw = request.raw;
        size_t headEnd = std::string::npos;
        char buffer[16384];
        while (headEnd == std::string::npos) {
            if (!WaitReadable(connection)) {
                return false;
            }
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return false;
            }
            raw.append(buffer, size_t(got));
            // The whole buffer is searched again after each read, since the blank line that ends
            // the head may be split between two reads.
            headEnd = raw.find("\r\n\r\n");
        }
        const std::string head = raw.substr(0, headEnd);
        size_t lineStart = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineStart);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the method is "GET" and the target
        // the 2 characters from 4, "/a".
        const size_t space1 = requestLine.find(' ');
        const size_t space2 = requestLine.find(' ', space1 + 1);
        request.method = requestLine.substr(0, space1);
        request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
        // Each pass starts at the line end before a header. On the last header next is npos, the
        // computed length becomes huge and substr stops at the end of the head. A request without
        // headers skips the loop.
        while (lineStart != std::string::npos) {
            const size_t next = head.find("\r\n", lineStart + 2);
            request.headerLines.push_back(head.substr(lineStart + 2, next - lineStart - 2));
            lineStart = next;
        }
        uint64_t length = 0;
        if (const auto value = request.Header("Content-Length")) {
            length = std::stoull(*value);
        }
        // The 4 is the blank line's "\r\n\r\n". Only Content-Length tells how much to wait for;
        // without it the request is complete at the end of its head.
        while (raw.size() < headEnd + 4 + length) {
            if (!WaitReadable(connection)) {
                return false;
            }
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return false;
            }
            raw.append(buffer, size_t(got));
        }
        request.body = raw.substr(headEnd + 4);
        return true;
    }

    static bool SendAll(int connection, const char* data, size_t size)
    {
        while (size > 0) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error return instead of a SIGPIPE, which would end the test
            // process.
            const ssize_t sent = send(connection, data, size, MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            data += sent;
            size -= size_t(sent);
        }
        return true;
    }

    static std::string Reason(int status)
    {
        switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            // Keeps the status line complete for other codes: 307 is sent as "HTTP/1.1 307
            // Status".
            return "Status";
        }
    }

    void Answer(int connection)
    {
        CRecordedRequest request;
        if (!ReadRequest(connection, request)) {
            return;
        }
        Handler handler;
        {
            std::lock_guard lock(m_mutex);
            // Recorded before the lookup, so requests for unscripted paths, answered with 404,
            // show up as well, and a client that has its answer can rely on the record being
            // there.
            m_requests.push_back(request);
            const std::string path = request.target.substr(0, request.target.find('?'));
            const auto it = m_handlers.find(path);
            if (it != m_handlers.end()) {
                // Copied so that it can run after the lock is released; a handler may then call
                // Serve or Requests without deadlocking.
                handler = it->second;
            }
        }
        CLoopbackReply reply;
        if (handler) {
            reply = handler(request);
        } else {
            reply.status = 404;
            reply.body = "not found";
        }
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        head += "Connection: close\r\n";
        if (!reply.omitLength) {
            // Taken from the declared or full body length before any cut or stall, so a shortened
            // body falls short of what the client was told.
            head += "Content-Length: " + std::to_string(reply.declaredLength.value_or(reply.body.size()))
                + "\r\n";
        }
        for (const std::string& line : reply.headers) {
            head += line + "\r\n";
        }
        head += "\r\n";
        // The smaller limit wins: with 10 body bytes, a cut after 4 and a stall after 6, 4 bytes
        // go out, and the connection then stalls rather than closes.
        size_t bodyBytes = reply.body.size();
        if (reply.cutAfter) {
            bodyBytes = std::min(bodyBytes, *reply.cutAfter);
        }
        if (reply.stallAfter) {
            bodyBytes = std::min(bodyBytes, *reply.stallAfter);
        }
        // With both sizes zero the sends below do nothing, and control goes straight to the stall.
        if (reply.silent) {
            head.clear();
            bodyBytes = 0;
        }
        if (!SendAll(connection, head.data(), head.size())) {
            return;
        }
        for (size_t sent = 0; reply.trickleEvery && sent < bodyBytes; ++sent) {
            pollfd stop = { m_stopPipe[0], POLLIN, 0 };
            // The poll serves as the pause between bytes: it returns 0 when the interval has
            // passed and something else when the server stops. The first byte waits too, so 5
            // bytes at 100 ms take about 500 ms.
            if (poll(&stop, 1, int(reply.trickleEvery->count())) != 0
                || !SendAll(connection, reply.body.data() + sent, 1)) {
                return;
            }
        }
        if (!reply.trickleEvery && !SendAll(connection, reply.body.data(), bodyBytes)) {
            return;
        }
        if (reply.stallAfter || reply.silent) {
            {
                std::lock_guard lock(m_mutex);
                // Counted only after the partial answer was handed to the socket, so WaitForStalls
                // does not return before that.
                ++m_stalls;
            }
            m_changed.notify_all();
            // Until the client hangs up or the server stops.
            char buffer[512];
            while (WaitReadable(connection) && recv(connection, buffer, sizeof buffer, 0) > 0) { }
            return;
        }
        // Ends the sending side only, which is how the client sees the end of a body without a
        // length or of one cut short.
        shutdown(connection, SHUT_WR);
        // Let the client read to the end before the socket goes.
        char buffer[512];
        // Closing a socket with unread input can reset the connection and lose data the client has
        // not read yet, so input is discarded until the client closes or the server stops.
        while (WaitReadable(connection) && recv(connection, buffer, sizeof buffer, 0) > 0) { }
    }

    int m_listener = -1;
    int m_stopPipe[2] = { -1, -1 };
    uint16_t m_port = 0;
    std::atomic<bool> m_stopped = false;
    std::thread m_acceptor;
    // Guards the handlers, requests, workers, open connections and stall count below.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Handler> m_handlers;
    std::vector<CRecordedRequest> m_requests;
    // Finished threads stay here until Stop joins them.
    std::vector<std::thread> m_workers;
    std::set<int> m_open;
    int m_stalls = 0;
};

// A port on 127.0.0.1 that nothing listens on: bound, then closed again.
inline uint16_t ClosedLoopbackPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero from the initialiser, so the system picks a free one. As listen is
    // never called, connections to it are refused for as long as no other socket takes the number.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace tessellon_test

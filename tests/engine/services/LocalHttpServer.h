/*
 * Answers HTTP requests on the loopback address from a table and records which paths were asked
 * for. The constructor opens the listening socket and starts a thread that accepts a client, reads
 * its request, looks up the path and sends the reply before it takes the next one. The test's
 * thread may read the count and the paths meanwhile, so the count is atomic and the path list is
 * guarded by a mutex. Waiting is done in short steps so that a stop is noticed soon.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread, one connection at a time,
// a fixed table of routes, "Connection: close" on every answer. It stops after a set
// number of requests or seconds, whichever comes first, and when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

struct Route {
    int status = 200;
    std::string body;
    std::string location;      // for redirects
    // Any negative value means the body's real size; 0 and above are sent as they are.
    int declaredLength = -1;   // Content-Length to claim, when not the body's length
    int stallMilliseconds = 0; // wait before answering (bounded by the server's life)
};

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, Route> routes, int maxRequests = 50, double maxSeconds = 20)
        : routes_(std::move(routes)), maxRequests_(maxRequests) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, and getsockname below reads back which one it
        // took. Tests that run side by side therefore do not collide.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(maxSeconds * 1000));
        // Comes last because Serve uses the listener and the deadline as soon as it runs.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The order matters: the flag ends the loop in Serve, join waits for that, and only then
        // may the listener be closed, since the thread polls it until the end.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }
    std::vector<std::string> paths() const {
        std::lock_guard lock(mutex_);
        return paths_;
    }

    // A port on which nothing listens (bound, then closed at once).
    static int ClosedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    bool Running() const { return !stop_ && requests_ < maxRequests_ && std::chrono::steady_clock::now() < deadline_; }

    void Serve() {
        while (Running()) {
            pollfd p{listener_, POLLIN, 0};
            // Both a timeout and an error lead back to Running, so a stop or the deadline is seen
            // within about 20 ms even when no client comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buf[2048];
        // Reads up to the blank line that ends the headers, however many pieces they arrive in. A
        // request body is not waited for, and 16384 bytes is the point at which reading stops.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && Running()) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            // A client that hangs up before its headers are complete is neither counted nor
            // answered.
            if (n <= 0) return;
            request.append(buf, size_t(n));
        }
        // Counted before the route's stall, so a request shows here even if its client gives up
        // waiting.
        ++requests_;
        // For "GET /slow HTTP/1.1" sp1 is 3 and sp2 is 9, so the method is "GET" and the path is
        // the 9 - 3 - 1 = 5 characters "/slow".
        size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
        std::string method = request.substr(0, sp1);
        std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            std::lock_guard lock(mutex_);
            paths_.push_back(path);
        }
        auto it = routes_.find(path);
        Route r = it != routes_.end() ? it->second : Route{404, "not found"};
        // Sleeps in steps of 10 ms so that the destructor need not sit out a long stall.
        for (int waited = 0; waited < r.stallMilliseconds && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " Answer\r\nConnection: close\r\n";
        head += "Content-Type: text/html\r\n";
        head += "Content-Length: " + std::to_string(r.declaredLength >= 0 ? r.declaredLength : int(r.body.size())) + "\r\n";
        if (!r.location.empty()) head += "Location: " + r.location + "\r\n";
        head += "\r\n";
        // HEAD gets the same headers, with the length of the body, but not the body itself.
        std::string out = head + (method == "HEAD" ? "" : r.body);
        for (size_t sent = 0; sent < out.size() && !stop_;) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a closed
            // connection an error return; without it SIGPIPE could end the test process.
            ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += size_t(n);
        }
    }

    std::map<std::string, Route> routes_;
    int maxRequests_;
    int listener_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

}  // namespace services_test

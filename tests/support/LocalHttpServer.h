#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A real HTTP server on 127.0.0.1 at a free port, on its own thread, for tests and for trying
// the game by hand. Each path serves the reply given for it; any other path is a 404.
class LocalHttpServer {
public:
    struct Reply {
        enum class Kind {
            Fixed,
            // `streamBytes` bytes of filler, sent as they are asked for, with or without a length.
            Stream,
            // One byte a second until the client gives up.
            Trickle,
        };
        Kind kind = Kind::Fixed;
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
        // Sent as Location, for a redirect status.
        std::string location;
        std::size_t streamBytes = 0;
        bool announceLength = false;
        // Waits for Release() (at most ten seconds) before it answers.
        bool held = false;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string base() const;
    int port() const { return port_; }
    void Serve(const std::string& path, Reply reply);
    // Lets the held replies go.
    void Release();

    // The paths asked for, in order.
    std::vector<std::string> Requests() const;
    std::size_t RequestsTo(const std::string& path) const;
    // Body bytes the streamed and trickled replies have handed to the socket.
    std::size_t streamedBytes() const { return streamed_; }

    static Reply Json(std::string body);
    static Reply Status(int status);
    static Reply Redirect(std::string location);

private:
    void Answer(const std::string& path, void* response);
    void WaitForRelease();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::atomic<std::size_t> streamed_{0};
    std::atomic<bool> stopping_{false};
};

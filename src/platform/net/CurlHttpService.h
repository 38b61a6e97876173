#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpService.h"

struct CurlLibrary;

struct HttpLimits {
    long connectTimeoutMs = 5000;
    // From the start of the request to its last byte.
    long totalTimeoutMs = 15000;
    long maxRedirects = 3;
};

// HTTP GET on libcurl's multi interface, moved on without blocking in each frame's Poll. Only
// http and https are spoken, redirects included; certificates are checked.
class CurlHttpService : public HttpService {
public:
    explicit CurlHttpService(HttpLimits limits = {});
    ~CurlHttpService() override;
    CurlHttpService(const CurlHttpService&) = delete;
    CurlHttpService& operator=(const CurlHttpService&) = delete;

    HttpRequest Get(std::string url, std::size_t maxBodyBytes) override;
    void Poll() override;

    // Transfers not yet finished or let go.
    std::size_t inFlight() const { return transfers_.size(); }

private:
    struct Transfer;
    void Start();
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context);
    void Finish(Transfer& transfer, int code);
    void Drop(Transfer& transfer);

    HttpLimits limits_;
    bool started_ = false;
    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

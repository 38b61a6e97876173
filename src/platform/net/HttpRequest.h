#pragma once

#include <memory>
#include <string>

#include "platform/net/HttpReply.h"

// One GET as the service and the routine waiting for it share it.
struct HttpExchange {
    bool done = false;
    HttpReply reply;
};

// A GET in flight: a routine co_awaits it and gets its HttpReply. Once nobody holds the request
// any more, the service drops the transfer.
class HttpRequest {
public:
    explicit HttpRequest(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}
    // A request that failed before it was sent.
    static HttpRequest Failed(std::string error);

    bool Done() const { return exchange_->done; }
    HttpReply TakeResult() { return std::move(exchange_->reply); }

private:
    std::shared_ptr<HttpExchange> exchange_;
};

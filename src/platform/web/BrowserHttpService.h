#pragma once

#include <memory>
#include <vector>

#include "platform/net/HttpService.h"

// HTTP GET through the browser's fetch: the page's own rules apply (another site answers only if
// it allows this page's origin), the reply waits in the service until the next frame's Poll.
// One per page.
class BrowserHttpService : public HttpService {
public:
    BrowserHttpService();
    ~BrowserHttpService() override;
    BrowserHttpService(const BrowserHttpService&) = delete;
    BrowserHttpService& operator=(const BrowserHttpService&) = delete;

    HttpRequest Get(std::string url, std::size_t maxBodyBytes) override;
    void Poll() override;

    // From the page: the fetch numbered id is over.
    void Finish(int id, long status, std::string body, std::string error);

private:
    struct Transfer {
        int id = 0;
        std::weak_ptr<HttpExchange> exchange;
        bool finished = false;
        HttpReply reply;
    };

    std::vector<Transfer> transfers_;
    int nextId_ = 1;
};

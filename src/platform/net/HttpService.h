#pragma once

#include <cstddef>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/runtime/RuntimeSystem.h"

// HTTP GET for the game, moved on by the frame: a reply arrives in the Poll at the start of a
// frame, never inside Get, and no call waits on the network. Registered with the runtime as a
// system and as a service.
class HttpService : public RuntimeSystem {
public:
    // Starts a GET of url without a body or extra headers. A body longer than maxBodyBytes is cut
    // off as it arrives and the request fails.
    virtual HttpRequest Get(std::string url, std::size_t maxBodyBytes) = 0;
};

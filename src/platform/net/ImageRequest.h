#pragma once

#include <cstddef>
#include <string>

#include "platform/graphics/Texture.h"
#include "platform/net/HttpService.h"

struct ImageReply {
    // Empty when the download failed or its bytes are no picture this game takes.
    TexturePtr picture;
    // Why there is none, one short line.
    std::string error;
};

// A GET of a PNG or JPEG picture, decoded when the waiting routine takes the reply. A routine
// co_awaits it like an HttpRequest.
class ImageRequest {
public:
    // At most maxBytes of download and maxSide pixels on a side.
    static ImageRequest Get(HttpService& http, std::string url, std::size_t maxBytes, int maxSide);

    bool Done() const { return request_.Done(); }
    ImageReply TakeResult();

private:
    ImageRequest(HttpRequest request, int maxSide) : request_(std::move(request)), maxSide_(maxSide) {}

    HttpRequest request_;
    int maxSide_;
};

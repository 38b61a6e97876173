#pragma once

#include <string>

enum class HttpOutcome {
    // No reply, or one that broke a limit (size, time, redirects, scheme).
    NetworkError,
    // A reply whose status is not 2xx.
    HttpError,
    Body,
};

// What a GET came back with.
struct HttpReply {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    // The reply's status; 0 when none came.
    long status = 0;
    // Why the request failed, one short line; empty when the body came.
    std::string error;
    // Kept only for a 2xx reply.
    std::string body;

    bool isNetworkError() const { return outcome == HttpOutcome::NetworkError; }
    bool isHttpError() const { return outcome == HttpOutcome::HttpError; }
    bool failed() const { return outcome != HttpOutcome::Body; }
};

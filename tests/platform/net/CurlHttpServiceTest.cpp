/*
 * Runs CurlHttpService and ImageRequest against a small local server and checks replies, limits
 * and error texts. Get hands back a request at once, and repeated Poll calls carry it on until
 * Done, when the result can be taken. Time is measured for each Poll as well as for the whole
 * request, because the frame loop must never wait on the network. Picture requests go through the
 * same service and add decoding at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/net/CurlHttpService.h"
#include "platform/net/ImageRequest.h"
#include "support/LocalHttpServer.h"
#include "support/SamplePictures.h"

namespace {

using Clock = std::chrono::steady_clock;
using Reply = LocalHttpServer::Reply;

// The error texts expected below name this limit as 256 KiB, so both must change together.
constexpr std::size_t kLimit = 256 * 1024;

struct Polled {
    HttpReply reply;
    // The longest single Poll: a frame's share of the work.
    double longestPollSeconds = 0.0;
};

// Polls as the frame loop does until the request is done, for at most ten seconds.
Polled Await(CurlHttpService& http, HttpRequest request) {
    Polled polled;
    Clock::time_point end = Clock::now() + std::chrono::seconds(10);
    while (!request.Done() && Clock::now() < end) {
        Clock::time_point began = Clock::now();
        http.Poll();
        polled.longestPollSeconds =
            std::max(polled.longestPollSeconds, std::chrono::duration<double>(Clock::now() - began).count());
        // A short pause keeps the loop from spinning at full speed. It lies outside the timed
        // stretch, so it does not count towards the longest Poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request.Done()) << "the request never ended";
    if (request.Done()) polled.reply = request.TakeResult();
    return polled;
}

// The caller chooses whether the length is announced, because a body that is too long must be
// refused both ways: by its stated size or by counting what arrives.
Reply Streamed(std::size_t bytes, bool announceLength) {
    Reply reply;
    reply.kind = Reply::Kind::Stream;
    reply.streamBytes = bytes;
    reply.announceLength = announceLength;
    return reply;
}

TEST(CurlHttpService, ABodyArrivesInALaterPollNeverInsideGet) {
    LocalHttpServer server;
    server.Serve("/record", LocalHttpServer::Json(R"({"caption":"Hi"})"));
    CurlHttpService http;
    HttpRequest request = http.Get(server.base() + "/record", kLimit);
    // Nothing has polled yet, so even a fast local server cannot have finished the request.
    EXPECT_FALSE(request.Done());
    HttpReply reply = Await(http, std::move(request)).reply;
    EXPECT_EQ(reply.outcome, HttpOutcome::Body);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"caption":"Hi"})");
    EXPECT_EQ(reply.error, "");
    // A finished request must also leave the service's own list.
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST(CurlHttpService, EveryFailureIsANetworkOrAnHttpErrorWithAShortReason) {
    LocalHttpServer server;
    server.Serve("/missing", LocalHttpServer::Status(404));
    server.Serve("/broken", LocalHttpServer::Status(500));
    server.Serve("/to-file", LocalHttpServer::Redirect("file:///etc/passwd"));
    server.Serve("/to-ftp", LocalHttpServer::Redirect("ftp://127.0.0.1/x"));
    // Four redirects in a row lead from /hop0 to a good reply at /hop4, so the case can only fail
    // because the chain is too long.
    for (int hop = 0; hop < 4; ++hop) {
        server.Serve("/hop" + std::to_string(hop), LocalHttpServer::Redirect("/hop" + std::to_string(hop + 1)));
    }
    server.Serve("/hop4", LocalHttpServer::Json("{}"));
    server.Serve("/huge", Streamed(100u << 20, false));
    server.Serve("/huge-announced", Streamed(100u << 20, true));
    struct Case {
        std::string url;
        HttpOutcome outcome;
        long status;
        std::string error;
    };
    LocalHttpServer closed;
    std::string nowhere = closed.base();
    // The status is that of the last reply seen: 301 when a redirect is refused, 200 when the body
    // outgrows the limit, and 0 when no server was ever asked.
    const Case cases[] = {
        {server.base() + "/missing", HttpOutcome::HttpError, 404, "HTTP 404"},
        {server.base() + "/broken", HttpOutcome::HttpError, 500, "HTTP 500"},
        {server.base() + "/to-file", HttpOutcome::NetworkError, 301, "file"},
        {server.base() + "/to-ftp", HttpOutcome::NetworkError, 301, "ftp"},
        {server.base() + "/hop0", HttpOutcome::NetworkError, 301, "redirect"},
        {server.base() + "/huge", HttpOutcome::NetworkError, 200, "reply longer than 256 KiB"},
        {server.base() + "/huge-announced", HttpOutcome::NetworkError, 200, "reply longer than 256 KiB"},
        {"file:///etc/passwd", HttpOutcome::NetworkError, 0, "file"},
        {"", HttpOutcome::NetworkError, 0, "URL"},
    };
    // One service handles all the cases in turn, so a failure that spoiled its state would show up
    // in the next case.
    CurlHttpService http;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpReply reply = Await(http, http.Get(c.url, kLimit)).reply;
        EXPECT_EQ(reply.outcome, c.outcome);
        EXPECT_EQ(reply.status, c.status);
        // Only a telling part of the message is compared, which leaves the rest of the wording
        // free.
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
        EXPECT_LT(reply.error.size(), 300u);
        EXPECT_EQ(reply.body, "") << "a failed reply keeps no body";
    }
    // The 100 MB bodies were cut as they passed the limit, not read to their end.
    EXPECT_LT(server.streamedBytes(), 16u << 20);
}

TEST(CurlHttpService, ANetworkErrorWhenNothingListens) {
    std::string nowhere;
    {
        // The server lives just long enough to give an address. Once the block ends, nothing
        // listens there, and the copied string is all that remains.
        LocalHttpServer gone;
        nowhere = gone.base();
    }
    CurlHttpService http;
    HttpReply reply = Await(http, http.Get(nowhere + "/record", kLimit)).reply;
    EXPECT_TRUE(reply.isNetworkError());
    // No reply came, so there is no status to report.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
}

TEST(CurlHttpService, ATrickleEndsAtTheTimeLimitWithoutHoldingAFrame) {
    LocalHttpServer server;
    Reply trickle;
    trickle.kind = Reply::Kind::Trickle;
    server.Serve("/slow", trickle);
    CurlHttpService http(HttpLimits{1000, 1500, 3});
    Clock::time_point began = Clock::now();
    Polled polled = Await(http, http.Get(server.base() + "/slow", kLimit));
    EXPECT_TRUE(polled.reply.isNetworkError());
    EXPECT_NE(polled.reply.error.find("timed out"), std::string::npos) << polled.reply.error;
    // The lower bound proves that the request really ran until its limit and did not fail early
    // for another reason.
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - began).count(), 1.4);
    // Every frame's share stayed far below the request's own length.
    EXPECT_LT(polled.longestPollSeconds, 0.5);
}

TEST(CurlHttpService, ARequestLetGoIsDroppedAtTheNextPoll) {
    LocalHttpServer server;
    Reply trickle;
    trickle.kind = Reply::Kind::Trickle;
    server.Serve("/slow", trickle);
    CurlHttpService http;
    {
        HttpRequest request = http.Get(server.base() + "/slow", kLimit);
        // This Poll gets the request going, so that it is dropped in mid-transfer. The trickling
        // reply keeps it from finishing by itself before the count is read.
        http.Poll();
        EXPECT_EQ(http.inFlight(), 1u);
    }
    // Destroying the handle does not have to clear the transfer on the spot: the service may do so
    // in its next Poll.
    http.Poll();
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST(ImageRequest, APictureDecodesAndEveryBadOneSaysWhy) {
    LocalHttpServer server;
    // The Json helper serves any bytes as a body. Only this reply gets a picture's content type;
    // the bad ones keep the helper's, and the errors expected for them still speak of their bytes.
    Reply png = LocalHttpServer::Json(SamplePictures::PromotionIconPng(64));
    png.contentType = "image/png";
    server.Serve("/icon.png", png);
    server.Serve("/cut.png", LocalHttpServer::Json(SamplePictures::TruncatedPng()));
    server.Serve("/wide.png", LocalHttpServer::Json(SamplePictures::PngClaiming(60000, 60000)));
    server.Serve("/icon.svg", LocalHttpServer::Json(SamplePictures::Svg()));
    server.Serve("/empty.png", LocalHttpServer::Json(""));
    server.Serve("/huge.png", Streamed(100u << 20, false));
    CurlHttpService http;
    // Polls without a pause, for at most ten seconds. The 4 MiB and 1024 pixel limits passed here
    // are the ones named in the expected errors.
    auto fetch = [&](const std::string& path) {
        ImageRequest request = ImageRequest::Get(http, server.base() + path, 4u << 20, 1024);
        Clock::time_point end = Clock::now() + std::chrono::seconds(10);
        while (!request.Done() && Clock::now() < end) http.Poll();
        return request.TakeResult();
    };
    ImageReply good = fetch("/icon.png");
    // Stops the test on a null picture, because the next lines read through the pointer.
    ASSERT_NE(good.picture, nullptr) << good.error;
    EXPECT_EQ(good.picture->width, 64);
    EXPECT_TRUE(good.picture->isValid());
    struct Case {
        std::string path;
        std::string error;
    };
    // The errors come from different stages and must reach the caller unchanged: the HTTP status,
    // the length limit while receiving, and the decoder once the body is complete.
    for (const Case& c : {Case{"/cut.png", "picture does not decode"},
                          {"/wide.png", "picture of 60000 x 60000 is larger than 1024 x 1024"},
                          {"/icon.svg", "not a PNG or JPEG picture"},
                          {"/empty.png", "no picture data"},
                          {"/huge.png", "reply longer than 4 MiB"},
                          {"/nothing-here.png", "HTTP 404"}}) {
        SCOPED_TRACE(c.path);
        ImageReply reply = fetch(c.path);
        EXPECT_EQ(reply.picture, nullptr);
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
    }
}

}  // namespace

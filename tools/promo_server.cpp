// A local promotion service for trying the cross-promotion by hand: it serves a sample record,
// a picture made in code and the click path on 127.0.0.1, and writes the settings file that
// points the game at it. It stops after --seconds (an hour unless told).
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/LocalHttpServer.h"
#include "support/SamplePictures.h"

namespace {
constexpr const char* kKey = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";
constexpr const char* kStore = "https://play.google.com/store/apps/details?id=com.example.towerdrop";
}  // namespace

int main(int argc, char** argv) {
    std::string settingsPath = "promo-settings.json";
    int seconds = 3600;
    CLI::App cli{"A local promotion service for the game's cross-promotion."};
    cli.add_option("--settings-out", settingsPath, "where to write the settings file for droprace --settings");
    cli.add_option("--seconds", seconds, "how long to serve")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    LocalHttpServer server;
    std::string record = fmt::format(R"({{"caption":"Tower Drop","image":"{}/icon.png","url":"{}"}})", server.base(), kStore);
    for (const char* language : {"eng", "rus"}) {
        server.Serve(fmt::format("/api/startscreen/{}/{}/", kKey, language), LocalHttpServer::Json(record));
    }
    LocalHttpServer::Reply picture = LocalHttpServer::Json(SamplePictures::PromotionIconPng(256));
    picture.contentType = "image/png";
    server.Serve("/icon.png", picture);
    server.Serve(fmt::format("/api/startscreen/{}/click/", kKey), LocalHttpServer::Json("{}"));

    std::ofstream(settingsPath) << fmt::format(R"({{"promoBaseUrl": "{}", "promoAppKey": "{}"}})", server.base(), kKey)
                                << "\n";
    fmt::print("promotion service on {} for {} s; settings written to {}\n", server.base(), seconds, settingsPath);
    std::fflush(stdout);
    std::size_t seen = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<std::string> requests = server.Requests();
        for (; seen < requests.size(); ++seen) fmt::print("GET {}\n", requests[seen]);
        std::fflush(stdout);
    }
    return 0;
}

#pragma once

#include <string>

struct BuildSettings;
class LocalHttpServer;

// A promotion record and its picture served by the local server, and the settings that point the
// game at it. The caption is put into the record's JSON as it is, escapes and all.
void ServeSamplePromotion(LocalHttpServer& server, BuildSettings& settings, const std::string& caption = "Tower Drop");

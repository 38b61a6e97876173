#pragma once

struct BuildSettings;
class LocalHttpServer;

// A promotion record and its picture served by the local server, and the settings that point the
// game at it.
void ServeSamplePromotion(LocalHttpServer& server, BuildSettings& settings);

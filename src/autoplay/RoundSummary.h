#pragma once

#include <string>
#include <vector>

class Ball;

// The name on a racer's label, or its object's name without one.
std::string RacerName(const Ball& racer);

// What the bot reports of one finished round, one JSON object a line.
struct RoundSummary {
    int round = 0;
    int countGame = 0;
    int sizeLvl = 0;
    double seconds = 0.0;
    std::vector<std::string> standings;
    int place = -1;
    int purse = 0;
    // The skin worn after the round, and every skin owned, in order.
    int skin = 0;
    std::vector<int> owned;

    std::string ToJson() const;
    // The round just finished: its course and the final standings, the player's place among them.
    static RoundSummary AtFinish(int round, int countGame, double seconds);
};

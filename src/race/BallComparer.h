#pragma once

class Ball;

// The standings order: more holes passed first, then nearer to one's own target hole.
class BallComparer {
public:
    // Negative: x ranks before y; positive: after; 0: equal.
    int Compare(const Ball* x, const Ball* y) const;
};

#pragma once

#include "platform/runtime/Math.h"

// The course colours: platforms step through these from the top down.
namespace palette {
constexpr Color kPlatforms[] = {{0.98f, 0.42f, 0.42f, 1.0f}, {1.00f, 0.66f, 0.30f, 1.0f}, {0.99f, 0.84f, 0.31f, 1.0f},
                                {0.45f, 0.85f, 0.50f, 1.0f}, {0.33f, 0.78f, 0.93f, 1.0f}, {0.55f, 0.56f, 0.98f, 1.0f},
                                {0.86f, 0.52f, 0.96f, 1.0f}};
// Behind the course: a soft evening blue the platform colours stand out against.
constexpr Color kSky{0.36f, 0.56f, 0.86f, 1.0f};
constexpr Color kFinish{1.0f, 0.85f, 0.25f, 1.0f};
constexpr Color kCube{0.97f, 0.97f, 1.0f, 1.0f};
constexpr Color kBall{0.95f, 0.95f, 0.95f, 1.0f};
// Platform numbers: white, rimmed in ink so that they read on every platform colour.
constexpr Color kMarker{1.0f, 1.0f, 1.0f, 1.0f};

// The player's own colour, wherever the player is named: the label over the ball, the lobby row,
// the results row. Ink names read on it.
constexpr Color kPlayer{1.0f, 0.80f, 0.20f, 1.0f};
constexpr Color kPlayerLabel{0.14f, 0.15f, 0.22f, 1.0f};
// Behind every opponent's floating name, whatever lies behind it.
constexpr Color kLabelBacking{0.07f, 0.08f, 0.14f, 0.9f};
constexpr Color kEnemyLabels[] = {{1.0f, 0.55f, 0.55f, 1.0f}, {0.50f, 0.82f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.5f, 1.0f}};

// The screens: deep buttons under white labels, on soft white cards over a dimmed course.
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.14f, 0.15f, 0.22f, 1.0f};
// Opaque: nothing behind a card reads through it.
constexpr Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDim{0.08f, 0.09f, 0.16f, 0.6f};
constexpr Color kStart{0.04f, 0.42f, 0.17f, 1.0f};
// The start label pulses between this and white.
constexpr Color kStartGlow{1.0f, 0.86f, 0.30f, 1.0f};
constexpr Color kAction{0.10f, 0.40f, 0.85f, 1.0f};
// Bright, for ink on it; deep, for white on it (the results' five-fold offer).
constexpr Color kBonus{1.0f, 0.62f, 0.15f, 1.0f};
constexpr Color kBonusDeep{0.74f, 0.29f, 0.0f, 1.0f};
constexpr Color kQuiet{0.62f, 0.64f, 0.72f, 1.0f};
// Deep enough for white text on it, and for a picture on white: the decline button, the switch
// that is off, the name's pencil.
constexpr Color kQuietDeep{0.36f, 0.38f, 0.47f, 1.0f};
constexpr Color kRound{1.0f, 1.0f, 1.0f, 0.94f};
// The name field's selection.
constexpr Color kSelection{0.10f, 0.40f, 0.85f, 0.22f};
// The lobby and the results: dark cards, so that the racers' label colours read well.
constexpr Color kDarkCard{0.11f, 0.12f, 0.22f, 1.0f};
constexpr Color kRow{0.18f, 0.20f, 0.34f, 1.0f};
constexpr Color kGold = kPlayer;
constexpr Color kBarBack{0.07f, 0.08f, 0.15f, 1.0f};
constexpr Color kBarFill{0.30f, 0.80f, 0.42f, 1.0f};

// Behind the course, one pair a round: the first colour at the top platform, deepening to the
// second by the finish, so the drop feels like a dive. Soft, so the platform colours stand out.
constexpr Color kBackdropStart[] = {{0.36f, 0.56f, 0.86f, 1.0f}, {0.30f, 0.64f, 0.72f, 1.0f}, {0.54f, 0.47f, 0.82f, 1.0f},
                                    {0.84f, 0.52f, 0.58f, 1.0f}, {0.28f, 0.50f, 0.66f, 1.0f}};
constexpr Color kBackdropFinish[] = {{0.17f, 0.24f, 0.52f, 1.0f}, {0.10f, 0.28f, 0.40f, 1.0f}, {0.23f, 0.17f, 0.44f, 1.0f},
                                     {0.38f, 0.20f, 0.40f, 1.0f}, {0.07f, 0.15f, 0.29f, 1.0f}};
// White text on it reads at 5:1 and more.
constexpr Color kActionDeep{0.10f, 0.42f, 0.82f, 1.0f};
// Hints and placeholders on white: 4.5:1 and more.
constexpr Color kHint{0.40f, 0.42f, 0.50f, 1.0f};
// The consent windows: faces deep enough for white text at 4.5:1, a quiet face for ink text, and
// the tint of the soft shadow under a card.
constexpr Color kAccept{0.11f, 0.50f, 0.24f, 1.0f};
constexpr Color kDecline{0.72f, 0.16f, 0.18f, 1.0f};
constexpr Color kQuietFace{0.91f, 0.92f, 0.96f, 1.0f};
constexpr Color kShadow{0.03f, 0.04f, 0.10f, 1.0f};
// The shop and the gifts: white text on the buy face and ink on the gold of the current skin, each
// at 4.5:1 or more against what lies behind it.
constexpr Color kBuy{0.10f, 0.36f, 0.75f, 1.0f};
constexpr Color kGiftBox{0.86f, 0.22f, 0.30f, 1.0f};
constexpr Color kGiftLid{0.70f, 0.14f, 0.24f, 1.0f};
constexpr Color kDisabled{0.42f, 0.44f, 0.50f, 1.0f};
}  // namespace palette

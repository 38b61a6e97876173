#include "screens/Confetti.h"

#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Fractional parts of multiples of an irrational step spread evenly without repeating.
float Spread(int i, float step) { return std::fmod(static_cast<float>(i) * step, 1.0f); }

// A number from 0 to 1 that has nothing to do with its neighbours', so that no two of the
// spreads line the pieces up.
float Scatter(int i) {
    float wave = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
    return wave - std::floor(wave);
}

}  // namespace

void Confetti::Start() {
    auto* area = GetComponent<RectTransform>();
    if (area == nullptr) return;
    Vec2 size = area->rect().size();
    for (int i = 0; i < count; ++i) {
        RectTransform* rect = RectTransform::Create("Piece", &transform());
        rect->SetRect({0.0f, 0.0f}, {0.5f, 0.5f}, {}, {22.0f + 14.0f * Spread(i, 0.381966f), 34.0f});
        auto* paper = rect->gameObject().AddComponent<Image>();
        paper->color = colors.empty() ? Color{} : colors[static_cast<size_t>(i) % colors.size()];
        paper->raycastTarget = false;
        Piece piece;
        piece.rect = rect;
        piece.at = {Spread(i, 0.618034f) * size.x, size.y + 40.0f};
        piece.fall = size.y * (0.42f + 0.3f * Scatter(i + 101));
        piece.sway = 30.0f + 50.0f * Spread(i, 0.5698403f);
        piece.phase = 6.2831853f * Spread(i, 0.4142136f);
        piece.delay = 1.2f * Scatter(i);
        pieces_.push_back(piece);
    }
    Update();
}

void Confetti::Update() {
    age_ += Time::deltaTime();
    if (age_ > seconds + 1.0f) {
        Destroy(&gameObject());
        return;
    }
    for (Piece& piece : pieces_) {
        if (!piece.rect) continue;
        float t = std::max(0.0f, age_ - piece.delay);
        float wave = std::sin(t * 4.0f + piece.phase);
        piece.rect->anchoredPosition = {piece.at.x + wave * piece.sway, piece.at.y - piece.fall * t};
        // A paper turning over shows its edge: narrow, then broad again.
        piece.rect->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, 40.0f * wave + piece.phase * 30.0f));
        piece.rect->transform().SetLocalScale({std::fabs(std::cos(t * 5.0f + piece.phase)) * 0.8f + 0.2f, 1.0f, 1.0f});
    }
}

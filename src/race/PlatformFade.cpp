#include "race/PlatformFade.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/TextMesh.h"
#include "race/Ball.h"
#include "race/ControllerLvl.h"

namespace {

// The racer is past a platform once it is wholly below the slab.
constexpr float kBelowSlab = 0.6f;

float Faded(float alpha, float step) { return std::max(0.0f, alpha - step); }

// Fades what `platform` holds by `step`; false once nothing of it is left to fade.
bool FadeStep(const Platform& platform, float step) {
    std::vector<MeshRenderer*> renderers;
    std::vector<TextMesh*> labels;
    platform.gameObject().GetComponentsInChildren(renderers, true);
    platform.gameObject().GetComponentsInChildren(labels, true);
    bool left = false;
    for (MeshRenderer* renderer : renderers) {
        // Racers riding a passed platform stay as they are.
        if (!renderer->enabled() || renderer->GetComponent<Ball>() != nullptr || !renderer->sharedMaterial) continue;
        float alpha = Faded(renderer->sharedMaterial->color.a, step);
        renderer->material().color.a = alpha;
        // Gone, it costs nothing to draw.
        if (alpha <= 0.0f) renderer->SetEnabled(false);
        left = left || alpha > 0.0f;
    }
    for (TextMesh* label : labels) {
        float before = label->color.a;
        label->color.a = Faded(before, step);
        if (before > 0.0f) label->outlineColor.a *= label->color.a / before;
        left = left || label->color.a > 0.0f;
    }
    return left;
}

}  // namespace

// A platform faded whole is not looked at again: what lands on it later is a racer, kept as it
// is, or a cube from a platform above, faded already. The course stands from the top down, each
// platform lower than the one before, so the first one the racer is not below ends the look.
void PlatformFade::LateUpdate() {
    if (m_Player == nullptr || fadeSeconds <= 0.0f || !ControllerLvl::instance) return;
    float racerY = m_Player->position().y;
    float step = Time::deltaTime() / fadeSeconds;
    const std::vector<Ref<Platform>>& course = ControllerLvl::instance->platforms;
    if (gone_.size() != course.size()) gone_.assign(course.size(), false);
    for (std::size_t i = 0; i < course.size(); ++i) {
        const Platform* platform = course[i].get();
        if (gone_[i] || platform == nullptr || !platform->gameObject().activeInHierarchy()) continue;
        if (platform->transform().position().y < racerY + kBelowSlab) break;
        gone_[i] = !FadeStep(*platform, step);
    }
}

/*
 * Builds the pieces of the course: one template for each hole layout, the finish and a plain cube.
 * A platform is a root with a turning part, and the slab, the hole markers and the triggers hang
 * below that part and turn with it, while the number label stays on the root. Drawn mesh and
 * collision hulls come from the same HoledDisc, so what is seen and what is solid agree. Meshes,
 * hulls and step colours are shared between copies, and a platform takes its final colour only
 * when it starts.
 */
#include "content/PlatformTemplates.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "content/Palette.h"
#include "content/PlatformLayouts.h"
#include "content/SceneMeshes.h"
#include "platform/geometry/ConvexPieces.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConvexCompoundCollider.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/TextMesh.h"
#include "race/DefaultPlatform.h"
#include "race/FinishPlatform.h"
#include "race/PlatformAttach.h"
#include "race/ScoreTrigger.h"

namespace {

// Below the slab: only a racer that really drops through the hole enters it.
constexpr float kTriggerDepth = -0.7f;

// The height between two platforms, used here to turn a platform's height into its step. It has to
// agree with the spacing at which the course is really stacked, or neighbours may share a colour.
constexpr float kPlatformSpacing = 4.0f;

// Each step of the stack gets the next colour, whatever template it came from, so that neighbours
// always differ. One material per colour keeps the draws grouped.
class ColourByStep : public Component {
public:
    Ref<MeshRenderer> surface;

    void Start() override {
        static const std::vector<std::shared_ptr<Material>> materials = [] {
            std::vector<std::shared_ptr<Material>> made;
            for (Color colour : palette::kPlatforms) made.push_back(std::make_shared<Material>(Material{"platform", colour}));
            return made;
        }();
        // Done in Start because the height is known only once the copy has been placed. Rounding
        // absorbs small errors in the position: y = -11.99 gives step 3 and the fourth colour.
        // With seven colours, y = -28 gives step 7, which wraps round to the first.
        auto step = static_cast<size_t>(std::lround(std::fabs(transform().position().y) / kPlatformSpacing));
        if (surface) surface->sharedMaterial = materials[step % materials.size()];
    }
};

// Cutting the slab into pieces is the costly part of a platform; every copy of a layout has the
// same pieces, so they are cut once. Keyed by the layout's address, as SceneMeshes::Disc is.
const std::vector<std::vector<Vec3>>& Prisms(const HoledDisc& disc) {
    // References into a std::map stay valid when other layouts are added, so the result may be
    // kept. The key is an address, so a disc passed in must live as long as the program and never
    // change, as the static layouts do.
    static std::map<const HoledDisc*, std::vector<std::vector<Vec3>>> made;
    auto [found, added] = made.try_emplace(&disc);
    std::vector<std::vector<Vec3>>& hulls = found->second;
    if (!added) return hulls;
    // The slab reaches down from y = 0 and the rim rises from it, so y = 0 is the surface racers
    // stand on. The hole markers and trigger depths are measured from there.
    for (const Polygon& piece : SlabPieces(disc)) hulls.push_back(PrismPoints(piece, -disc.thickness, 0.0f));
    for (const Polygon& piece : RimPieces(disc)) hulls.push_back(PrismPoints(piece, 0.0f, disc.rimHeight));
    return hulls;
}

// The drawn and solid slab, in its own y-up frame.
GameObject* MakeSurface(const HoledDisc& disc, Color color, Transform* parent) {
    GameObject* surface = GameObject::Create("Surface", parent);
    auto* renderer = surface->AddComponent<MeshRenderer>();
    renderer->mesh = SceneMeshes::Disc(disc);
    // The finish keeps this material. A platform shows it only until ColourByStep replaces it.
    renderer->sharedMaterial = std::make_shared<Material>(Material{"platform", color});
    surface->AddComponent<ConvexCompoundCollider>()->SetHulls(Prisms(disc));
    return surface;
}

// The label's text is left for its owner to set. It goes on the root, so it keeps its place in
// front while the slab turns.
TextMesh* MakeMarker(Transform* parent) {
    GameObject* label = GameObject::Create("Marker", parent);
    label->transform().SetLocalPosition({0.0f, 0.9f, 3.9f});
    auto* text = label->AddComponent<TextMesh>();
    text->color = palette::kMarker;
    text->outlineColor = palette::kInk;
    text->outlineWidth = 0.09f;
    text->fontStyle = FontStyle::Bold;
    text->characterSize = 0.5f;
    return text;
}

// Gives each hole an aim point level with the surface and a trigger below it. Both are children of
// the surface, so they follow the hole as the platform turns.
void AddHoles(const HoledDisc& disc, Transform* surface, Platform& platform) {
    for (size_t i = 0; i < disc.holes.size(); ++i) {
        const DiscHole& hole = disc.holes[i];
        GameObject* marker = GameObject::Create(fmt::format("Hole{}", i), surface);
        marker->transform().SetLocalPosition({hole.x, 0.0f, hole.z});
        platform.target.emplace_back(marker);
        GameObject* trigger = GameObject::Create(fmt::format("HoleTrigger{}", i), surface);
        trigger->transform().SetLocalPosition({hole.x, kTriggerDepth, hole.z});
        auto* volume = trigger->AddComponent<BoxCollider>();
        // The square just fits inside the round hole: for a radius of 0.7 the side is 0.98, and
        // its corners lie 0.69 from the centre. The box spans -0.9 to -0.5 below the surface.
        volume->SetSize({hole.radius * 1.4f, 0.4f, hole.radius * 1.4f});
        volume->SetTrigger(true);
        trigger->AddComponent<ScoreTrigger>()->platform = &platform;
    }
}

// The index must be below the number of layouts, since it is used unchecked. It is captured by
// value because the function runs long after the loop that made the template.
Template PlatformTemplate(size_t index) {
    return Template(fmt::format("Platform{}", index), [index](Transform* parent) {
        const HoledDisc& disc = PlatformLayouts()[index];
        GameObject* root = GameObject::Create(fmt::format("Platform{}", index), parent);
        auto* platform = root->AddComponent<DefaultPlatform>();
        GameObject* turning = GameObject::Create("Turning", &root->transform());
        platform->platform = turning;
        // The part of the disc inside the raised rim.
        platform->flatRadius = disc.radius - disc.rimWidth;
        // The turning part's z is up; the surface is modelled y up.
        turning->transform().SetLocalRotation(Quat::Euler(-90.0f, 0.0f, 0.0f));
        GameObject* surface = MakeSurface(disc, palette::kPlatforms[index % std::size(palette::kPlatforms)],
                                          &turning->transform());
        // Undoes the tilt of the turning part, so the slab lies flat while a turn about that
        // part's z axis spins it level.
        surface->transform().SetLocalRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
        surface->AddComponent<PlatformAttach>();
        root->AddComponent<ColourByStep>()->surface = surface->GetComponent<MeshRenderer>();
        AddHoles(disc, &surface->transform(), *platform);
        platform->marker = MakeMarker(&root->transform());
        // Platform numbers start hidden; the finish leaves its label on.
        platform->marker->gameObject().SetActive(false);
        return root;
    });
}

}  // namespace

std::vector<Template> PlatformTemplates() {
    std::vector<Template> templates;
    for (size_t i = 0; i < PlatformLayouts().size(); ++i) templates.push_back(PlatformTemplate(i));
    return templates;
}

// The finish does not turn, so its surface lies directly on the root.
Template FinishTemplate() {
    return Template("Finish", [](Transform* parent) {
        GameObject* root = GameObject::Create("Finish", parent);
        auto* finish = root->AddComponent<FinishPlatform>();
        auto* volume = root->AddComponent<BoxCollider>();
        volume->SetSize({6.6f, 0.8f, 6.6f});
        // The trigger reaches from 0.05 to 0.85 above the surface, so a racer standing on the slab
        // is inside it. The slab itself stays solid through its own hulls.
        volume->SetCenter({0.0f, 0.45f, 0.0f});
        volume->SetTrigger(true);
        MakeSurface(FinishDisc(), palette::kFinish, &root->transform());
        // Aim points for racers on the last middle platform: the middle and two spots beside it.
        for (Vec3 spot : {Vec3{0.0f, 0.0f, 0.0f}, Vec3{-1.5f, 0.0f, 0.8f}, Vec3{1.5f, 0.0f, -0.8f}}) {
            GameObject* marker = GameObject::Create("Goal", &root->transform());
            marker->transform().SetLocalPosition(spot);
            finish->target.emplace_back(marker);
        }
        finish->marker = MakeMarker(&root->transform());
        return root;
    });
}

// Only a drawn box, with no collider added. Mesh and material are shared, so a change to either
// shows on every cube.
Template CubeTemplate() {
    return Template("Cube", [](Transform* parent) {
        GameObject* cube = GameObject::Create("Cube", parent);
        auto* renderer = cube->AddComponent<MeshRenderer>();
        renderer->mesh = SceneMeshes::UnitBox();
        renderer->sharedMaterial = SceneMeshes::CubeMaterial();
        return cube;
    });
}

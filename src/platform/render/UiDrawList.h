#pragma once

#include "platform/render/GlyphQuad.h"
#include "platform/render/ScreenRect.h"

#include <optional>
#include <variant>
#include <vector>

class Renderer;
enum class ScreenPass;

// An axis-aligned box in screen pixels (or in a text's plane), min below max on both axes.
struct UiBox {
    Vec2 min;
    Vec2 max;

    bool Overlaps(const UiBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    UiBox Intersect(const UiBox& other) const;
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
};

// Cuts a quad, and its uv with it, to a box; false when nothing is left.
bool CropQuad(Vec2& min, Vec2& max, Vec2& uvMin, Vec2& uvMax, const UiBox& box);

// A frame's UI draws, in the order they must be seen. Submit hands them to the renderer grouped
// by texture and program (rounded corners or not) as far as overlaps allow: a draw moves ahead of earlier ones only past those it does
// not cover, so what is seen is the same as drawing in order, in fewer batches.
class UiDrawList {
public:
    // clip: the box of the masks over the draw, if any.
    void AddRect(ScreenRect rect, const std::optional<UiBox>& clip);
    void AddGlyphs(TextureHandle page, std::vector<ColoredGlyphQuad> quads, const Mat4& planeToScreen,
                   const std::optional<UiBox>& clip);
    // A lit mesh (see Renderer::DrawScreenMesh) covering `bounds` on screen.
    void AddModel(MeshHandle mesh, MaterialHandle material, const Mat4& meshToScreen, const UiBox& bounds);
    void Submit(Renderer& renderer, ScreenPass layer) const;
    void Clear() { items_.clear(); }

private:
    struct Glyphs {
        std::vector<ColoredGlyphQuad> quads;
        Mat4 planeToScreen;
    };
    struct Model {
        MeshHandle mesh;
        MaterialHandle material;
        Mat4 meshToScreen;
    };
    // Models carry no texture: they batch with nothing.
    struct Item {
        TextureHandle texture;
        // Rounded rects and rings take another program than square ones.
        bool rounded = false;
        UiBox bounds;
        std::variant<ScreenRect, Glyphs, Model> draw;

        bool BatchesWith(const Item& other) const { return texture == other.texture && rounded == other.rounded; }
    };

    std::vector<const Item*> Ordered() const;

    std::vector<Item> items_;
};

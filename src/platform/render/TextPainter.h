#pragma once

#include "platform/render/GlyphQuad.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextShaper.h"

#include "platform/ui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

class Renderer;
class Runtime;
class TextMesh;

// The glyphs of one atlas page that a text draws, coloured.
struct PageGlyphs {
    TextureHandle page;
    std::vector<ColoredGlyphQuad> quads;
};

// The map of a text's plane (x, y, 0) to x xAxis + y yAxis + origin.
Mat4 PlaneMatrix(Vec3 xAxis, Vec3 yAxis, Vec3 origin);

// The one way from a string to glyphs on screen: the text stack lays it out (cached, so a steady
// frame shapes nothing), atlas pages become GPU textures, and the renderer draws the glyphs.
// UI labels and world labels both go through here. Lives while the device does.
class TextPainter {
public:
    // language (BCP 47: "en", "ar", "ja", "zh-Hans") picks the CJK face and the line breaking;
    // fontFolder, when given, replaces the system font folders.
    explicit TextPainter(RenderDevice& device, std::string language = "en", std::string fontFolder = {});
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The plane of the result is in pixels from the rect's top-left corner, y down.
    const TextLayoutResult& Layout(std::string_view text, const TextLayoutSettings& settings);
    // The glyphs of a layout grouped by page, with the pages' textures made as needed; outline
    // moves their edge out (see ColoredGlyphQuad).
    std::vector<PageGlyphs> Glyphs(const TextLayoutResult& layout, Color color, float outline = 0.0f);
    void DrawWorld(Renderer& renderer, const TextLayoutResult& layout, Color color, const Mat4& planeToWorld,
                   float outline = 0.0f);
    // Every active TextMesh of the runtime, facing the camera at its object's position; overlay
    // labels go on the screen layer over the scene, far ones first.
    void DrawLabels(Renderer& renderer, const Runtime& runtime, const RenderCamera& camera);
    // The edge shift of an outline `share` of the font size wide.
    static float OutlineShift(float share);
    // Sends pages that gained glyphs to the GPU; once after a frame's text, before it ends.
    void UploadChangedPages();

    FontLibrary& fonts() { return fonts_; }
    TextShaper& shaper() { return shaper_; }
    // How many layouts were made rather than found in the cache.
    int layoutsMade() const { return cache_.misses(); }

private:
    struct PageTexture {
        TextureHandle handle;
        uint32_t version = 0;
    };

    TextureHandle PageHandle(int page);
    TextLayoutSettings LabelSettings(const TextMesh& label, TextAnchor anchor) const;
    void DrawWorldLabel(Renderer& renderer, const TextMesh& label, const RenderCamera& camera);
    // focal: the projection's vertical scale, for the label's size in pixels at its depth.
    void DrawOverlayLabel(Renderer& renderer, const TextMesh& label, const Mat4& viewProjection, float focal);

    RenderDevice& device_;
    FontLibrary fonts_;
    TextShaper shaper_;
    GlyphAtlas atlas_;
    TextLayout layout_;
    TextLayoutCache cache_;
    std::vector<PageTexture> pages_;
};

#include "platform/render/TextPainter.h"

#include "platform/render/Renderer.h"
#include "platform/render/TextAlignment.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/TextMesh.h"

#include <algorithm>
#include <utility>

namespace {

TextureOptions PageOptions() {
    TextureOptions options;
    options.format = TextureFormat::R8;
    // The field is read at any scale by its own smoothing; mip levels would blur its edge.
    options.mipmaps = false;
    options.repeat = false;
    return options;
}

}  // namespace

Mat4 PlaneMatrix(Vec3 xAxis, Vec3 yAxis, Vec3 origin) {
    Mat4 m;
    const std::pair<int, Vec3> columns[] = {{0, xAxis}, {1, yAxis}, {3, origin}};
    for (const auto& [column, v] : columns) {
        m.at(0, column) = v.x;
        m.at(1, column) = v.y;
        m.at(2, column) = v.z;
    }
    return m;
}

TextPainter::TextPainter(RenderDevice& device, std::string language, std::string fontFolder)
    : device_(device),
      fonts_(std::move(fontFolder), std::move(language)),
      shaper_(fonts_),
      atlas_(fonts_),
      layout_(shaper_, atlas_),
      cache_(layout_) {}

TextPainter::~TextPainter() {
    for (const PageTexture& page : pages_) device_.DestroyTexture(page.handle);
}

const TextLayoutResult& TextPainter::Layout(std::string_view text, const TextLayoutSettings& settings) {
    // Text laid out while a face was missing is laid out again once it has come.
    if (fonts_.TakeLateFaces()) {
        shaper_.Forget();
        cache_.Clear();
    }
    return cache_.Get(text, settings);
}

TextureHandle TextPainter::PageHandle(int page) {
    while (static_cast<int>(pages_.size()) <= page) {
        const AtlasPage& source = atlas_.Page(static_cast<int>(pages_.size()));
        pages_.push_back({device_.CreateTexture(source.width, source.height, source.pixels, PageOptions()), source.version});
    }
    return pages_[static_cast<size_t>(page)].handle;
}

void TextPainter::UploadChangedPages() {
    for (size_t i = 0; i < pages_.size(); ++i) {
        const AtlasPage& source = atlas_.Page(static_cast<int>(i));
        if (pages_[i].version == source.version) continue;
        device_.UpdateTexture(pages_[i].handle, 0, 0, source.width, source.height, source.pixels);
        pages_[i].version = source.version;
    }
}

std::vector<PageGlyphs> TextPainter::Glyphs(const TextLayoutResult& layout, Color color) {
    std::vector<PageGlyphs> pages;
    for (const GlyphQuad& quad : layout.quads) {
        TextureHandle page = PageHandle(quad.page);
        // Quads come in reading order, mostly from one page: the last group nearly always matches.
        auto group = std::find_if(pages.rbegin(), pages.rend(), [&](const PageGlyphs& g) { return g.page == page; });
        if (group == pages.rend()) {
            pages.push_back({page, {}});
            group = pages.rbegin();
        }
        group->quads.push_back({quad.min, quad.max, quad.uvMin, quad.uvMax, color});
    }
    return pages;
}

void TextPainter::DrawWorld(Renderer& renderer, const TextLayoutResult& layout, Color color, const Mat4& planeToWorld) {
    for (const PageGlyphs& page : Glyphs(layout, color)) renderer.DrawWorldGlyphs(page.page, page.quads, planeToWorld);
}

void TextPainter::DrawLabels(Renderer& renderer, const Runtime& runtime, const RenderCamera& camera) {
    Vec3 right = camera.rotation * Vec3{1.0f, 0.0f, 0.0f};
    Vec3 up = camera.rotation * Vec3{0.0f, 1.0f, 0.0f};
    for (const auto& object : runtime.objects()) {
        if (object->pendingDestroy || !object->activeInHierarchy()) continue;
        for (TextMesh* label : object->GetComponents<TextMesh>()) {
            if (!label->isActiveAndEnabled() || label->text.empty()) continue;
            TextLayoutSettings settings;
            settings.fontSize = static_cast<float>(std::max(label->fontSize, 1));
            settings.style = label->fontStyle;
            settings.wrap = false;
            // An empty rect puts the anchor point at the plane's origin.
            settings.horizontal = HorizontalOf(label->anchor);
            settings.vertical = VerticalOf(label->anchor);
            const TextLayoutResult& layout = Layout(label->text, settings);
            Vec3 scale = object->transform().lossyScale();
            // One line is characterSize tall at scale 1; a growing label only scales its quads,
            // and the field keeps their edges sharp.
            float unit = label->characterSize / fonts_.Metrics(settings.fontSize).lineHeight;
            Mat4 model = PlaneMatrix(right * (unit * scale.x), up * (-unit * scale.y), object->transform().position());
            DrawWorld(renderer, layout, label->color, model);
        }
    }
    UploadChangedPages();
}

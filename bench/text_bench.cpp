#include <benchmark/benchmark.h>

#include "platform/text/TextLayout.h"

#include <memory>

namespace {

// Labels of the kind the screens show, across the scripts the game ships.
const char* const kLabels[32] = {
    "Tap to start",
    "YOU ARE WIN!",
    "Game over",
    "Play again",
    "Advertising is loading. Try in a few seconds",
    "Liked the application?\nDon`t forget to rate it!",
    "Complete 5 rounds",
    "Move to the holes: 12/30",
    "<b>New skin</b>",
    "Beginner's reward",
    "Нажмите, чтобы начать",
    "Реклама загружается. Попробуйте через несколько секунд",
    "ВЫБРАН",
    "Outrun all the players in the next round!",
    "انقر للبدء",
    "لقد فزت!",
    "العب مرة أخرى",
    "الإعلان قيد التحميل. حاول بعد بضع ثوان",
    "أكمل 5 جولات",
    "اختر",
    "แตะเพื่อเริ่ม",
    "คุณชนะ!",
    "เล่นอีกครั้ง",
    "โฆษณากำลังโหลด ลองอีกครั้งในไม่กี่วินาที",
    "ผ่านครบ 5 รอบ",
    "รางวัลสำหรับผู้เริ่มต้น",
    "Chạm để bắt đầu",
    "Bạn đã thắng!",
    "Toca para empezar",
    "¡Has ganado!",
    "Tippen zum Starten",
    "Jogar novamente",
};

TextLayoutSettings LabelSettings() {
    TextLayoutSettings settings;
    settings.fontSize = 32.0f;
    settings.rectSize = {320.0f, 90.0f};
    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    return settings;
}

size_t LayoutAll(TextLayout& layout) {
    TextLayoutSettings settings = LabelSettings();
    size_t quads = 0;
    for (const char* label : kLabels) quads += layout.Layout(label, settings).quads.size();
    return quads;
}

// Fresh shaper and atlas each time: every label is shaped and every glyph drawn anew. With
// argument 1 the font library is fresh as well, as on the first frame of the game.
void BM_LayoutCold(benchmark::State& state) {
    auto fonts = std::make_unique<FontLibrary>();
    for (auto _ : state) {
        if (state.range(0) == 1) fonts = std::make_unique<FontLibrary>();
        TextShaper shaper(*fonts);
        GlyphAtlas atlas(*fonts);
        TextLayout layout(shaper, atlas);
        benchmark::DoNotOptimize(LayoutAll(layout));
    }
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_LayoutCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Shaped lines and glyphs cached: what relaying out the labels of a screen costs.
void BM_LayoutWarm(benchmark::State& state) {
    FontLibrary fonts;
    TextShaper shaper(fonts);
    GlyphAtlas atlas(fonts);
    TextLayout layout(shaper, atlas);
    LayoutAll(layout);
    for (auto _ : state) benchmark::DoNotOptimize(LayoutAll(layout));
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_LayoutWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

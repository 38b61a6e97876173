// The game in a browser: the page's address carries the options the desktop takes on its command
// line, the save lives in the page's IndexedDB, and the browser calls each frame. The game starts
// when the page says this tab plays and its save has been read back.
#include <nlohmann/json.hpp>

#include <random>

#include "autoplay/AutoPlayer.h"
#include "autoplay/ConsentAnswer.h"
#include "content/GameBackends.h"
#include "content/Scenes.h"
#include "platform/adnet/AdPlaceholder.h"
#include "platform/app/AppContext.h"
#include "platform/audio/SdlAudio.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/replay/ReplayFolder.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "platform/system/DesktopSystem.h"
#include "platform/web/BrowserHttpService.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserPage.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"
#include "race/ControllerLvl.h"
#include "race/Var.h"
#include "shell/Snackbox.h"
#include "texts/LocalizedTexts.h"
#include "texts/Localizator.h"
#include "texts/PrivacyPolicyApplyWindow.h"

#include <emscripten.h>

namespace {

// The fonts are subsets packed with the page.
constexpr const char* kFontFolder = "/fonts";

Backends BrowserBackends(const QueryString& query, std::uint32_t seed) {
    BuildSettings settings;
    settings.fontFolder = kFontFolder;
    std::filesystem::path dataDir = BrowserPage::SaveDir();
    // The packed faces are cut to the game's texts and complete ones arrive late: no language is ruled out.
    Backends backends = GameBackends(std::move(settings), dataDir, query.Text("lang"), query.Has("autoplay"), false, seed);
    backends.prefs = SqlitePreferenceStore::Open(dataDir, {PrefsJournal::Rollback, [] { BrowserPage::SaveSoon(); }});
    backends.audio = std::make_unique<SdlAudio>();
    backends.http = std::make_unique<BrowserHttpService>();
    // A page's WebAssembly carries no build id.
    backends.replays = std::make_unique<ReplayFolder>(dataDir / "replays", DROPRACE_VERSION, "");
    return backends;
}

GameObject* Active(const char* name) {
    for (const auto& object : Runtime::Current().objects()) {
        if (!object->pendingDestroy && object->name == name && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

// Where the controls the checks touch are, in canvas pixels, so that no check hard-codes a layout.
nlohmann::json ControlCentres() {
    nlohmann::json controls = nlohmann::json::object();
    for (const char* name : {"ButtonStart", "InputName", "ButtonPolicy"}) {
        GameObject* control = Active(name);
        RectTransform* rect = control != nullptr ? control->GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        Vec2 centre = rect->ScreenCenter();
        controls[name] = {centre.x, centre.y};
    }
    return controls;
}

// What the page's checks read: the frame and game time, the saved purse, rounds and name, the
// ball, whether a round is on, the control the keys would press, what stands between the player
// and the start menu, and the message bar's line.
std::string Probe() {
    nlohmann::json state;
    state["frame"] = Time::frameCount();
    state["time"] = Time::timeAsDouble();
    state["purse"] = Var::allMoney;
    state["countGame"] = Var::countGame;
    state["name"] = Prefs().GetString(Var::PLAYER_NAME, "");
    bool consent = FindObjectOfType<PrivacyPolicyApplyWindow>() != nullptr;
    bool ad = AdPlaceholder::Showing() != nullptr;
    state["consent"] = consent;
    state["ad"] = ad;
    state["menu"] = !consent && !ad && Active("ButtonStart") != nullptr;
    state["controls"] = ControlCentres();
    state["message"] = Snackbox::Instance ? Snackbox::Instance->Showing() : std::string();
    state["race"] = ControllerLvl::isGame;
    KeyNavigation* keys = KeyNavigation::TopMost();
    PointerTarget* focused = keys != nullptr && keys->focused() >= 0 ? keys->items[static_cast<size_t>(keys->focused())].get() : nullptr;
    state["focus"] = focused != nullptr ? focused->gameObject().name : "";
    if (GameObject* ball = FindWithTag("Player")) {
        Vec3 position = ball->transform().position();
        state["ball"] = {position.x, position.y, position.z};
    }
    return state.dump();
}

}  // namespace

// For the page's checks, what a player does on the way to the start menu: close an ad once it
// may be closed, accept the consent. Each is true when it did something.
extern "C" EMSCRIPTEN_KEEPALIVE int droprace_close_ad() {
    AdPlaceholder* ad = AdPlaceholder::Showing();
    EventSystem* events = Service<EventSystem>();
    return ad != nullptr && ad->closable() && events != nullptr && events->TapObject("AdClose") ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int droprace_accept_consent() {
    return AcceptConsentWhenAsked() ? 1 : 0;
}

// The page's own screen for a tab that does not play, in the language the game will speak.
std::string PageTexts(const QueryString& query) {
    Language language = Localizator::LanguageOf(DesktopSystem(query.Text("lang"), "").Language());
    const auto& texts = LocalizedTexts().at(language);
    nlohmann::json page = {{"elsewhere", texts.at("Tabs.Elsewhere")},
                           {"playHere", texts.at("Tabs.PlayHere")},
                           {"rightToLeft", language == Language::AR}};
    return page.dump();
}

// Called by the page once this tab plays and its save has been read back.
extern "C" EMSCRIPTEN_KEEPALIVE void droprace_start() {
    QueryString query = BrowserPage::Query();
    std::uint32_t seed = static_cast<std::uint32_t>(query.Number("seed").value_or(std::random_device{}()));
    auto app = std::make_unique<AppContext>(BrowserBackends(query, seed), seed);
    RegisterScenes(app->runtime().scenes());
    RegisterResources(app->runtime().resources());
    if (query.Has("autoplay")) {
        AutoPlayer::Spawn(static_cast<int>(query.Number("rounds").value_or(1)), *app->backends().system);
    }
    LoadScene(0);
    WindowRun run;
    PixelSize view = BrowserPage::ViewSize();
    run.window.width = view.width;
    run.window.height = view.height;
    RunInBrowser(std::move(app), std::move(run), Probe);
}

int main() {
    QueryString query = BrowserPage::Query();
    Log::SetDebugEnabled(query.Has("verbose"));
    BrowserPage::SetTexts(PageTexts(query));
    return 0;
}

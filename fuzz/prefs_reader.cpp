// The save reader on any file: it must return a store, never crash or throw, read every key the
// game reads, and lose nothing: a file it moves aside keeps its bytes, and unless it said it cannot
// save, a write is there when the file is opened again.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/runtime/Log.h"

namespace {

const char* const kIntKeys[] = {"allMoney", "countRate", "currentSkin", "countGame", "lockSkin1", "lockSkin10",
                                "giftNew", "sound", "music", "PrivacyPolicyApplyWindow.Appear",
                                "PrivacyPolicyApplyWindow.Cancel"};
const char* const kStringKeys[] = {"playerName", "PersonolizedAdsCheck.NonPersonKey"};

// Memory-backed where the machine has it: every write of the store is synced to disk.
std::filesystem::path Folder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("droprace-fuzz-prefs-" + std::to_string(getpid()));
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Heard {
    bool cannotSave = false;
    bool damaged = false;
};

void ReadEverything(PreferenceStore& store) {
    for (const char* key : kIntKeys) {
        store.GetInt(key, 0);
        store.HasKey(key);
    }
    for (const char* key : kStringKeys) store.GetString(key, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string original(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder / "prefs.sqlite3", std::ios::binary) << original;
    Heard heard;
    Log::SetSink([&heard](LogLevel level, std::string_view, std::string_view message) {
        if (level == LogLevel::Error) heard.cannotSave = true;
        if (message.find("is damaged") != std::string_view::npos) heard.damaged = true;
    });
    {
        std::unique_ptr<PreferenceStore> store = SqlitePreferenceStore::Open(folder, {}, std::chrono::milliseconds(0));
        ReadEverything(*store);
        store->SetInt("allMoney", 4321);
        store->SetString("playerName", "Fuzz");
        if (store->GetInt("allMoney", 0) != 4321 || store->GetString("playerName", "") != "Fuzz") std::abort();
    }
    if (heard.damaged) {
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos &&
                ReadBytes(entry.path()) == original) {
                kept = true;
            }
        }
        if (!kept) std::abort();
    }
    std::unique_ptr<PreferenceStore> again = SqlitePreferenceStore::Open(folder, {}, std::chrono::milliseconds(0));
    ReadEverything(*again);
    if (!heard.cannotSave && again->GetInt("allMoney", 0) != 4321) std::abort();
    again.reset();
    Log::SetSink({});
    return 0;
}

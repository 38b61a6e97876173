#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

// A store that lives and dies with the process: a replay's saved values, played without touching
// the player's save.
class MemoryPreferenceStore : public PreferenceStore {
public:
    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

#pragma once

#include <string>
#include <string_view>

// The player's persistent key-value store of integers and strings. A read names the value returned
// when the key is absent or holds nothing that reads as the type; writes never fail toward the
// caller.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;
};

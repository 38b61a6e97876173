#pragma once

#include <map>
#include <string>

// What a network A load asks for: key-value extras the network reads, such as "npa".
struct AdRequest {
    std::map<std::string, std::string> extras;

    AdRequest& AddExtra(std::string key, std::string value) {
        extras[std::move(key)] = std::move(value);
        return *this;
    }
    // The value of an extra; empty when absent.
    std::string Extra(const std::string& key) const {
        auto found = extras.find(key);
        return found == extras.end() ? std::string{} : found->second;
    }
};

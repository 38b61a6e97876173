#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// One row's type and value as the file holds them. Another tool may have stored a value of another
// kind than its type names (text '1234' for an int, a real, a blob); reads take what they can.
struct PrefsValue {
    struct Blob {
        std::string bytes;
        bool operator==(const Blob&) const = default;
    };

    std::string type;
    std::variant<std::int64_t, double, std::string, Blob> value;

    static PrefsValue Int(int value) { return {"int", std::int64_t{value}}; }
    static PrefsValue String(std::string_view value) { return {"string", std::string(value)}; }

    // The whole number the value stands for, when it fits an int: an integer, a real without a
    // fraction, or text (or blob bytes) that spell a decimal integer.
    std::optional<int> AsInt() const;
    // Text and blob bytes as they are, numbers in decimal.
    std::string AsString() const;
    // The row is what this store writes for the type: an int stored as an integer, a string as text.
    bool IsPlain(std::string_view wantedType) const;
    // For the log: "text '1234'", "a real 2.5", "a blob of 4 bytes".
    std::string Describe() const;

    bool operator==(const PrefsValue&) const = default;
};

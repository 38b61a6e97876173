#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The options of a page's address, "?lang=ar&seed=3": where the desktop has its command line.
class QueryString {
public:
    // Names and values percent-decoded, "+" read as a space; a name given twice keeps its last value.
    static QueryString Parse(std::string_view query);

    std::optional<std::string> Text(const std::string& name) const;
    // Nothing, with one warning, for a value that is not a whole number in range.
    std::optional<long long> Number(const std::string& name) const;
    bool Has(const std::string& name) const { return values_.count(name) != 0; }

private:
    std::map<std::string, std::string> values_;
};

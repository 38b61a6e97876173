#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A file of one record a line that only grows at its end. A line cut short (a full disk, a killed
// process) is never joined to the next one: the next record starts on a fresh line, so readers skip
// the torn line alone. Past maxBytes the file becomes "<name>.1", replacing the older copy, and a
// new one is started.
class JsonLinesFile {
public:
    static constexpr std::int64_t kMaxBytes = 1024 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::int64_t maxBytes = kMaxBytes);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // Appends record (which holds no newline) as a line; false when not all of it reached the file,
    // with the reason in error().
    bool Append(std::string_view record);
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return file_; }

private:
    bool Open();
    void Rotate();
    // Writes all of text, or as much as the file takes.
    bool WriteAll(std::string_view text);

    std::filesystem::path file_;
    std::int64_t maxBytes_;
    int fd_ = -1;
    std::int64_t size_ = 0;
    bool atLineStart_ = true;
    std::string error_;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Unsigned numbers as LEB128 variable-length integers, signed ones zigzagged first, strings with
// their length in front.
class ByteWriter {
public:
    void Unsigned(std::uint64_t value);
    void Signed(std::int64_t value);
    void String(const std::string& text);
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Fixed32(std::uint32_t value);
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads what ByteWriter wrote; every read past the end or out of range fails the whole reader.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint64_t Unsigned();
    std::int64_t Signed();
    // A count of items of at least `itemBytes` bytes each that the rest of the data could hold.
    std::size_t Count(std::size_t itemBytes = 1);
    std::string String();
    std::uint8_t Byte();
    std::uint32_t Fixed32();
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == size_; }
    std::size_t remaining() const { return size_ - at_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

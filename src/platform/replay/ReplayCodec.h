#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/replay/Replay.h"

// The file: "DRREPLAY", the format version and the body's length (4 bytes each, little endian),
// the body, and the body's CRC-32. The body holds the fields of Replay in order, numbers as
// variable-length integers, the frame lengths as runs and the sticks as nibble deltas.
namespace replay_codec {

constexpr std::uint32_t kFormatVersion = 1;

std::vector<std::uint8_t> Encode(const Replay& replay);

// Why a file cannot be played, in words for the player.
struct DecodeError {
    std::string message;
};

// Checks the length, the version and the checksum before it reads a field.
std::variant<Replay, DecodeError> Decode(const std::vector<std::uint8_t>& bytes);

}  // namespace replay_codec

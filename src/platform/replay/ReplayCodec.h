#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/replay/ByteStream.h"
#include "platform/replay/Replay.h"

// The file: "DRREPLAY", the format version and the body's length (4 bytes each, little endian),
// the body, and the body's CRC-32. The body holds the fields of Replay in order, numbers as
// variable-length integers, the frame lengths as runs and the sticks as nibble deltas.
namespace replay_codec {

constexpr std::uint32_t kFormatVersion = 1;

// The frames of a round encoded as they come, so that the file of the round so far costs a copy,
// not a walk over every frame: a crash report needs one after every frame.
class FrameStream {
public:
    void AddFrame(std::int64_t ticks);
    void AddFrameCheck(std::uint8_t check) { frameChecks_.push_back(check); }
    void AddStick(StickSample stick);
    void AddSecondCheck(std::uint32_t check);
    // The frame lengths, sticks and checks as the file holds them.
    void WriteTo(ByteWriter& out) const;

private:
    ByteWriter tickRuns_;
    std::uint64_t closedRuns_ = 0;
    std::int64_t runTicks_ = 0;
    std::int64_t closedRunTicks_ = 0;
    std::uint64_t runLength_ = 0;
    ByteWriter sticks_;
    std::uint64_t stickCount_ = 0;
    StickSample lastStick_;
    std::uint64_t repeats_ = 0;
    std::vector<std::uint8_t> frameChecks_;
    std::vector<std::uint32_t> secondChecks_;
};

std::vector<std::uint8_t> Encode(const Replay& replay);
// The file of `replay` whose frames are `frames` (its own frame fields are not read), into `file`.
void Encode(const Replay& replay, const FrameStream& frames, std::vector<std::uint8_t>& file);

// Why a file cannot be played, in words for the player.
struct DecodeError {
    std::string message;
};

// Checks the length, the version and the checksum before it reads a field.
std::variant<Replay, DecodeError> Decode(const std::vector<std::uint8_t>& bytes);

}  // namespace replay_codec

// The replay reader on any file: it must say why it refuses one, never crash or throw, and what it
// accepts must read back the same once written again.
#include <cstdint>
#include <cstdlib>
#include <variant>
#include <vector>

#include "platform/replay/ReplayCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    auto decoded = replay_codec::Decode(bytes);
    const Replay* replay = std::get_if<Replay>(&decoded);
    if (replay == nullptr) {
        if (std::get<replay_codec::DecodeError>(decoded).message.empty()) std::abort();
        return 0;
    }
    auto again = replay_codec::Decode(replay_codec::Encode(*replay));
    const Replay* reread = std::get_if<Replay>(&again);
    if (reread == nullptr || !(*reread == *replay)) std::abort();
    return 0;
}

#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of zip and PNG. Computes without allocating, so a signal handler may call it.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

#pragma once

#include <cstddef>

// The dynamic loader reads each library's relocation table once, while loading it, and never
// again; yet its pages stay mapped and count as the game's memory. The GL driver's code
// generator brings about 9 MB of them. Giving those pages back is safe: they are never written,
// so any later read finds the same bytes in the file.
class RelocationTables {
public:
    // The bytes given back from every library loaded so far.
    static std::size_t Release();
};

#include "platform/system/RelocationTables.h"

// A page's WebAssembly is linked whole: there is no loader and no table.
std::size_t RelocationTables::Release() { return 0; }

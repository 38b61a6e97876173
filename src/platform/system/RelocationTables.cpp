#include "platform/system/RelocationTables.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Where the table lies in memory, or 0 when the library has none.
ElfW(Addr) TableAddress(const dl_phdr_info& library, ElfW(Xword)& size) {
    const ElfW(Dyn)* dynamic = nullptr;
    for (int i = 0; i < library.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library.dlpi_phdr[i];
        if (segment.p_type == PT_DYNAMIC) dynamic = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + segment.p_vaddr);
    }
    if (dynamic == nullptr) return 0;
    ElfW(Addr) table = 0;
    size = 0;
    for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_RELA) table = entry->d_un.d_ptr;
        if (entry->d_tag == DT_RELASZ) size = entry->d_un.d_val;
        // Code patched in place: its segment's pages are the library's own now.
        if (entry->d_tag == DT_TEXTREL) return 0;
    }
    if (table == 0 || size == 0) return 0;
    // The loader turns the entry into an address where the dynamic section is writable.
    return table < library.dlpi_addr ? table + library.dlpi_addr : table;
}

// Only a segment that was never writable holds nothing but the file's bytes.
bool InReadOnlySegment(const dl_phdr_info& library, ElfW(Addr) begin, ElfW(Addr) end) {
    for (int i = 0; i < library.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library.dlpi_phdr[i];
        ElfW(Addr) start = library.dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && begin >= start && end <= start + segment.p_memsz) return (segment.p_flags & PF_W) == 0;
    }
    return false;
}

int ReleaseTable(dl_phdr_info* library, std::size_t, void* released) {
    ElfW(Xword) size = 0;
    ElfW(Addr) table = TableAddress(*library, size);
    if (table == 0 || !InReadOnlySegment(*library, table, table + size)) return 0;
    // Whole pages inside the table: the pages it shares with its neighbours stay.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::uintptr_t begin = (table + page - 1) & ~(page - 1);
    std::uintptr_t end = (table + size) & ~(page - 1);
    if (end > begin && madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) {
        *static_cast<std::size_t*>(released) += end - begin;
    }
    return 0;
}

}  // namespace

std::size_t RelocationTables::Release() {
    std::size_t released = 0;
    dl_iterate_phdr(ReleaseTable, &released);
    return released;
}

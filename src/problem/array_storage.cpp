#include "problem/array_storage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace corvane::array_memory {
namespace {

// Arrays from this size on are mapped (not in the WebAssembly build, whose
// memory is one growing heap: its mmap is the heap's allocation in disguise
// and cannot give back part of a mapping). They start on a huge-page boundary,
// so that every whole huge page of them can be one; the part after the last
// whole one takes small pages (no memory beyond the array is held).
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t pageSize() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t roundedUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

void* mapZeroed(std::size_t bytes) {
    const std::size_t length = roundedUp(bytes, pageSize());
    // Map one huge page more and give back what lies before the first
    // boundary and after the array.
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundedUp(start, kHugePage);
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::size_t after = start + length + kHugePage - (aligned + length);
    if (after > 0) ::munmap(reinterpret_cast<void*>(aligned + length), after);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // only advice: refused, small pages serve
#endif
    return reinterpret_cast<void*>(aligned);
}

bool isMapped(std::size_t bytes) {
#ifdef __EMSCRIPTEN__
    (void)bytes;
    return false;
#else
    return bytes >= kMappedFrom;
#endif
}

}  // namespace

void* allocateZeroed(std::size_t bytes) {
    if (isMapped(bytes)) return mapZeroed(bytes);
    void* memory = std::calloc(bytes, 1);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void release(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr) return;
    if (isMapped(bytes)) ::munmap(memory, roundedUp(bytes, pageSize()));
    else std::free(memory);
}

}  // namespace corvane::array_memory

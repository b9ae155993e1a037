// A byte block one byte longer than an int32 count can hold, for the
// writers' size checks: reserved address space that reads as zeros, so it
// costs neither memory nor disk unless a faulty writer reads it through.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <sys/mman.h>

namespace tessellon_test {

inline std::span<const uint8_t> OversizedBlock()
{
    static const std::size_t size = std::size_t(std::numeric_limits<int32_t>::max()) + 1;
    static void* const block
        = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED) {
        ADD_FAILURE() << "could not reserve the oversized block";
        return {};
    }
    return { static_cast<const uint8_t*>(block), size };
}

} // namespace tessellon_test

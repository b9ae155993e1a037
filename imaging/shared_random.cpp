// The program's one pseudo-random sequence (main thread only).
#include "imaging/shared_random.h"

namespace {

uint32_t g_randomState = 1;

} // namespace

void SeedSharedRandom(uint32_t seed)
{
    g_randomState = seed;
}

int DrawSharedRandom()
{
    g_randomState = g_randomState * 214013u + 2531011u;
    return int((g_randomState >> 16) & 0x7FFF);
}

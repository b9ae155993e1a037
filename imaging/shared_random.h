// The program's one pseudo-random sequence, drawn by the noisy decoration
// tiles: x = x * 214013 + 2531011 (mod 2^32), each draw giving
// (x >> 16) & 0x7FFF. The state is 1 when the program starts; tiles that
// must look the same on every call seed it first.
#pragma once

#include <cstdint>

void SeedSharedRandom(uint32_t seed);
// The next value, 0 to 32767.
int DrawSharedRandom();

#pragma once
// The shared random generator: one 64-bit state, two linear congruential outputs.

#include <cstdint>

void SeedRandom(uint32_t seed);
int Rand15();
int Rand31();
// A number in 0 .. n-1 (0 when n is not positive).
int RandomBelow(int n);
// Seeds from the current time and makes 317 random swaps among the first n entries.
void ShuffleDeck(int* deck, int n);

// The raw state, for tests and for games that must put it back.
uint64_t RandomState();
void SetRandomState(uint64_t state);

#pragma once
// The platform's random generator: uniform integers 0..n-1, seeded from the clock.

#include <functional>

void Randomize();            // seed from the clock
int Random(int n);           // uniform in 0..n-1; 0 when n <= 0
void RandSeed(unsigned long seed);
// Tests replace the generator; an empty function restores the built-in one.
void SetRandomSource(std::function<int(int)> source);

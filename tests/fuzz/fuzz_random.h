// The fuzzer's one source of randomness. Everything a run does follows
// from its seed, so that a seed replays the same run.
#ifndef BRXTREE_FUZZ_RANDOM_H
#define BRXTREE_FUZZ_RANDOM_H

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>

class FuzzRandom {
public:
    explicit FuzzRandom(uint64_t seed) : state(seed) {}

    // splitmix64: every seed, 0 included, gives a full-quality stream.
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 .. n-1; 0 for n 0.
    uint32_t below(uint32_t n) { return n ? (uint32_t)(next() % n) : 0; }

    // low .. high, both included.
    int between(int low, int high) { return low + (int)below((uint32_t)(high - low + 1)); }

    bool percent(int chance) { return below(100) < (uint32_t)chance; }

    template <typename T, size_t N>
    const T &pick(const T (&items)[N])
    {
        return items[below((uint32_t)N)];
    }

    template <typename T>
    T oneOf(std::initializer_list<T> items)
    {
        return items.begin()[below((uint32_t)items.size())];
    }

private:
    uint64_t state;
};

#endif

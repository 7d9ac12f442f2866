#pragma once
// The run-time library's random generator, kept apart from the C library's ::rand and RAND_MAX
// (whose range on Linux is 0..2^31-1). Draws are 0..32767 and the sequence is the same in every
// run: state = state * 214013 + 2531011 (mod 2^32), result = (state >> 16) & 0x7FFF, one state
// per thread, starting at 1.

namespace crt {

// The largest draw; named apart from the C library's RAND_MAX macro, which is 2^31-1 here.
constexpr int kRandMax = 0x7FFF;

int rand();

}  // namespace crt

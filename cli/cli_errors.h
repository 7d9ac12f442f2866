#pragma once
// How a command fails. Each kind has its exit status: a usage error (a bad option, an unknown
// extension) exits 1, bad input (a file that cannot be read or is not what it claims) exits 2. The
// message of bad input names the file and says what is wrong, on one line.

#include <stdexcept>
#include <string>

#include "patterns/pattern_error.h"

constexpr int kExitSuccess = 0;
constexpr int kExitUsage = 1;
constexpr int kExitBadInput = 2;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct InputError : std::runtime_error {
  InputError(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
};

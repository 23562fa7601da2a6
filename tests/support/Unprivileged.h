#pragma once

#include <functional>

namespace halvard::test {

// Runs the check as an ordinary user and returns what it returns (0 for success). Tests of
// folders that cannot be written need this: the superuser may write anywhere, so as root the
// check runs in a child process that has dropped to "nobody"; a check that cannot run that way
// returns 20, one that dies returns 21.
int RunUnprivileged(const std::function<int()>& check);

}  // namespace halvard::test

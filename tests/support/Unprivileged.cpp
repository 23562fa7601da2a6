/*
 * Runs the check directly for an ordinary user, or as root in a forked child that drops its ids,
 * and passes the exit status back.
 */
#include "Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace halvard::test {

int RunUnprivileged(const std::function<int()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child < 0) return 20;
  if (child == 0) {
    // The group is changed before the user, because once the user id is dropped the process can no
    // longer change its group.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(20);
    ::_exit(check());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 21;
  return WEXITSTATUS(status);
}

}  // namespace halvard::test

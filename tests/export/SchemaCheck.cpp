/*
 * Checks JSON texts by running a validator as a child process. SchemaFaults writes each text to a
 * temporary folder as export-<index>.json and hands the paths to RunProgram, which spawns the
 * program without a shell and reads back its redirected output. A zero exit status means every
 * text conforms.
 */
#include "SchemaCheck.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "TestRecord.h"

extern char** environ;

namespace halvard::test {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

CommandResult RunProgram(const std::vector<std::string>& argv) {
  TempFolder folder;
  const std::string out = (folder.path() / "out").string();
  const std::string err = (folder.path() / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  CommandResult result;
  pid_t pid = 0;
  // args[0] must be a path, since posix_spawn does not search PATH; if spawning fails, status
  // stays -1 and both outputs come back empty.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal reports as 128 plus the signal number.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

std::string SchemaFaults(const std::vector<std::string>& jsonTexts) {
  TempFolder folder;
  std::vector<std::string> argv = {HALVARD_PYTHON3, HALVARD_VALIDATE_JSON, HALVARD_JSON_SCHEMA};
  for (std::size_t i = 0; i < jsonTexts.size(); ++i) {
    const auto path = folder.path() / ("export-" + std::to_string(i) + ".json");
    std::ofstream(path, std::ios::binary) << jsonTexts[i];
    argv.push_back(path.string());
  }
  const CommandResult run = RunProgram(argv);
  // Any nonzero status, including -1 from a failed spawn, yields a non-empty report.
  if (run.status == 0) return {};
  return "status " + std::to_string(run.status) + ": " + run.out + run.err;
}

}  // namespace halvard::test

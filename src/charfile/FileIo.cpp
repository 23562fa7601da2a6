#include "FileIo.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "store/Text.h"

namespace halvard::charfile {

namespace fs = std::filesystem;

namespace {

std::string SystemError(int error) {
  return std::strerror(error);
}

// Closes the descriptor at the end of the scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and answers the errno of a failed close, or 0.
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes the bytes over the file itself, for a file that may be written in a folder that takes
// no new file. Nothing when the file cannot be opened for writing. The new bytes go over the old
// ones before the file is cut to their length, so the disk has the room for the most of them;
// still a failure or a power cut midway leaves the file part old, part new.
std::optional<store::Result<std::string>> WriteInPlace(const fs::path& target,
                                                       std::string_view bytes) {
  using Answer = store::Result<std::string>;
  Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return std::nullopt;
  const auto fail = [](const std::string& why) {
    return Answer::Fail(std::string(kWrittenInPlace) + ", and writing failed: " + why +
                        "; the file may now be incomplete");
  };
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t put = ::pwrite(file.get(), bytes.data() + written, bytes.size() - written,
                                 static_cast<off_t>(written));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return fail(SystemError(errno));
    written += static_cast<std::size_t>(put);
  }
  if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
    return fail(SystemError(errno));
  }
  if (::fsync(file.get()) != 0) return fail(SystemError(errno));
  if (const int closeError = file.Close(); closeError != 0) return fail(SystemError(closeError));
  return Answer::Ok(target.string());
}

}  // namespace

bool FormerFileKept(std::string_view failure) {
  return failure.find(kWrittenInPlace) == std::string_view::npos;
}

store::Result<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  using Answer = store::Result<std::string>;
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) return Answer::Fail(SystemError(errno));
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Answer::Fail(SystemError(errno));
  if (!S_ISREG(info.st_mode)) return Answer::Fail("it is not a file");
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    return Answer::Fail("it is larger than " + std::to_string(maxBytes / (1024 * 1024)) +
                        " MB, far more than any character file");
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Answer::Fail(SystemError(errno));
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    // The file may have grown since it was measured.
    if (content.size() > maxBytes) {
      return Answer::Fail("it is larger than " + std::to_string(maxBytes / (1024 * 1024)) +
                          " MB, far more than any character file");
    }
  }
  return Answer::Ok(std::move(content));
}

store::Result<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  using Answer = store::Result<std::string>;
  fs::path target = path;
  std::error_code error;
  if (fs::is_symlink(target, error)) {
    const fs::path resolved = fs::weakly_canonical(target, error);
    if (error) return Answer::Fail(error.message());
    target = resolved;
  }
  if (target.filename().empty()) return Answer::Fail("it names a folder, not a file");
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  struct stat former {};
  const bool replacing = ::stat(target.c_str(), &former) == 0;
  if (replacing && S_ISDIR(former.st_mode)) return Answer::Fail("it is a folder");

  // The temporary name is the target's, cut so that with its dot and its six random letters
  // it stays within the longest name the folder takes.
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t nameMax = longest > 8 ? static_cast<std::size_t>(longest) : 255;
  std::string temporary =
      (folder / ("." + store::FirstBytes(target.filename().string(), nameMax - 8) + ".XXXXXX"))
          .string();
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) {
    const int refused = errno;
    if (replacing && S_ISREG(former.st_mode) && (refused == EACCES || refused == EPERM)) {
      if (auto inPlace = WriteInPlace(target, bytes)) return std::move(*inPlace);
    }
    return Answer::Fail("the folder \"" + folder.string() +
                        "\" cannot be written to: " + SystemError(refused));
  }
  const auto fail = [&](const std::string& why) {
    ::unlink(temporary.c_str());
    return Answer::Fail(why);
  };

  if (::fchmod(file.get(), replacing ? (former.st_mode & 07777) : NewFileMode()) != 0) {
    return fail(SystemError(errno));
  }
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return fail("writing failed: " + SystemError(errno));
    written += static_cast<std::size_t>(put);
  }
  if (::fsync(file.get()) != 0) return fail("writing failed: " + SystemError(errno));
  if (const int closeError = file.Close(); closeError != 0) {
    return fail("writing failed: " + SystemError(closeError));
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    return fail("the new file could not take its place: " + SystemError(errno));
  }
  return Answer::Ok(target.string());
}

}  // namespace halvard::charfile

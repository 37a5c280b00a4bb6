/*
 * Reads, writes, lists, copies and deletes files through POSIX calls and std::filesystem. The two
 * write methods go through AtomicWrite, which fills a temporary file beside the target, flushes it
 * and renames it over the target, so a reader finds either the old content or the new; Copy
 * instead has copy_file write straight to its target. Both reads use ReadWhole, and both listings
 * use List, which filters names with MatchesPattern. Fail and FailErrno turn a failure into an
 * IOException with the path and the reason, while the two existence checks answer false.
 */
#include "platform/storage/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/storage/IOException.hpp"

namespace fs = std::filesystem;

namespace Engine {
namespace {

std::string Quote(const fs::path& path) { return "\"" + path.string() + "\""; }

[[noreturn]] void Fail(std::string_view what, const fs::path& path, std::string_view reason) {
  throw IOException(std::string(what) + " " + Quote(path) + ": " + std::string(reason));
}

[[noreturn]] void FailErrno(std::string_view what, const fs::path& path, int error) {
  Fail(what, path, std::strerror(error));
}

// Sole owner of a descriptor; a negative number means nothing is open. Copying is deleted because
// two owners would close the same number twice, and the second close could hit a file opened
// since.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  int Close() {
    int result = 0;
    if (fd_ >= 0) result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

template <class Buffer>
Buffer ReadWhole(const fs::path& path) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) FailErrno("Could not open", path, errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) FailErrno("Could not read", path, errno);
  if (S_ISDIR(info.st_mode)) Fail("Could not read", path, "it is a folder");
  Buffer buffer;
  // The reported size only saves reallocations. The loop runs until read returns 0, so a file that
  // grows meanwhile, or reports size 0 as many in /proc do, is still read to its end.
  if (info.st_size > 0) buffer.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[65536];
  while (true) {
    const ssize_t count = ::read(file.Get(), chunk, sizeof(chunk));
    if (count < 0) {
      if (errno == EINTR) continue;
      FailErrno("Could not read", path, errno);
    }
    if (count == 0) break;
    buffer.insert(buffer.end(), chunk, chunk + count);
  }
  return buffer;
}

void WriteAll(int fd, const std::uint8_t* data, std::size_t size, const fs::path& tempPath) {
  while (size > 0) {
    // write may take fewer bytes than asked: of 100 bytes with 60 taken, data moves on by 60 and
    // 40 remain for the next round. EINTR means nothing was written, so the same range is tried
    // again.
    const ssize_t count = ::write(fd, data, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      FailErrno("Could not write", tempPath, errno);
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
}

// The process id keeps processes apart, and the atomic counter keeps calls and threads within one
// apart. For save/a.txt in process 120 the first name is save/.a.txt.tmp-120-0. It stays in the
// target's folder because rename cannot cross file systems.
fs::path TempPathFor(const fs::path& target) {
  static std::atomic<std::uint64_t> counter{0};
  const std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                           "-" + std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

void SyncFolder(const fs::path& folder) {
  FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());  // durability of the rename; best effort
}

void AtomicWrite(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  if (path.empty() || !path.has_filename()) Fail("Could not write", path, "not a file path");
  const fs::path folder = path.parent_path();
  std::error_code error;
  if (!folder.empty() && !fs::is_directory(folder, error)) {
    Fail("Could not write", path, "the folder does not exist");
  }
  if (fs::is_directory(path, error)) Fail("Could not write", path, "it is a folder");

  const fs::path temp = TempPathFor(path);
  // O_EXCL makes the open fail if the name is taken, so an existing file is not overwritten. The
  // umask narrows the 0666.
  FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.Get() < 0) FailErrno("Could not write", path, errno);
  try {
    WriteAll(file.Get(), data, size, temp);
    // The data must be flushed before the rename, or a crash could leave the target's name on an
    // incomplete file. Closing also comes first, since close can report a late write error while
    // the old target is still in place.
    if (::fsync(file.Get()) != 0) FailErrno("Could not flush", temp, errno);
    if (file.Close() != 0) FailErrno("Could not close", temp, errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) FailErrno("Could not replace", path, errno);
  } catch (...) {
    // Does nothing if Close has already run. Since rename is the last step in the block that can
    // fail, the target still has its old content here.
    file.Close();
    ::unlink(temp.c_str());
    throw;
  }
  SyncFolder(folder);
}

std::vector<fs::path> List(const fs::path& folder, std::string_view pattern, bool directories) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) Fail("Could not list", folder, "the folder does not exist");
  std::vector<fs::path> result;
  fs::directory_iterator it(folder, error);
  if (error) Fail("Could not list", folder, error.message());
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) Fail("Could not list", folder, error.message());
    std::error_code typeError;
    const bool isDirectory = it->is_directory(typeError);
    const bool isFile = it->is_regular_file(typeError);
    if (directories ? !isDirectory : !isFile) continue;
    if (Files::MatchesPattern(it->path().filename().string(), pattern)) result.push_back(it->path());
  }
  // A failed increment makes the iterator equal to end, so the loop stops as if the listing were
  // complete; this check tells the two apart.
  if (error) Fail("Could not list", folder, error.message());
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace

bool Files::Exists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool Files::DirectoryExists(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::uintmax_t Files::Size(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) Fail("Could not get the size of", path, error.message());
  return size;
}

std::string Files::ReadAllText(const fs::path& path) {
  std::string text = ReadWhole<std::string>(path);
  // Drops a leading UTF-8 byte order mark so that callers do not get it as text. WriteAllText does
  // not put it back.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

std::vector<std::uint8_t> Files::ReadAllBytes(const fs::path& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}

void Files::WriteAllText(const fs::path& path, std::string_view text) {
  AtomicWrite(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
  AtomicWrite(path, bytes.data(), bytes.size());
}

void Files::Delete(const fs::path& path) {
  std::error_code error;
  // Looks at the link itself, so a link to a folder is removed as a link and the folder stays. A
  // missing path is no error.
  const auto status = fs::symlink_status(path, error);
  if (error || status.type() == fs::file_type::not_found) return;
  if (status.type() == fs::file_type::directory) Fail("Could not delete", path, "it is a folder");
  if (!fs::remove(path, error) && error) Fail("Could not delete", path, error.message());
}

std::vector<fs::path> Files::ListFiles(const fs::path& folder, std::string_view pattern) {
  return List(folder, pattern, false);
}

std::vector<fs::path> Files::ListDirectories(const fs::path& folder, std::string_view pattern) {
  return List(folder, pattern, true);
}

void Files::CreateDirectory(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    Fail("Could not create the folder", folder, error ? error.message() : "a file is in the way");
  }
}

void Files::DeleteDirectory(const fs::path& folder) {
  std::error_code error;
  // The type of the link itself is read here, so a link to a folder is refused and remove_all is
  // not started on it.
  const auto status = fs::symlink_status(folder, error);
  if (error || status.type() == fs::file_type::not_found) return;
  if (status.type() != fs::file_type::directory) Fail("Could not delete the folder", folder, "not a folder");
  fs::remove_all(folder, error);
  if (error) Fail("Could not delete the folder", folder, error.message());
}

void Files::Copy(const fs::path& source, const fs::path& target, bool overwrite) {
  std::error_code error;
  if (!fs::is_regular_file(source, error)) {
    Fail("Could not copy", source, "the file does not exist");
  }
  if (!overwrite && fs::exists(target, error)) {
    throw IOException("Could not copy " + Quote(source) + " to " + Quote(target) +
                      ": the target exists");
  }
  const fs::path folder = target.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, error)) {
    Fail("Could not copy to", target, "the folder does not exist");
  }
  const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  fs::copy_file(source, target, options, error);
  if (error) {
    throw IOException("Could not copy " + Quote(source) + " to " + Quote(target) + ": " +
                      error.message());
  }
}

// Merges into an existing target and calls itself for subfolders; entries that are neither folders
// nor regular files are skipped. The first failure throws and leaves what was copied so far.
// Without overwrite, a file already in the target is such a failure.
void Files::CopyDirectory(const fs::path& source, const fs::path& target, bool overwrite) {
  std::error_code error;
  if (!fs::is_directory(source, error)) Fail("Could not copy the folder", source, "not a folder");
  CreateDirectory(target);
  fs::directory_iterator it(source, error);
  if (error) Fail("Could not copy the folder", source, error.message());
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) Fail("Could not copy the folder", source, error.message());
    const fs::path destination = target / it->path().filename();
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      CopyDirectory(it->path(), destination, overwrite);
    } else if (it->is_regular_file(typeError)) {
      Copy(it->path(), destination, overwrite);
    }
  }
  if (error) Fail("Could not copy the folder", source, error.message());
}

// The pattern has to cover the whole name, byte by byte, so case counts. An empty pattern matches
// only an empty name.
bool Files::MatchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative glob with backtracking to the last '*'.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starP = std::string_view::npos;
  std::size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // Lets the last '*' take one more character and retries what follows it. For a.tar.gz
      // against *.gz, the '.' at 1 matches but 't' is not 'g', so the scan resumes at 2; from the
      // '.' at 5 the rest fits and p reaches 4, the pattern's length.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace Engine

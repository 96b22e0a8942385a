// Reading whole files and replacing files through a temporary file in the same folder.
#include "base/FileIO.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrln {

namespace {

[[noreturn]] void ThrowFileError(const std::string& what, const std::filesystem::path& name, int error) {
    throw EFileError(what + " " + name.string() + ": " + std::strerror(error));
}

// Closes the descriptor when the scope ends, also by an exception.
class TFileDescriptor {
  public:
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    ~TFileDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    int Get() const { return FFd; }
    // Closes now and reports the error of close, which may be the first sign of a failed write.
    int Close() {
        const int result = ::close(FFd);
        FFd = -1;
        return result;
    }

  private:
    int FFd;
};

std::string TemporaryNameSuffix() {
    static std::atomic<uint32_t> counter{0};
    static thread_local std::mt19937 random(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<uint32_t>(::getpid()));
    return std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(random() % 1000000);
}

} // namespace

bool FileExists(const std::filesystem::path& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec);
}

std::string ReadFileBytes(const std::filesystem::path& name, uint64_t maxSize) {
    // O_NONBLOCK keeps a FIFO or device from blocking the open; only regular files are read.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) throw EFileError("file not found: " + name.string());
        ThrowFileError("cannot open", name, errno);
    }
    TFileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowFileError("cannot read", name, errno);
    if (!S_ISREG(info.st_mode)) throw EFileError("not a regular file: " + name.string());
    const auto tooLarge = [&] {
        return EFileError("file too large: " + name.string() + " (more than " + std::to_string(maxSize) +
                          " bytes)");
    };
    if (static_cast<uint64_t>(info.st_size) > maxSize) throw tooLarge();

    // The size is only a hint: the file may grow while it is read, so the cap is checked again.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowFileError("cannot read", name, errno);
        }
        if (got == 0) break;
        if (bytes.size() + static_cast<uint64_t>(got) > maxSize) throw tooLarge();
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

void WriteFileReplacing(const std::filesystem::path& name, std::string_view bytes) {
    if (name.filename().empty()) throw EFileError("not a file name: " + name.string());
    const std::filesystem::path folder = name.parent_path();

    // A hidden name beside the target; O_EXCL makes sure it is ours alone.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string leaf = ".";
        leaf += name.filename().string();
        leaf += '.';
        leaf += TemporaryNameSuffix();
        leaf += ".tmp";
        temp = folder / leaf;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) ThrowFileError("cannot create", temp, errno);
    }
    if (fd < 0) ThrowFileError("cannot create", temp, EEXIST);

    TFileDescriptor file(fd);
    const auto fail = [&](const char* what, int error) {
        ::unlink(temp.c_str());
        ThrowFileError(what, name, error);
    };

    struct stat existing {};
    if (::stat(name.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777); // best effort: the new file is complete either way

    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", errno);
        }
        done += static_cast<size_t>(put);
    }
    if (::fsync(fd) != 0) fail("cannot write", errno);
    if (file.Close() != 0) fail("cannot write", errno);
    if (::rename(temp.c_str(), name.c_str()) != 0) fail("cannot replace", errno);
}

} // namespace vrln

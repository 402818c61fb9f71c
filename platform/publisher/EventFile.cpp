/*
 * Appends lines to one file through a raw descriptor, with no buffer of its own. Errors come back
 * as text, and an empty string means success.
 */
#include "platform/publisher/EventFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string EventFile::Open(const std::filesystem::path& path) {
    Close();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot open " + path.string() + ": " + std::strerror(errno);
    // A file left by an older build may be readable by others; the events name the player's progress.
    if (::fchmod(fd, 0600) != 0) {
        // The message is built before ::close, which could overwrite errno.
        std::string error = "cannot restrict " + path.string() + " to its owner: " + std::strerror(errno);
        ::close(fd);
        return error;
    }
    // Stored only after both steps succeed, so a failed Open leaves the object closed.
    _fd = fd;
    _path = path;
    return "";
}

std::string EventFile::Append(const std::string& line) {
    if (_fd < 0) return "the events file is not open";
    std::string data = line + "\n";
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        // The system may take only part of the data, so the loop goes on with the rest.
        ssize_t n = ::write(_fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return "cannot write to " + _path.string() + ": " + std::strerror(errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return "";
}

void EventFile::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

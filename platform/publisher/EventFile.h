#pragma once
// The events file of the publisher's analytics: JSON lines appended to one file, each line handed
// to the system as it is written (nothing waits in a buffer), readable by the owner only.
#include <filesystem>
#include <string>

class EventFile {
public:
    EventFile() = default;
    ~EventFile() { Close(); }
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;

    // Opens (creating it with mode 0600, or narrowing an existing file to 0600) for appending.
    // Returns "" or a message naming the file and the reason.
    std::string Open(const std::filesystem::path& path);
    bool IsOpen() const { return _fd >= 0; }
    // Appends `line` and a newline in one write. Returns "" or a message naming the file.
    std::string Append(const std::string& line);
    void Close();

private:
    int _fd = -1;
    std::filesystem::path _path;
};

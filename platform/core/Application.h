#pragma once
// The running program as the game sees it: the frame-rate cap, quitting, opening a web page. One
// per run (a documented engine singleton); the application installs the URL opener.
#include <functional>
#include <string>
#include <vector>

class Application {
public:
    // Frames per second a windowed run is capped at; -1 means no cap beyond vsync.
    static int targetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }

    static void Quit() { s_quitRequested = true; }
    static bool IsQuitRequested() { return s_quitRequested; }

    // Opens a web address in the system browser through the installed opener. Only http and https
    // addresses are passed on; anything else is refused with a line on stderr.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) { s_opener = std::move(opener); }
    // Every address passed on in this run, for tests.
    static const std::vector<std::string>& OpenedUrls() { return s_opened; }

    static void Reset();

private:
    static inline int s_targetFrameRate = -1;
    static inline bool s_quitRequested = false;
    static inline std::function<void(const std::string&)> s_opener;
    static inline std::vector<std::string> s_opened;
};

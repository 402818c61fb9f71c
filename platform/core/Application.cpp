/*
 * Screens web addresses by their exact lower-case prefix, records each accepted one, then hands it
 * to the opener if one is installed.
 */
#include "platform/core/Application.h"

#include <cstdio>

void Application::OpenURL(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) {
        std::fprintf(stderr, "open url: refused \"%s\": only http and https addresses are opened\n",
                     url.c_str());
        return;
    }
    s_opened.push_back(url);
    if (s_opener) s_opener(url);
}

// The installed opener is kept across a reset.
void Application::Reset() {
    s_targetFrameRate = -1;
    s_quitRequested = false;
    s_opened.clear();
}

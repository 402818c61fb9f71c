// cornershop-validate [CONTENT_FOLDER]: checks the authored content and prints one line per
// problem, naming the level or file and what is wrong. Exit status 1 when there is any.
#include <iostream>

#include "game/scenes/ContentFolder.h"
#include "tools/validate/ContentValidator.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1]) : ContentFolder();
    const std::vector<std::string> problems = ValidateContent(folder);
    for (const std::string& p : problems)
        std::cout << p << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << " problem(s) in " << folder.string() << "\n";
        return 1;
    }
    std::cout << "content in " << folder.string() << ": no problems\n";
    return 0;
}

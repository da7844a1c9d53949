/*
 * Turns a program path into a caption by cutting and recasing its last component.
 */
#include "window/application_title.h"

std::string ApplicationTitleFromProgramPath(std::string_view programPath) {
    const auto folderEnd = programPath.find_last_of("/\\");
    std::string_view name =
        folderEnd == std::string_view::npos ? programPath : programPath.substr(folderEnd + 1);
    // Without a dot find gives npos, and substr then keeps the whole name.
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) {
        if (title[i] >= 'A' && title[i] <= 'Z') {
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
        }
    }
    return title;
}

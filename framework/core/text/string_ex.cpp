#include "framework/core/text/string_ex.h"

namespace orvale::StringEx {

std::string NormalizePath(std::string_view self) {
    std::string path;
    for (const char letter : self) {
        if (letter != '/' && letter != '\\') {
            path += letter;
        } else if (!path.ends_with('/')) {
            path += '/';
        }
    }
    return path;
}

std::vector<std::string> NormalizePath(const std::vector<std::string>& list) {
    std::vector<std::string> paths;
    for (const std::string& path : list) paths.push_back(NormalizePath(path));
    return paths;
}

}  // namespace orvale::StringEx

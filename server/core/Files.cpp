/*
 * Reads a file into a string, and replaces one by renaming a finished temporary file over it.
 */
#include "server/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace server {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writePrivateFile(const std::filesystem::path& file, std::string_view content)
{
    // mkstemp creates the file with no rights for anyone else.
    std::string temporary = file.string() + ".XXXXXX";
    // Fills in the X's in place, so `temporary` then holds the real name. It lies beside the
    // target because rename can't cross file systems.
    const int descriptor = mkstemp(temporary.data());
    const bool done = descriptor >= 0 && write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                      std::rename(temporary.c_str(), file.c_str()) == 0;
    // Saved now, since close and unlink may overwrite errno.
    const int error = errno;
    if (descriptor >= 0)
        close(descriptor);
    if (!done) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    }
}

} // namespace server

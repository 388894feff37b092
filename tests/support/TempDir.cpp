/*
 * Makes, fills and removes a throwaway folder, and derives the checkout's path from where the
 * program lies.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "tolvane-XXXXXX")
{
    // mkdtemp needs the six X's at the very end and replaces them in place, so the slash can come
    // only afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot make a temporary folder");
    path_ += '/';
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const
{
    const fs::path file = path_ + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string projectRoot()
{
    // Three folders up from the program's own: "/w/a/b/c/test" gives "/w/".
    return (fs::read_symlink("/proc/self/exe").parent_path() / "../../../").lexically_normal();
}

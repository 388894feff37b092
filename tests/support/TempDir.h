// Folders that tests work in.
#pragma once

#include <string>

/// A new empty folder, removed with its contents when this goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// Ends in "/".
    const std::string& path() const { return path_; }
    /// Writes a file inside, making its folders, and returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

/// The checkout that this program was built from, ending in "/".
std::string projectRoot();

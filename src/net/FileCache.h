#pragma once

#include <Poco/AbstractCache.h>
#include <Poco/LRUStrategy.h>

#include <string>
#include <vector>

/// Keeps answer bodies on disk, one file to a key, each operation under the cache's lock. The base's in-memory store
/// stays empty, so nothing is ever evicted.
class FileCache : private Poco::AbstractCache<std::string, std::vector<char>,
                                              Poco::LRUStrategy<std::string, std::vector<char>>, Poco::FastMutex> {
public:
    using Bytes = std::vector<char>;

    static inline const std::string directoryName = "cache";

    static std::string directoryPath();
    /// An entry's file by its key, without the lock. One that can't be read is empty.
    static Bytes readFile(const std::string& key);
    static void writeFile(const std::string& key, const Bytes& bytes);
    static void removeFile(const std::string& key);

    FileCache();

    /// Makes the folder when it is missing.
    void initialize();

    bool has(const std::string& key) const;
    /// Empty when the entry can't be read.
    Bytes get(const std::string& key) const;
    /// A failure is not reported: it costs no more than another download.
    void add(const std::string& key, const Bytes& bytes);
    void remove(const std::string& key);

private:
    // These take the place of the base's in-memory operations, and need the lock.
    bool doHas(const std::string& key) const;
    Bytes doGet(const std::string& key) const;
    void doAdd(const std::string& key, const Bytes& bytes);
    void doRemove(const std::string& key);
};

#pragma once

#include <Poco/AbstractCache.h>
#include <Poco/LRUStrategy.h>

#include <string>
#include <vector>

/// Keeps answer bodies on disk, one file to a key. The base supplies the lock and the interface (`has`, `get`, `add`);
/// its in-memory store stays empty, so nothing is ever evicted.
class FileCache : public Poco::AbstractCache<std::string, std::vector<char>,
                                             Poco::LRUStrategy<std::string, std::vector<char>>, Poco::FastMutex> {
public:
    using Bytes = std::vector<char>;

    static inline const std::string directoryName = "cache";

    static std::string directoryPath();
    /// Empty when the entry can't be read.
    static Bytes readFile(const std::string& key);
    static void writeFile(const std::string& key, const Bytes& bytes);
    static void removeFile(const std::string& key);

    FileCache();

    /// Makes the folder when it is missing.
    void initialize() override;

    /// Hides the base's, which finds only entries held in memory.
    void remove(const std::string& key);

protected:
    void doAdd(const std::string& key, const Bytes& bytes) override;
    void doAdd(const std::string& key, Poco::SharedPtr<Bytes>& bytes) override;
    void doRemove(Iterator position) override;
    void doRemove(const std::string& key);
    bool doHas(const std::string& key) const override;
    Poco::SharedPtr<Bytes> doGet(const std::string& key) override;
};

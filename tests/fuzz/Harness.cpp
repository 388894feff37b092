/*
 * Connects libFuzzer's entry points to the seeds() and fuzz() that each fuzzer defines, starting
 * the platform once before the first input.
 */
#include "tests/fuzz/Harness.h"

#include "engine/core/Files.h"
#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    namespace fs = std::filesystem;
    const bool hasCorpus = *argc > 1 && fs::is_directory((*argv)[1]);
    const std::string corpus = hasCorpus ? (*argv)[1] : fs::temp_directory_path() / "tolvane-fuzz";
    platform::start(corpus + "-profile", {});
    // seeds() runs even without a corpus folder, but its results are written only when there is
    // one.
    for (int number = 0; const std::string& seed : seeds())
        if (hasCorpus)
            eng::writeFileAtomically(corpus + "/seed" + std::to_string(number++), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

// What each fuzzer defines. Its program takes a working folder as its first argument: the corpus, which the harness
// seeds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Well-formed inputs to start from.
std::vector<std::string> seeds();
/// Must survive any bytes.
void fuzz(std::string_view bytes);

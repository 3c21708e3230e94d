#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target has besides LLVMFuzzerTestOneInput: the inputs that generated ones start from.
namespace game::fuzz {

/// Defined by each target: well-formed inputs of every kind that it reads.
std::vector<std::string> Seeds();

/// Writes the seeds into `folder`, one file each, as a corpus for libFuzzer.
void WriteSeeds(const std::string& folder);

/// Stops the run with `what` when `holds` is false; the fuzzer keeps the input that did it.
void Require(bool holds, std::string_view what);

}  // namespace game::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

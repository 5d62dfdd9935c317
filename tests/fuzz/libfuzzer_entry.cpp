// One libFuzzer program per target: built with -DORVANTI_FUZZ_TARGET=<name> (scripts/fuzz.sh).
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ORVANTI_FUZZ_TARGET(data, size);
}

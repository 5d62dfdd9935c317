#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets: the readers of stored text. Each takes any bytes; a reader may refuse them with
// the app's own errors (AppError), and anything else (a crash, another exception, a record that does
// not survive being written and read again) is a finding. libfuzzer_entry.cpp makes each a libFuzzer
// program (scripts/fuzz.sh); fuzz_corpus_test.cpp replays the saved corpus in the ordinary test run.
namespace fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

int reminder(const std::uint8_t* data, std::size_t size);
int recurrence(const std::uint8_t* data, std::size_t size);
int schedule(const std::uint8_t* data, std::size_t size);
// The first byte picks the item kind, the rest is the row's details.
int details(const std::uint8_t* data, std::size_t size);
int icon(const std::uint8_t* data, std::size_t size);
// The first byte picks the number of lines, the rest is the description.
int markdown(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    const char* name;
    Target run;
};
inline constexpr NamedTarget kTargets[] = {
    {"reminder", &reminder}, {"recurrence", &recurrence}, {"schedule", &schedule}, {"details", &details},
    {"icon", &icon},         {"markdown", &markdown},
};

} // namespace fuzz

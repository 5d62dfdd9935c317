#pragma once

#include <optional>

// `orvanti search TEXT [--json]`: quick find from the command line, over the same file and with the
// same results in the same order as the window's find field. One line per item (kind, code, title,
// space, where it matched, separated by tabs), or a JSON array with --json.
// Returns the exit code, or none when the arguments are not this command (the app starts as usual).
[[nodiscard]] std::optional<int> runSearchCommand(int argc, char* argv[]);

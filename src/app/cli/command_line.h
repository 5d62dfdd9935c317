#pragma once

// The program's verbs (`orvanti export`, `orvanti import`, …) and its help. main asks isCommandLine
// before the window starts; a verb works on the database file through the same repositories and ends.
namespace cli {

// True when the first argument names a verb, or asks for help or the version.
[[nodiscard]] bool isCommandLine(int argc, char* argv[]);

// Runs the verb; 0 on success, 1 with a message on failure.
int runCommandLine(int argc, char* argv[]);

} // namespace cli

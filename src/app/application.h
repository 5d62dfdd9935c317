#pragma once

// Prepares the toolkit, builds the services and shows the main window; returns the exit code.
int runOrvanti(int argc, char* argv[]);

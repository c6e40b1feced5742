#pragma once

class SingleInstanceApplication;
struct CommandLine;

// The program once this process is the running instance: its services, its
// first main window with the file of the command line, the event loop and the
// take-down; returns the exit code. The program's entry links only what a
// further start needs and looks this up by name in the library of the rest,
// hence the C name.
extern "C" int quillonRunAsRunningInstance(SingleInstanceApplication &application, const CommandLine &commandLine);

// The name the entry looks up.
constexpr char kRunningInstanceEntry[] = "quillonRunAsRunningInstance";

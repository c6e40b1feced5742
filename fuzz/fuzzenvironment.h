#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QByteArray;

// What every fuzz target needs once per process: a Qt application object
// (headless), settings and runtime folders of its own, silent Qt and program
// logs, the parameter tree's root and the computations installed as the
// program's start-up installs them. Call it at the top of each input; only
// the first call does the work.
void setUpFuzzEnvironment();

// Forgets the user messages that an input posted, so that none piles up and
// an identical message of a later input is not dropped as a duplicate.
void dropUserMessages();

// The input as bytes.
QByteArray fuzzBytes(const uint8_t *data, size_t size);

// The folder for files that a target must write (unique to the process).
QString fuzzScratchFolder();

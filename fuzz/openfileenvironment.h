#pragma once

// What the targets that open files need beyond setUpFuzzEnvironment: the
// current product's profile, so that this program's own files open, the
// preferences that the inspection section reads, the list of open files and
// the local device, whose instruments a configuration designates. Only the
// first call does the work.
void setUpOpenFileEnvironment();

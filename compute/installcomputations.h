#pragma once

// Installs the computations into the configuration layers, which reach them
// only through what is installed: the ray-path and delay library of the FMC
// scans and the reader of a custom focal-law file pair. The program's
// start-up calls it once before it loads a file; calling it again restores
// both after a caller replaced them. Both stay installed for the life of the
// process.
void installComputations();

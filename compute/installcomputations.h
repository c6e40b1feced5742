#pragma once

// Installs the computations into the configuration layers, which reach them
// only through what is installed: the ray-path and delay library of the FMC
// scans, the reader of a custom focal-law file pair, the maker of the beams
// of an ESBT file, the focal-law computation of the scans' beams and the
// builder of the scans' law records. The program's start-up calls it once
// before it loads a file; calling it again restores all five after a
// caller replaced them.
// They stay installed for the life of the process.
void installComputations();

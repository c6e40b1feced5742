#pragma once

#include <memory>

class LawGenerator;
struct LawSetup;

// The generator of a setup, chosen by its scan type, its focusing mode,
// whether the receive probe has a wedge, whether the part is a pipe and
// whether two probes work as a pair. Scan types: 0 sweeps, 1 steps an
// aperture, 2 makes the single beam of the wedge (or straight down without
// one), 3 the wedge's beam focused on the projection line, 4 and 6 sweep
// on a pipe or else as a sweep focused by sound path (4) or true depth (6),
// 5 samples a pipe's wall. In a sweep, focusing mode 0 gives one beam per
// element. Throws the integers FocusingNotForScanType, WedgeRequired and
// ScanTypeNotSupported where no generator suits.
std::shared_ptr<LawGenerator> makeLawGenerator(const std::shared_ptr<LawSetup> &setup);

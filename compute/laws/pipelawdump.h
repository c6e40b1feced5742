#pragma once

#include "compute/laws/focallaw.h"      // FocalLaws
#include "compute/laws/pipecandidate.h" // the candidate list

#include <vector>

class QString;

// Writes a pipe computation as labelled text lines into the folder, for
// looking at by hand: elemententries.txt (per law and element its entry
// points), candidates.txt (per candidate its points, times and angle),
// lawsides.txt (per law its side points) and elementpositions.txt (per law
// and element its position). Not on the path of any computation. Throws
// std::runtime_error naming the file that cannot be written and why.
void writePipeLawDump(const QString &folder, const FocalLaws &laws, const std::vector<PipeCandidate> &candidates);

#pragma once

#include "compute/tfm/reconstructiontable.h" // the tables are kept
#include "compute/tfm/tfmmemoryestimate.h"   // the kept tables' shape
#include "config/tfm/tfmsetup.h"             // the key is kept

#include <atomic>
#include <vector>

// The reconstruction tables of the last TFM set-up, kept for the next job:
// building them is the expensive step, and a job over the same inputs
// reuses them. The key is the whole set-up, every input of the tables (the
// shifted box, the elements, the window openings, the models with their
// velocities, scale and geometry, the pair lists), so a changed velocity or
// another file's set-up never gets the old tables. One job uses them at a
// time; not locked.
class TfmStaticBuffers
{
public:
    // The tables of the set-up: the kept ones when they were built for an
    // equal set-up, else built anew (buildReconstructionTables) after the
    // kept ones are released. A build that is cancelled (the flag set once it
    // ends) or throws keeps nothing; the exception passes on.
    const std::vector<ReconstructionTable> &tablesFor(const TfmSetup &setup, const std::atomic<bool> *cancel);
    // Whether tables built for an equal set-up are kept.
    bool holds(const TfmSetup &setup) const;
    // Whether tables of that shape are kept: a job of that shape needs no
    // more memory for its tables than they hold now, whether it reuses them
    // or builds its own once they are released.
    bool holdsTablesShaped(const TfmTableShape &shape) const;
    // Keeps nothing.
    void clear();

private:
    bool m_valid = false;
    TfmSetup m_setup;
    std::vector<ReconstructionTable> m_tables;
};

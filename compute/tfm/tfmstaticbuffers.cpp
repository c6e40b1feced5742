/*
 * Keeps one set of tables together with the set-up they were built for; m_valid is set only once a
 * build has ended uncancelled, so a cancel or an exception leaves nothing to reuse.
 */
#include "compute/tfm/tfmstaticbuffers.h"

#include "compute/tfm/delaytables.h"

const std::vector<ReconstructionTable> &TfmStaticBuffers::tablesFor(const TfmSetup &setup,
                                                                    const std::atomic<bool> *cancel)
{
    if (holds(setup))
        return m_tables;
    // The old tables may take most of the memory the new ones need.
    clear();
    std::vector<ReconstructionTable> tables = buildReconstructionTables(setup, cancel);
    // The member was cleared above, so a cancelled caller gets an empty list and the new tables
    // are dropped.
    if (cancel && cancel->load())
        return m_tables;
    m_setup = setup;
    m_tables = std::move(tables);
    m_valid = true;
    return m_tables;
}

bool TfmStaticBuffers::holds(const TfmSetup &setup) const
{
    return m_valid && m_setup == setup;
}

bool TfmStaticBuffers::holdsTablesShaped(const TfmTableShape &shape) const
{
    return m_valid && tfmTableShapeOf(m_setup) == shape;
}

void TfmStaticBuffers::clear()
{
    m_valid = false;
    m_tables.clear();
    m_setup = TfmSetup();
}

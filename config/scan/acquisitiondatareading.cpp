/*
 * Tells how a node's configuration is being read, through a chain of scope objects kept per
 * thread. Each scope links to the one opened before it and becomes the innermost; its destructor
 * puts the earlier one back, so scopes must end in reverse order on the thread that opened them. A
 * query finds the node's root and walks the chain outwards.
 */
#include "config/scan/acquisitiondatareading.h"

#include "config/scan/scanconfig.h"

#include "param/core/findconfigroot.h"

#include "support/hexception.h"

namespace {
// The innermost scope of the thread.
thread_local const AcquisitionDataReading *innermostReading = nullptr;
} // namespace

AcquisitionDataReading::AcquisitionDataReading(const hmi::param::Param *configRoot, bool dataFile)
    : m_configRoot(configRoot)
    , m_dataFile(dataFile)
    , m_outer(innermostReading)
{
    innermostReading = this;
}

AcquisitionDataReading::~AcquisitionDataReading()
{
    innermostReading = m_outer;
}

AcquisitionDataReading::Reading AcquisitionDataReading::readingOf(const hmi::param::Param *node)
{
    if (!innermostReading)
        return NotBeingRead;
    const hmi::param::Param *root = nullptr;
    try {
        root = hmi::param::findConfigRoot(node);
    } catch (const HException &) {
        return NotBeingRead;
    }
    // With a scope for a data file A and inside it one for a configuration file B, a node of A
    // passes B's scope and gets ReadFromDataFile.
    for (const AcquisitionDataReading *scope = innermostReading; scope; scope = scope->m_outer) {
        if (scope->m_configRoot == root)
            return scope->m_dataFile ? ReadFromDataFile : ReadFromConfigurationFile;
    }
    return NotBeingRead;
}

bool AcquisitionDataReading::holdsAcquisitionData(const hmi::param::Param *node)
{
    switch (readingOf(node)) {
    case ReadFromDataFile:
        return true;
    case ReadFromConfigurationFile:
        return false;
    case NotBeingRead:
        break;
    }
    return ScanConfig::holdsAcquisitionData(node);
}

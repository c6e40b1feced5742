#include "document/live/framecollector.h"

#include "document/filenode.h"
#include "document/live/acquisitionlink.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

namespace {
const char *const kCollectorFrameSlot = SLOT(takeFrame(SharedFrameBuffer));
} // namespace

FrameCollector::FrameCollector(AcquisitionLink *link, FileNode *file)
    : m_link(link)
    , m_file(file)
{
    setObjectName(file->objectName() + QStringLiteral("_collector"));
    connect(link, &AcquisitionLink::configured, this, &FrameCollector::reset, Qt::DirectConnection);
}

FrameCollector::~FrameCollector() = default;

void FrameCollector::reset()
{
    hmi::param::ParamLocker locker;
    if (!m_file)
        return;
    m_scanEntries.fill('\0', m_file->configRoot()->scans()->childCount());
    m_link->addFrameReceiver(this, kCollectorFrameSlot);
}

void FrameCollector::takeFrame(const SharedFrameBuffer &frame)
{
    if (!frame.data().isEmpty())
        return;
    m_link->removeFrameReceiver(this, kCollectorFrameSlot);
    m_scanEntries.clear();
}

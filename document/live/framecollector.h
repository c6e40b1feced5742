#pragma once

#include "document/live/sharedframebuffer.h" // slot argument

#include <QByteArray>
#include <QObject> // base class
#include <QPointer>

class AcquisitionLink;
class FileNode;

// Follows one acquisition of its file: once the link has configured its
// instrument it keeps one entry per scan of the file and takes the link's
// frames, and the empty frame that ends the acquisition lets it go again.
// Lives in the link's thread.
class FrameCollector : public QObject
{
    Q_OBJECT

public:
    FrameCollector(AcquisitionLink *link, FileNode *file);
    ~FrameCollector() override;

    // One entry per scan of the acquisition, none between acquisitions.
    int scanEntryCount() const { return m_scanEntries.size(); }

public slots:
    void reset();
    void takeFrame(const SharedFrameBuffer &frame);

private:
    AcquisitionLink *m_link;
    QPointer<FileNode> m_file;
    QByteArray m_scanEntries;
};

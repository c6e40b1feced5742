// The test view type shown in a widget of a configuration file, drawing
// what the file's live side hands out, as a view of an acquisition does.
#pragma once

#include "testview.h"
#include "views/framework/renderstagekind.h"

#include "../waitforrendering.h"

#include "views/framework/hviewlock.h"
#include "views/framework/renderstate.h"

#include "document/frames/grouprecordwriter.h"
#include "document/live/acquisitionlink.h"
#include "document/live/sharedframebuffer.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/holdlateststage.h"

#include "common/waituntil.h"

#include <QByteArray>
#include <QCoreApplication>

#include <vector>

// Like the program's view types it lays its content out and asks for a
// rendering at each new size; its chain decodes one beam of each pushed
// frame and holds it.
class LiveTestView : public TestView
{
public:
    LiveTestView(const QString &fileKey, const QString &scanKey)
        : TestView(fileKey, scanKey, QString(), testViewType, true, stages())
    {
    }

    using HView::setFileMode;

    static const StageList &stages()
    {
        static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
        static const HViewStage<HoldLatestStage, HeldStageKind> held;
        static const StageList list{&decoder, &held};
        return list;
    }

protected:
    void afterResize() override
    {
        HViewLock lock(this);
        resizeContent();
        requestRender();
    }
};

// Hands a frame of one beam to the file's views, as an acquisition does.
inline bool pushFrame(FileNode &file)
{
    constexpr quint32 samplesPerBeam = 8;
    static quint64 number = 0;
    const std::vector<qint16> samples(samplesPerBeam, qint16(0));
    GroupRecordWriter::Group group;
    group.beamCount = 1;
    group.samplesPerBeam = samplesPerBeam;
    QByteArray frame;
    GroupRecordWriter::append(frame, group, samples.data());
    auto *link = dynamic_cast<AcquisitionLink *>(file.liveDataSource());
    if (!link)
        return false;
    link->distributeFrame(SharedFrameBuffer::create(++number, frame));
    return true;
}

// Hands frames out until the view's first rendering has ended, its render
// thread taking them once it runs and has subscribed, and until the thread
// has drawn those handed out meanwhile.
inline bool pushFramesUntilRendered(FileNode &file, HView &view)
{
    const bool rendered = waitUntil([&] {
        if (!pushFrame(file))
            return false;
        QCoreApplication::processEvents();
        return !view.renderState()->renderBusy;
    });
    return waitForRenderThread(view) && rendered;
}

/*
 * Keeps a range bar and the frame window in a 2D view's options in step, in both directions. A
 * change in the options reaches refresh, which reads first frame, visible count and frame count
 * and sets the bar; a change of the bar reaches applyRange, which turns the window into a first
 * frame and a zoom, validates them and refreshes. The options are looked up again by file id and
 * view key at each use, under the lock, so no pointer to them is kept beyond the guarded ones in
 * m_watched.
 */
#include "gui/editors/scanzoombar.h"

#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/logging.h"

#include <limits>

namespace keys = dataviewoptionkeys;

namespace {

// The option members the bar reads and writes, all null without options.
// The caller holds the lock.
struct ZoomMembers
{
    // A member that is absent or of another type becomes null through the cast, so complete() has
    // to be asked before any of the three is used.
    explicit ZoomMembers(const DataViewOptions *options)
        : frameStart(options ? dynamic_cast<Parameter::FrameStart *>(member(*options, keys::frameStart)) : nullptr)
        , visibleFrames(options ? qobject_cast<hmi::param::Leaf *>(member(*options, keys::visibleFrameCount)) : nullptr)
        , zoom(options ? dynamic_cast<Parameter::Zoom *>(member(*options, keys::zoom)) : nullptr)
    {
    }

    static hmi::param::Param *member(const DataViewOptions &options, const char *key)
    {
        return options.findChild(QString::fromLatin1(key));
    }

    bool complete() const { return frameStart && visibleFrames && zoom; }

    Parameter::FrameStart *frameStart;
    hmi::param::Leaf *visibleFrames;
    Parameter::Zoom *zoom;
};

// The frames of the view that holds the options.
int frameCountOf(const DataViewOptions &options)
{
    const DataViewParams *view = options.owningView();
    // The count is capped while still unsigned: 3000000000 frames become 2147483647, where a plain
    // conversion to int would not keep the value.
    return view ? int(qMin(view->frameCount(), unsigned(std::numeric_limits<int>::max()))) : 0;
}

} // namespace

ScanZoomBar::WindowScale ScanZoomBar::scaleOfWindow(int first, int last, int count, int shownCount, double lower,
                                                    double upper)
{
    WindowScale scale;
    const int width = last - first;
    // An empty window, or no frames at all, has no zoom that shows it.
    if (count <= 0 || width <= 0 || width == shownCount)
        return scale;
    scale.stored = true;
    // The narrower the window, the larger the zoom: 250 of 1000 frames give four times zoomScale,
    // all 1000 give zoomScale itself.
    scale.zoom = keys::zoomScale * count / width;
    if (scale.zoom > upper) {
        scale.zoom = upper;
        // The bounded zoom shows more frames than the window asked for. At the lower bound, by
        // contrast, the first frame still follows the window.
        scale.keepsFirst = true;
    } else if (scale.zoom < lower) {
        scale.zoom = lower;
    }
    return scale;
}

const QString &ScanZoomBar::validationOrigin()
{
    static const QString origin = QStringLiteral("Z");
    return origin;
}

ScanZoomBar::ScanZoomBar(QWidget *parent)
    : IndexRangeBar(parent)
{
    setObjectName(QStringLiteral("scanZoomBar"));
    connect(this, &IndexRangeBar::rangeChanged, this, &ScanZoomBar::applyRange);
}

ScanZoomBar::~ScanZoomBar() = default;

DataViewOptions *ScanZoomBar::boundOptions() const
{
    FileList *files = fileList();
    auto *file = files ? dynamic_cast<FileNode *>(files->findChild(m_fileId)) : nullptr;
    const LiveDataSource *live = file ? file->liveDataSource() : nullptr;
    auto *view = live ? dynamic_cast<DataViewParams *>(live->views()->findChild(m_viewKey)) : nullptr;
    return view ? view->options() : nullptr;
}

void ScanZoomBar::unwatch()
{
    for (const QPointer<hmi::param::Param> &node : qAsConst(m_watched)) {
        // The guarded pointer is null when the node has been deleted meanwhile, and its
        // connections went with it.
        if (node)
            disconnect(node, nullptr, this, nullptr);
    }
    m_watched.clear();
}

void ScanZoomBar::bindToScan(const QString &fileId, const QString &viewKey)
{
    m_fileId = fileId;
    m_viewKey = viewKey;
    {
        hmi::param::ParamLocker locker;
        // The old nodes are released first, so that binding twice to the same view does not
        // connect refresh twice.
        unwatch();
        const ZoomMembers members(boundOptions());
        if (members.complete()) {
            // The visible count follows the zoom and the view's frames.
            m_watched = {members.frameStart, members.visibleFrames, members.zoom};
            for (const QPointer<hmi::param::Param> &node : qAsConst(m_watched))
                node->connectAffected(this, SLOT(refresh()));
        } else {
            logWarning(QStringLiteral("Scan zoom bar: file %1 has no 2D view %2").arg(fileId, viewKey));
        }
    }
    // Runs for a failed binding too, where it empties the bar of the previous view's window.
    refresh();
}

void ScanZoomBar::refresh()
{
    hmi::param::ParamLocker locker;
    DataViewOptions *options = boundOptions();
    const ZoomMembers members(options);
    if (!members.complete()) {
        setCount(0);
        return;
    }
    const int first = int(members.frameStart->value());
    const int shown = members.visibleFrames->integerValue();
    setCount(frameCountOf(*options));
    // The end is exclusive: first frame 200 with 50 visible frames gives the window 200 to 250.
    setRange(first, first + shown);
}

void ScanZoomBar::applyRange(int first, int last)
{
    hmi::param::ParamLocker locker;
    DataViewOptions *options = boundOptions();
    const ZoomMembers members(options);
    if (!members.complete())
        return;
    const int count = frameCountOf(*options);
    if (count <= 0)
        return;
    // A window as wide as the visible count is a mere pan: scale.stored stays false and only the
    // first frame is written.
    const WindowScale scale = scaleOfWindow(first, last, count, members.visibleFrames->integerValue(),
                                            members.zoom->minimum(), members.zoom->maximum());
    if (scale.keepsFirst)
        first = int(members.frameStart->value());
    // The setters store nothing for a node another transaction holds, or for
    // the value it has (a zoom within the leaf's tolerance).
    members.frameStart->setValue(unsigned(first));
    if (scale.stored && members.zoom->bothOptionFlags())
        members.zoom->setValue(scale.zoom);
    // A copy, because validatePending takes the text by reference and may change it, while the
    // shared origin has to stay the same.
    QString message = validationOrigin();
    if (!hmi::param::ParamSys::validatePending(message))
        hmi::param::ParamSys::rejectPendingChanges();
    // Needed after a rejection as well, to take the bar back from the dragged window to the stored
    // one.
    refresh();
}

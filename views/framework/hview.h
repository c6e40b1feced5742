#pragma once

#include "views/cursors/hviewcursormanager.h" // embedded
#include "views/framework/axis.h"             // embedded
#include "views/framework/datamapping.h"      // embedded
#include "views/framework/renderstep.h"       // the render list, embedded
#include "views/framework/viewgeometry.h"     // embedded

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class AScanSettings;
class DataViewParams;
class FrameDecoder;
class FrameSelection;
class GridSettings;
class HViewWorker;
class QElapsedTimer;
class FileNode;
class HViewStageDescriptor;
class RenderState;
class ViewContentDescriptor;

namespace hmi {
namespace param {
class BoolLeaf;
class Param;
} // namespace param
} // namespace hmi

// The base of every 2-D data view: a view of one scan of one open file,
// named by the file key, the scan key and the key of its own view structure,
// which construction appends to the file's list of views and destruction
// removes again. It reads its data through a layer of the file (its data
// source): one it was given, or one it makes and removes again. It owns its
// geometry, data mapping, axes and cursors; its state is shared with a
// render thread under the view lock (HViewLock), which comes before the
// parameter lock. The view types derive from it; construction and
// destruction run on the GUI thread. A view that cannot bind to its file
// and scan is not made: the constructor throws HException.
class HView : public QObject
{
    Q_OBJECT
    friend class HViewLock;

public:
    using StageList = QList<const HViewStageDescriptor *>;
    // Called as callback(context, 0, code) after changes.
    using ChangeCallback = void (*)(void *context, int reserved, int code);
    enum ChangeCode : int {
        changed = 0,
        repaintNeeded = 9
    };

    // The descriptor becomes the view's; an empty data-source name makes the
    // view create its own layer. The stage list must not be empty.
    HView(int viewTypeId, const QString &fileKey, const QString &scanKey, ViewContentDescriptor *descriptor,
          bool cursorOption, const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
          const StageList &stages);
    ~HView() override;

    // Stops the view; every view type's destructor calls it first, and
    // later calls do nothing. A view is never shut down under the parameter
    // lock, which its render thread may be waiting for: a shutdown by a
    // thread that holds it is logged as an error.
    void shutdown();
    // How an owner deletes a view: at once, or, while the calling thread
    // holds the parameter lock, with an error line and from the event loop
    // of the view's thread once that thread no longer holds the lock. The
    // caller does not touch the view afterwards.
    static void release(HView *view);
    bool isShutDown() const { return m_shutDown; }

    void setChangeCallback(ChangeCallback callback, void *context);
    void notifyChanged();
    void notifyRepaint();

    int viewTypeId() const { return m_viewTypeId; }
    const QString &fileKey() const { return m_fileKey; }
    const QString &scanKey() const { return m_scanKey; }
    const QString &viewKey() const { return m_viewKey; }
    bool hasAcquisitionData() const { return m_hasAcquisitionData; }
    bool ownsDataSource() const { return m_ownsDataSource; }
    bool cursorOption() const { return m_cursorOption; }
    const StageList &stages() const { return m_stages; }

    int layoutMode() const { return m_geometry.layoutMode; }
    bool isHorizontalLayout() const { return m_geometry.layoutMode < 2; }
    int displayOptionA() const { return m_geometry.displayOptionA; }
    bool isDefaultScale() const { return m_geometry.displayOptionB == 0; }
    int screenAxisMode() const { return m_geometry.screenAxisMode; }
    bool zoomMode() const { return m_geometry.zoomMode; }
    int renderMode() const;
    int lastStageKind() const;

    ViewGeometry &geometry() { return m_geometry; }
    DataMapping &dataMapping() { return m_dataMapping; }
    RenderState *renderState() const { return m_renderState.get(); }
    ViewContentDescriptor *contentDescriptor() const { return m_contentDescriptor.get(); }
    HViewCursorManager &cursorManager() { return m_cursorManager; }
    const Axis &firstAxis() const { return m_firstAxis; }
    const Axis &secondAxis() const { return m_secondAxis; }
    // Depth of the view lock.
    int lockDepth() const { return m_lockDepth; }

    // Set by the render thread while it renders for the view; shutdown waits
    // until it is clear.
    bool renderInProgress() const { return m_renderInProgress.load(); }
    void setRenderInProgress(bool on) { m_renderInProgress.store(on); }

    // The file's node and the view structure; the caller holds the parameter
    // lock. Both throw the parameter tree's missing-child exception.
    FileNode *fileNode() const;
    DataViewParams *viewParams() const;
    // The layer that the data-source reference designates, and its name;
    // the caller of dataSourceNode holds the parameter lock.
    hmi::param::Param *dataSourceNode() const;
    QString dataSourcePath() const;

    // Mirror flags of the picture; by default layout mode 1 mirrors x and
    // layout mode 3 mirrors y.
    virtual bool isHorizontallyMirrored() const;
    virtual bool isVerticallyMirrored() const;

    // Rendering on the render thread. The view asks by queued requests
    // only; the thread renders under the view lock. A data file's view
    // has the thread read its frames, a configuration file's view has the
    // file push them.
    // What a view type stores to bring itself to the settings generation
    // of a frame that is not its own; it may adopt that generation.
    using ResetOperation = void (HView::*)(int frameGeneration);
    HViewWorker *renderThread() const { return m_ptrRenderThread.get(); }
    // Under the view lock: with a drawing area of both sizes above 0, lays
    // the content out anew (a new settings generation), lets frames in and
    // tells the change callback; then starts the render thread.
    void resizeContent();
    // The thread renders again what its chain holds.
    void paintContent();
    // Fills the four render-request records and posts them to the thread,
    // then redraws: at once, or for view types 25 to 27 once the requests
    // have paused for 500 ms.
    void requestRender();
    // Frames are rendered once the content has been laid out.
    bool acceptsFrames() const { return m_laidOut; }
    bool updatesSuppressed() const { return m_updatesSuppressed; }
    void setUpdatesSuppressed(bool suppressed) { m_updatesSuppressed = suppressed; }
    int fileMode() const { return m_fileMode; }
    int postConstructFlag() const { return m_postConstructFlag; }
    // Under the view lock.
    int renderGeneration() const { return m_renderGeneration; }
    void setRenderGeneration(int generation) { m_renderGeneration = generation; }
    void setResetOperation(ResetOperation operation) { m_resetOperation = operation; }
    // Runs the stored reset operation; nothing without one.
    void resetToGeneration(int frameGeneration);
    RenderList &renderList() { return m_renderList; }
    // What the last rendering drew.
    const RenderInput &renderData() const { return m_renderData; }
    void setRenderData(const RenderInput &data) { m_renderData = data; }

public slots:
    // The thread reads and renders the view's frames again.
    void redraw();

protected:
    // Fill the render-request records; the view types override them, the
    // frame selection only for a data file.
    virtual void fillFrameSelection(FrameSelection &selection);
    virtual void fillFrameDecoder(FrameDecoder &decoder);
    virtual void fillReaderRequestA(AScanSettings &request);
    virtual void fillReaderRequestB(GridSettings &request);

signals:
    // True when the data-source layer no longer resolves its own view.
    void signalDataSourceLost(bool lost);

protected slots:
    // The data-source layer changed: a layer that no longer resolves its
    // source makes the view raise signalDataSourceLost and go silent.
    void checkDataSource();

private:
    enum {
        changeFlagCount = 8
    };

    void bindToFile(const QString &dataSourceName);
    QString resolveDataSource(const QString &name);
    QString createDataSourceLayer();
    void resetDisplayState();
    static void releaseWhenUnlocked(HView *view);
    void destroyChangeFlags();
    void removeOwnLayer();
    void removeViewStructure();
    // Waits while a render runs, with a warning after the time limit counted
    // from the clock's start.
    void waitForRender(const QElapsedTimer &clock, const char *stage);
    // Unsubscribes it from a configuration file's frames, then stops it.
    void stopRenderThread();

    std::atomic<bool> m_renderInProgress{false};
    bool m_updatesSuppressed = false;
    bool m_ownsDataSource = false;
    bool m_zoomModeCapable = false;
    bool m_layoutPending = false;
    bool m_laidOut = false;
    const int m_viewTypeId;
    int m_fileMode = 0;
    // Parentless change-flag nodes, owned: the first a flag set, the others
    // plain flags; the observers of their parameters raise them.
    hmi::param::Param *m_changeFlags[changeFlagCount] = {};
    const bool m_cursorOption;
    // Cursors are QObject children of the view: the manager is built with
    // the axes and deletes them first.
    Axis m_firstAxis;
    Axis m_secondAxis;
    HViewCursorManager m_cursorManager;
    int m_interactionMode = 0;
    const QString m_scanKey;
    const QString m_fileKey;
    QString m_viewKey;
    ViewGeometry m_geometry;
    QPoint m_pixelSize{-1, -1};
    DataMapping m_dataMapping;
    double m_cachedFileValue = 0.0;
    double m_cachedFileValue2 = 0.0;
    bool m_hasAcquisitionData = false;
    QPoint m_dragStart{-1, -1};
    int m_postConstructFlag = 0;
    void *m_changeCallbackContext = nullptr;
    ChangeCallback m_changeCallback = nullptr;
    bool m_shutDown = false;
    std::unique_ptr<ViewContentDescriptor> m_contentDescriptor;
    QMutex m_mutex{QMutex::Recursive};
    const StageList m_stages;
    int m_lockDepth = 0;
    std::unique_ptr<RenderState> m_renderState;
    // Render thread state, under the view lock.
    int m_renderGeneration = 0;
    ResetOperation m_resetOperation = nullptr;
    RenderList m_renderList;
    RenderInput m_renderData;
    std::unique_ptr<HViewWorker> m_ptrRenderThread;
};

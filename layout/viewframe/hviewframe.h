#pragma once

#include "layout/items/layoutitem.h" // base class

#include "views/cursors/hviewcursor.h"          // a slot argument
#include "views/framework/datadimension.h"      // returned by value
#include "views/framework/viewframeinterface.h" // base class
#include "views/rulers/rulermode.h"             // a member of the palette bar's place

#include <QEvent>
#include <QString>
#include <QTimer> // member

#include <exception>
#include <memory>

class DataViewParams;
class HView;
class HViewWidget;
class QGridLayout;
class Ruler;
class ViewRuler;
class ViewContentDescriptor;
class ViewToolPanel;
struct LayoutDocLayer;

namespace hmi {
namespace param {
class BoolLeaf;
class Param;
} // namespace param
} // namespace hmi

// The layout item that hosts one 2-D data view in a pane: it takes a frame
// number when it loads, makes the view that the pane's record asks for,
// follows the view's options, shows the view through its widget and keeps
// the eight display switches (rulers, grids, circular ruler) in step with
// the view's options. The view asks for changes through a callback; the
// frame answers them later, from the event loop. GUI thread only.
class HViewFrame : public LayoutItem, public ViewFrameInterface
{
    Q_OBJECT

public:
    static QString typeName();
    // Registers the frame with the layout item factory under typeName().
    static void registerItemType();

    // The frame's notifications to itself, posted by requestChange and
    // handled by customEvent.
    enum Notification : int {
        updateAllRulers = QEvent::User + 666,
        updateTopAndBottomRulers = QEvent::User + 667,
        updateLeftAndRightRulers = QEvent::User + 668,
        updateRulersIfVisible = QEvent::User + 669,
        viewShown = QEvent::User + 670,
        hideViewWidget = QEvent::User + 671,
        showViewWidget = QEvent::User + 672,
        updateRulerMarkers = QEvent::User + 673,
        reapplyDisplayOptions = QEvent::User + 674,
    };
    // The highest change code of a view.
    static constexpr int lastRequestCode = 9;
    // The live position is read again this long after a marker update.
    static constexpr int pollIntervalMs = 200;
    // The marker of the position.
    static constexpr int positionMarker = 0;
    // The palette window's style: a range with a bar at each end.
    static constexpr int paletteWindowStyle = 2;
    // The palette range reset moves the displayed thresholds of signed
    // amplitudes, which span -F to F, up by the views' full scale F
    // (globalViewDefaultsValue) and scales them by this factor back onto
    // the bases' 0 to F.
    static constexpr double paletteResetFactor = 0.5;

    // Where the palette bar stands for a palettePos option value.
    struct PaletteBarPlace
    {
        bool shown;
        RulerMode mode;
        bool reversed;
        int row;
        int column;
    };
    static PaletteBarPlace paletteBarPlace(int palettePos);
    // The size that fixes a ruler's thickness across its direction.
    static QSize rulerThickness(const Ruler *ruler);

    // The rulers whose update is pending, one bit per side.
    enum RulerSide : int {
        topSide = 1 << 0,
        bottomSide = 1 << 1,
        leftSide = 1 << 2,
        rightSide = 1 << 3,
        allSides = topSide | bottomSide | leftSide | rightSide,
    };

    explicit HViewFrame(QWidget *parent = nullptr);
    ~HViewFrame() override;

    HView *view() const { return m_view; }
    HViewWidget *viewWidget() const { return m_viewWidget; }
    // The number shown in the view's title: frame number + 1, or 1 without
    // a frame number.
    virtual int itemNumber() const { return m_itemNumber; }
    int displayOptions() const { return m_displayOptions; }
    int pendingRulerSides() const { return m_pendingRulerSides; }
    hmi::param::BoolLeaf *optionsPending() const { return m_optionsPending; }
    // The view's structure in its file; null without a view, and, logged,
    // when the file or the structure is gone.
    DataViewParams *viewParams() const;
    // The rulers and the palette bar; null until a view is loaded.
    Ruler *topRuler() const { return m_ptrTopRuler; }
    Ruler *bottomRuler() const { return m_ptrBottomRuler; }
    Ruler *leftRuler() const { return m_ptrLeftRuler; }
    Ruler *rightRuler() const { return m_ptrRightRuler; }
    ViewRuler *paletteBar() const { return m_ptrPaletteBar; }
    // The panel of value labels; null until a view is loaded.
    ViewToolPanel *toolPanel() const { return m_ptrToolPanel; }
    // The view's viewTag option as the frame took it over last.
    bool toolPanelShown() const { return m_toolPanelShown; }
    // The view's data dimensions, which the view container offers as
    // actions; empty without a view. The position is not used.
    QList<DataDimension> hostedItemList(double x, double y) const;
    QGridLayout *gridLayout() const { return m_gridLayout; }
    const QTimer &pollTimer() const { return m_pollTimer; }

    // Converts a view range of the axis kind into ruler values: the
    // inspection's units, the depth along the beam for kind 2, the ends in
    // rising order (reversed set when they were swapped). A failed lookup is
    // logged as a warning and leaves the values it had.
    void rulerRange(int axisKind, float &first, float &second, bool &reversed) const;
    // The x-axis position-marker source of the view's file: 0 none, 1 the
    // scan; 0, logged, without a view.
    int positionMarkerMode() const;

    // Makes the view that the record asks for and everything the frame
    // shows around it; the flag is not used. A file or scan that is not
    // open, and a view type whose constructor throws, throw on: the frame
    // then hosts no view.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &context, bool flag) override;
    // The base's record, then, with a view, saveContent.
    void fillLayoutElement(LayoutDocItem &element) override;
    // Records what applyLayoutElement reads back: the view's scan, file,
    // type and data-source layer, its second reference, its options, and
    // the cursor and annotation layers that read this view. Without a view
    // structure the layer ids and the options keep what the record held; a
    // failed lookup is logged as a warning and keeps what was filled so far.
    void saveContent(LayoutDocItem &item);

    // The display switches go to the view, its options and the frame;
    // logged and ignored before the frame is loaded.
    void setDisplayOptions(int bits);
    // False, and nothing changes, for a size below 2 by 2.
    bool relayout(int width, int height);
    // A change code of the view: posts the notification it asks for.
    // Codes above lastRequestCode are logged and post nothing; ruler
    // updates asked for while one is posted join it.
    void requestChange(int code);

    void notifyFocusIn() override;

    // ViewFrameInterface
    int frameNumber() const override { return m_frameNumber; }
    void markBusy() override { m_busy = true; }
    bool isMarkedBusy() const override { return m_busy; }
    void repaintFrame() override { update(); }

public slots:
    void slotApplyPendingDisplayOptions();
    void slotApplyRenderSwitch();
    void slotUpdateReferenceAScan();
    void slotCursorListChanged(HViewCursor *cursor);
    void slotUpdateRulers();
    void slotUpdateRulerMarkers();
    void slotUpdateGridFromRulers();
    void slotPlacePaletteBar();
    void slotUpdatePaletteBar();
    void slotResetPaletteRange();
    void slotPaletteMarkerMoved(int marker);
    // The labels that follow the view's cursors, rebuilt; the labels of
    // the panel's two groups stay. Nothing for view type 2.
    void slotUpdateValueLabels();
    // Takes the view's viewTag over, shows or hides the panel by it and
    // rebuilds the labels.
    void slotUpdateToolPanelVisibility();
    // Lays the frame out again when the panel's presentation mode no longer
    // fits the frame's size.
    void slotUpdateToolPanelLayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The working values of one load.
    struct Keys
    {
        QString fileKey;
        QString scanKey;
        QString dataSourceName;
        QString secondReferenceName;
        QString scanPath;
        int scanKind = 0;
        bool resolved = false;
    };
    static void changeCallback(void *context, int reserved, int code, int value);
    // The notification that a change code 0 to lastRequestCode asks for.
    static Notification notificationOfRequest(int code);
    // The title that a view of the effective type gets; empty for a type
    // the frame makes no view of.
    static QString viewTypeTitle(int viewTypeId, int scanKind);
    Keys resolveKeys(const LayoutDocItem &element, const StLayoutContext &context) const;
    // Makes the view of the effective type and its title; no view, logged,
    // for a type without a case or without a registered creator.
    void createView(int viewTypeId, const Keys &keys, QString &typeTitle);
    std::unique_ptr<ViewContentDescriptor> sceneDescriptor(const Keys &keys) const;
    // The steps after the view was made.
    void assemble(const LayoutDocItem &element, const StLayoutContext &context, const Keys &keys,
                  const QString &typeTitle);
    void bindViewParams(const Keys &keys, const QString &title, const LayoutDocItem &element);
    void hookUpView();
    // The inspection's member that the rulers follow.
    void followInspection(const Keys &keys);
    // The saved cursors, then the annotation records, each record on its
    // own: a failure is logged and the next record goes on.
    void restoreLayers(const LayoutDocItem &element);
    void logRestoreFailure(const LayoutDocLayer &record, const std::exception &exception) const;
    // Under the lock, the layers of the view's file.
    QList<hmi::param::Param *> fileLayersWithId(int id) const;
    void handleRulerNotification();
    // The rulers and the palette bar around the view, in their grid cells.
    void buildRulers();
    void buildPaletteBar();
    void buildToolPanel();
    // The labels of the panel's two groups that the view's scan gives a
    // scene view or an A-scan; logged when a lookup fails.
    void buildGroupLabels(const Keys &keys);
    void buildOwnSourceLabels(const Keys &keys);
    void buildLinkedSourceLabels(int scanKind);
    // Shows or hides the panel by toolPanelShown.
    void showToolPanelBySwitch();
    // The panel as a banner above the view, or over the view in its cell
    // (always for view type 2), by the mode that the room of the view asks
    // for.
    void placeToolPanel(int height);
    // Range, direction, transform and unit of one pair of rulers.
    void updateHorizontalRulers();
    void updateVerticalRulers();
    void updateRulerPair(bool horizontal);
    // Where marker 0 of a ruler stands for the axis kind; false when the
    // kind has no position marker.
    bool markerPosition(Ruler *ruler, int axisKind, double &position, QColor &colour, int &style);
    // The live position of a second x or second y axis, at the receiving
    // probe's place.
    double livePosition(int axisKind);
    double unconvertedLivePosition(int axisKind);
    // The steps of rulerRange. x and y values through the scan's chain,
    // back into the receiving probe's coordinates when the inspection's
    // marker source is the probe; probe positions to the probe's place; the
    // metal path by the scan's path mode, which is returned.
    void convertThroughScan(int axisKind, float &first, float &second) const;
    void convertToProbePlace(int axisKind, float &first, float &second) const;
    int convertPath(float &first, float &second) const;
    // The depth along the beam of the view's data-source layer; logged and
    // unchanged on a curved part without radius or leg.
    void convertDepth(float &first, float &second) const;
    // The ruler switches of the display options show and hide the rulers.
    void showRulersBySwitches(int bits);

    HView *m_view = nullptr;
    HViewWidget *m_viewWidget = nullptr;
    int m_displayOptions = 0;
    int m_pendingRulerSides = 0;
    hmi::param::BoolLeaf *m_optionsPending = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    Ruler *m_ptrTopRuler = nullptr;
    Ruler *m_ptrBottomRuler = nullptr;
    Ruler *m_ptrLeftRuler = nullptr;
    Ruler *m_ptrRightRuler = nullptr;
    ViewRuler *m_ptrPaletteBar = nullptr;
    ViewToolPanel *m_ptrToolPanel = nullptr;
    bool m_toolPanelShown = true;
    QTimer m_pollTimer;
    bool m_updatingGrid = false;
    int m_frameNumber = -1;
    int m_itemNumber = 1;
    bool m_busy = false;
};

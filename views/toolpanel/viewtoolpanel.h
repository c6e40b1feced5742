#pragma once

#include <QFrame> // framedBox is held by value
#include <QList>
#include <QWidget> // base class

class HView;
class QGridLayout;

// The strip of small value widgets (the parameter value labels) that a 2-D
// view frame shows with its view, in three groups: leading widgets in row 0,
// a framed group in a box of its own, and sub-groups each laid out as one
// unit. Its presentation mode says whether the frame puts it as a banner
// above the view (modes 4, 7, 8) or over one corner of the view image (the
// others, the corner chosen from the angles of the view's scan and mirrored
// with the view). The panel owns the widgets it is given and is transparent
// for the mouse, so that clicks reach the view below. Its parent is the
// frame, which hosts the view's widget as a direct child. GUI thread only.
class ViewToolPanel : public QWidget
{
    Q_OBJECT

public:
    enum PresentationMode : int {
        overlayTopLeft = 0,
        overlayTopRight = 1,
        overlayBottomRight = 2,
        overlayBottomLeft = 3,
        bannerStrip = 4,
        overlaySplitLeft = 5,
        overlaySplitRight = 6,
        bannerWrapped = 7,
        bannerOneRow = 8,
    };
    // The grid index that splits the panel: columns below it hug the left
    // edge, columns from farEdgeIndex the right one; rows likewise.
    static constexpr int splitIndex = 19;
    static constexpr int farEdgeIndex = 20;
    // The limits of the overlay rule. Below minimumPathRange (the scan's
    // sound-path range, in its length unit) the banner stays; the start and
    // stop angles (degrees) choose the corner: (firstSideLowAngle,
    // firstSideHighAngle) leans one way, (secondSideLowAngle,
    // secondSideHighAngle) the other.
    static constexpr double minimumPathRange = 1.0;
    static constexpr double firstSideHighAngle = 0.0;
    static constexpr double firstSideLowAngle = -90.0;
    static constexpr double secondSideLowAngle = 0.0;
    static constexpr double secondSideHighAngle = 90.0;
    // Counts a partly filled row in the banner's height.
    static constexpr double partialRowTerm = 1.0;
    // Mode 7 grows to this many rows at most.
    static constexpr int wrappedRowLimit = 4;
    // The column span of the widgets stacked at the right edge.
    static constexpr int rightStackSpan = 4;

    explicit ViewToolPanel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ViewToolPanel() override;

    // Each adopts the widget (or every widget of the list, as one new
    // sub-group), re-parented to the panel and hidden until relayout.
    void addToFirstGroup(QWidget *widget);
    void addToSecondGroup(QWidget *widget);
    void adoptWidgets(const QList<QWidget *> &widgets);
    // Deletes the widgets of every sub-group.
    void clearSubGroups();

    const QList<QWidget *> &leadingWidgets() const { return m_leadingWidgets; }
    const QList<QWidget *> &framedWidgets() const { return m_framedWidgets; }
    const QList<QList<QWidget *>> &subGroups() const { return m_subGroups; }
    QFrame *framedBox() { return &m_framedBox; }
    QGridLayout *grid() const { return m_ptrGrid; }

    int presentationMode() const { return m_mode; }
    static bool isBannerMode(int mode);
    // Swaps 0 with 1, 2 with 3 and 5 with 6 in place; returns the value it found.
    static int mirrorPresentationMode(int &mode);
    // The mode for the room given, from the frame's view, its scan and its
    // orientation; the height is not used. Mode 0, with a warning, when the
    // configuration cannot be read.
    int choosePresentationMode(int availableWidth, int availableHeight, int cellWidth) const;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

public slots:
    void relayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct CellSize
    {
        int width = 0;
        int height = 0;
        int maxCount = 0;
    };
    CellSize measureCells() const;
    int framedWidth() const;
    // The view whose widget the parent frame hosts; null without one.
    HView *frameView() const;
    int chooseForView(HView &view, int availableWidth, int cellWidth) const;
    void takeWidgetsFromGrid();
    void placeFramedGroup();
    // The first free column of row 0.
    int placeLeadingGroup();
    void placeSubGroups(int row, int column, const CellSize &cell);

    QGridLayout *m_ptrGrid;
    int m_mode = overlayTopLeft;
    QFrame m_framedBox;
    QList<QWidget *> m_leadingWidgets;
    QList<QWidget *> m_framedWidgets;
    QList<QList<QWidget *>> m_subGroups;
    bool m_relayoutPending = true;
};

/*
 * Chooses how the panel's widgets are presented and puts them into one grid, whose low rows and
 * columns hug the top left and whose rows and columns from farEdgeIndex hug the opposite edges.
 * Adding a widget just stores and hides it. relayout() then takes the widgets out of the grid,
 * measures them, chooses the mode and places the framed group, the leading group and the
 * sub-groups, in that order. A resize leads to the same pass through the event loop. The mode
 * stored by the last pass also decides what sizeHint() and heightForWidth() answer.
 */
#include "views/toolpanel/viewtoolpanel.h"

#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/secondarytfmvalueleaf.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "param/enums/viewtype.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QMetaObject>
#include <QResizeEvent>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// The view type whose panel follows the width of its frame, not its scan.
constexpr int kWidthRuleViewType = AScanViewType;
// The stop member of a scan's sound-path range, beside its start.
const char *const kStopPathMember = "stopPath";
// The orientation value of a mirrored view.
constexpr int kMirroredOrientation = 1;

// How a mode lays out its sub-groups.
enum class Placement {
    // One flow along the rows from the start cell, wrapping after the
    // columns that fit.
    flow,
    // The same flow, each sub-group from a new row.
    flowPerGroup,
    // One row per sub-group; widgets beyond the columns that fit hidden.
    rowPerGroupClipped,
    // One widget per row in the start column, from the start row or from
    // the bottom region.
    stackLeft,
    stackLeftBottom,
    // The same at the right edge, spanning rightStackSpan columns and
    // right-aligned.
    stackRight,
    stackRightBottom,
    // The first half of the sub-groups stacked from the top, the second half
    // from the bottom region.
    splitLeft,
    splitRight,
};

Placement placementOfMode(int mode)
{
    switch (mode) {
    case ViewToolPanel::overlayTopLeft:
        return Placement::stackLeft;
    case ViewToolPanel::overlayTopRight:
        return Placement::stackRight;
    case ViewToolPanel::overlayBottomRight:
        return Placement::stackRightBottom;
    case ViewToolPanel::overlayBottomLeft:
        return Placement::stackLeftBottom;
    case ViewToolPanel::overlaySplitLeft:
        return Placement::splitLeft;
    case ViewToolPanel::overlaySplitRight:
        return Placement::splitRight;
    case ViewToolPanel::bannerWrapped:
        return Placement::flowPerGroup;
    case ViewToolPanel::bannerOneRow:
        return Placement::rowPerGroupClipped;
    default:
        return Placement::flow;
    }
}

bool framedBoxOnLeft(int mode)
{
    return mode == ViewToolPanel::overlayTopLeft || mode == ViewToolPanel::overlayBottomLeft
        || mode == ViewToolPanel::overlaySplitLeft;
}

// A planned place, worked out before the grid is touched, so that placeSubGroups() can judge a
// sub-group as a whole and then place or hide it.
struct Cell
{
    QWidget *widget = nullptr;
    int row = 0;
    int column = 0;
    int span = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The row counted from the edge the widget hugs.
    int edgeRow = 0;
    bool clipped = false;
};

// Where the next widget of the sub-groups goes along the top and along the
// bottom region.
struct PlacementCursor
{
    int topRow;
    int topColumn;
    int bottomRow;
};

// The cells of one sub-group by the placement, moving the cursor past them.
QVector<Cell> cellsOfGroup(const QList<QWidget *> &group, Placement placement, bool firstHalf, int stackColumn,
                           int columnsThatFit, PlacementCursor &cursor)
{
    const bool split = placement == Placement::splitLeft || placement == Placement::splitRight;
    const bool right = placement == Placement::stackRight || placement == Placement::stackRightBottom
        || placement == Placement::splitRight;
    const bool bottom =
        placement == Placement::stackLeftBottom || placement == Placement::stackRightBottom || (split && !firstHalf);
    QVector<Cell> cells;
    for (QWidget *widget : group) {
        Cell c;
        c.widget = widget;
        switch (placement) {
        case Placement::rowPerGroupClipped:
            // The column keeps counting past the limit. With 4 columns and a start at column 2,
            // three widgets get columns 2, 3 and 4, and the last is clipped. They share one row,
            // so clipping has no effect on the height test.
            c.clipped = cursor.topColumn >= columnsThatFit;
            c.row = c.edgeRow = cursor.topRow;
            c.column = cursor.topColumn++;
            break;
        case Placement::flow:
        case Placement::flowPerGroup:
            // The wrap is tested before placing, so a start column already past the limit moves
            // down at once. With 4 columns and a start at (0, 3), three widgets land in (0, 3),
            // (1, 0) and (1, 1).
            if (cursor.topColumn >= columnsThatFit && cursor.topColumn > 0) {
                ++cursor.topRow;
                cursor.topColumn = 0;
            }
            c.row = c.edgeRow = cursor.topRow;
            c.column = cursor.topColumn++;
            break;
        default:
            if (bottom) {
                // Bottom stacks grow downwards too: three widgets get rows 20, 21 and 22 but edge
                // rows 0, 1 and 2, which can be compared with the number of rows that fit just as
                // top rows are.
                c.row = cursor.bottomRow++;
                c.edgeRow = c.row - ViewToolPanel::farEdgeIndex;
            } else {
                c.row = c.edgeRow = cursor.topRow++;
            }
            c.column = right ? ViewToolPanel::farEdgeIndex : stackColumn;
            c.span = right ? ViewToolPanel::rightStackSpan : 1;
            c.alignment = right ? Qt::AlignRight : Qt::AlignLeft;
            break;
        }
        cells.append(c);
    }
    return cells;
}

} // namespace

ViewToolPanel::ViewToolPanel(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_ptrGrid(new QGridLayout)
    , m_framedBox(this)
{
    m_framedBox.setObjectName(QStringLiteral("framedBox"));
    // The two expanding spacers sit in column and row splitIndex and take up the spare room. This
    // pushes lower indices to the left and top, and indices from farEdgeIndex to the right and
    // bottom; without them nothing would hold the two regions apart.
    auto *horizontal = new QHBoxLayout;
    horizontal->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_ptrGrid->addLayout(horizontal, 0, splitIndex, Qt::AlignLeft);
    auto *vertical = new QVBoxLayout;
    vertical->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_ptrGrid->addLayout(vertical, splitIndex, 0, Qt::AlignLeft);
    m_ptrGrid->setContentsMargins(0, 0, 0, 0);
    m_ptrGrid->setHorizontalSpacing(1);
    m_ptrGrid->setVerticalSpacing(1);
    setLayout(m_ptrGrid);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *framedLayout = new QHBoxLayout(&m_framedBox);
    framedLayout->setContentsMargins(0, 0, 0, 0);
    framedLayout->setSpacing(1);
}

ViewToolPanel::~ViewToolPanel()
{
    // The framed box goes before the widget tree, with the framed widgets it
    // holds; the layout must not keep an item of it.
    m_ptrGrid->removeWidget(&m_framedBox);
}

void ViewToolPanel::addToFirstGroup(QWidget *widget)
{
    widget->setParent(this);
    widget->hide();
    m_leadingWidgets.append(widget);
}

void ViewToolPanel::addToSecondGroup(QWidget *widget)
{
    widget->setParent(this);
    widget->hide();
    m_framedWidgets.append(widget);
}

void ViewToolPanel::adoptWidgets(const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        widget->setParent(this);
        widget->hide();
    }
    m_subGroups.append(widgets);
}

void ViewToolPanel::clearSubGroups()
{
    while (!m_subGroups.isEmpty()) {
        QList<QWidget *> group = m_subGroups.takeFirst();
        while (!group.isEmpty())
            delete group.takeFirst();
    }
}

bool ViewToolPanel::isBannerMode(int mode)
{
    return mode == bannerStrip || mode == bannerWrapped || mode == bannerOneRow;
}

int ViewToolPanel::mirrorPresentationMode(int &mode)
{
    // The swap is its own inverse and leaves the banner modes as they are, so chooseForView() can
    // apply it to whatever mode its rules gave.
    const int found = mode;
    switch (mode) {
    case overlayTopLeft:
        mode = overlayTopRight;
        break;
    case overlayTopRight:
        mode = overlayTopLeft;
        break;
    case overlayBottomRight:
        mode = overlayBottomLeft;
        break;
    case overlayBottomLeft:
        mode = overlayBottomRight;
        break;
    case overlaySplitLeft:
        mode = overlaySplitRight;
        break;
    case overlaySplitRight:
        mode = overlaySplitLeft;
        break;
    default:
        break;
    }
    return found;
}

HView *ViewToolPanel::frameView() const
{
    // Looked up on each call rather than stored, so the panel holds no view pointer that could
    // outlive the view.
    QWidget *frame = parentWidget();
    const auto *viewWidget = frame ? frame->findChild<HViewWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return viewWidget ? viewWidget->view() : nullptr;
}

int ViewToolPanel::choosePresentationMode(int availableWidth, int availableHeight, int cellWidth) const
{
    Q_UNUSED(availableHeight)
    try {
        // Two kinds of failure end in overlayTopLeft: HException, as for an absent view or scan,
        // and std::bad_cast from the reference casts in chooseForView(). Exceptions of other types
        // pass through to the caller.
        HView *view = frameView();
        if (!view)
            throw HException(QStringLiteral("its frame shows no view"), HException::MissingObject);
        return chooseForView(*view, availableWidth, cellWidth);
    } catch (const HException &e) {
        logWarning(QStringLiteral("The tool panel keeps the top left corner: ") + e.message());
    } catch (const std::bad_cast &) {
        logWarning(QStringLiteral("The tool panel keeps the top left corner: the scan's structure does not "
                                  "match its kind"));
    }
    return overlayTopLeft;
}

int ViewToolPanel::chooseForView(HView &view, int availableWidth, int cellWidth) const
{
    const int spacing = m_ptrGrid->horizontalSpacing();
    if (view.viewTypeId() == kWidthRuleViewType) {
        int largest = -1;
        int nonEmpty = 0;
        for (const QList<QWidget *> &group : m_subGroups) {
            largest = std::max(largest, int(group.size()));
            if (!group.isEmpty())
                ++nonEmpty;
        }
        // The width the largest sub-group needs in one row. With cellWidth 61, spacing 1 and 3
        // widgets it is 183 + 2 = 185, so a free width of 186 gives bannerOneRow and 185 does not.
        // Without any widgets it is minus one spacing, so even a free width of 0 passes.
        const int needed = largest < 0 ? -spacing : cellWidth * largest + (largest - 1) * spacing;
        if (needed < availableWidth - framedWidth())
            return bannerOneRow;
        return nonEmpty == 1 ? bannerStrip : bannerWrapped;
    }

    // Held until the function returns or throws, so that the scan kind, path, angles and
    // orientation are read under one lock. The width rule above returns without taking it.
    hmi::param::ParamLocker locker;
    auto *element = dynamic_cast<KindTaggedNode *>(view.fileNode()->configRoot()->scans()->child(view.scanKey()));
    if (!element)
        throw HException(view.scanKey() + QStringLiteral(" is not a scan"), HException::MissingElement);
    ScanConfig *scan = element->scanParameters();
    const int kind = scan->scanKind()->currentKind();
    if (kind == PlainScanKind || kind == TofdScanKind)
        return bannerStrip;
    // This return comes before the orientation is read, so the panel stays at the left in a
    // mirrored view too. The test relies on the numeric order of the scan kinds: a kind numbered
    // after UndeterminedScanKind also ends here.
    if (kind >= UndeterminedScanKind)
        return overlayTopLeft;

    const double start = scan->startPath()->value();
    const auto &stop = dynamic_cast<const hmi::param::Leaf &>(*element->child(QLatin1String(kStopPathMember)));
    const double range = std::fabs(start - stop.variantValue().toDouble());

    int mode = bannerStrip;
    if (kind == BeamScanKind || kind == SecondaryTfmScanKind) {
        double first = 0.0;
        double last = 0.0;
        if (kind == BeamScanKind) {
            auto &beams = dynamic_cast<BeamScanParams &>(*scan);
            first = beams.effectiveStart()->value();
            last = beams.effectiveStop()->value();
        } else {
            // One angle serves as both ends. Inside (-90, 0) it gives overlaySplitLeft, inside (0,
            // 90) overlaySplitRight, and exactly 0 keeps the banner.
            first = last = dynamic_cast<SecondaryTfmScanParams &>(*scan).secondaryValue()->value();
        }
        // The first matching test wins. Angles -60 to -30 give overlaySplitLeft, -45 to 45
        // overlayTopLeft, 0 to 45 overlayTopRight, 45 to 100 overlayBottomRight and -100 to -45
        // overlayBottomLeft. The limits are exclusive, so 0 to 0 matches nothing and keeps the
        // banner.
        if (range < minimumPathRange)
            mode = bannerStrip;
        else if (first > firstSideLowAngle && first < firstSideHighAngle)
            mode = last < firstSideHighAngle ? overlaySplitLeft : overlayTopLeft;
        else if (last > secondSideLowAngle && last < secondSideHighAngle)
            mode = first > secondSideLowAngle ? overlaySplitRight : overlayTopRight;
        else if (first > secondSideLowAngle)
            mode = last < secondSideHighAngle ? overlaySplitRight : overlayBottomRight;
        else if (last < firstSideHighAngle)
            mode = first > firstSideLowAngle ? overlaySplitLeft : overlayBottomLeft;
    }

    const auto &orientation = dynamic_cast<const hmi::param::Leaf &>(
        *view.viewParams()->options()->child(QLatin1String(dataviewoptionkeys::orientation)));
    // Applied last, because the angle tests above choose the corner without regard to mirroring.
    if (orientation.integerValue() == kMirroredOrientation)
        mirrorPresentationMode(mode);
    return mode;
}

ViewToolPanel::CellSize ViewToolPanel::measureCells() const
{
    // Sizes are the widgets' current ones, whether shown or hidden. Framed widgets are left out,
    // as framedWidth() counts them. The spacing is part of the cell, so even a panel without
    // widgets measures 1 × 1 with the constructor's spacing, and divisions by the cell size have a
    // divisor above 0.
    CellSize cell;
    auto take = [&cell](const QWidget *widget) {
        cell.width = std::max(cell.width, widget->width());
        cell.height = std::max(cell.height, widget->height());
    };
    for (const QWidget *widget : m_leadingWidgets)
        take(widget);
    for (const QList<QWidget *> &group : m_subGroups) {
        cell.maxCount = std::max(cell.maxCount, int(group.size()));
        for (const QWidget *widget : group)
            take(widget);
    }
    cell.width += m_ptrGrid->horizontalSpacing();
    cell.height += m_ptrGrid->verticalSpacing();
    return cell;
}

int ViewToolPanel::framedWidth() const
{
    int width = 0;
    for (const QWidget *widget : m_framedWidgets)
        width += widget->width() + m_ptrGrid->horizontalSpacing();
    return width;
}

QSize ViewToolPanel::sizeHint() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return QWidget::sizeHint();
    const int height = isBannerMode(m_mode) ? heightForWidth(parent->width()) : parent->height();
    return QSize(parent->width(), height);
}

int ViewToolPanel::heightForWidth(int width) const
{
    const CellSize cell = measureCells();
    const int framed = framedWidth();
    // Past this test at least one cell fits beside the framed group, so columns is 1 or more and
    // can be divided by below.
    if (width < framed || width - framed < cell.width)
        return cell.height;
    const int columns = (width - framed) / cell.width;
    int nonEmpty = 0;
    for (const QList<QWidget *> &group : m_subGroups) {
        if (!group.isEmpty())
            ++nonEmpty;
    }
    switch (m_mode) {
    case bannerWrapped:
        // The row count comes from the largest sub-group and not from the width: 3 widgets reserve
        // 3 rows, 10 reserve 4.
        return cell.height * std::min(cell.maxCount, wrappedRowLimit);
    case bannerOneRow:
        return cell.height * nonEmpty;
    case bannerStrip:
        if (m_subGroups.size() == 1)
            return cell.height * (cell.maxCount / columns);
        return cell.height * int(partialRowTerm + double(cell.maxCount) / columns);
    default:
        return height();
    }
}

void ViewToolPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Further resizes before the queued call runs are folded into it. The flag starts out true, so
    // resizes queue nothing until relayout() has been called once.
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    // Invoked by name, so relayout must stay a slot under that name. Queued, so the grid is
    // rebuilt after the resize event has been handled.
    QMetaObject::invokeMethod(this, "relayout", Qt::QueuedConnection);
}

void ViewToolPanel::relayout()
{
    // Cleared first, so that a resize arising during this pass can queue another one.
    m_relayoutPending = false;
    updateGeometry();
    setUpdatesEnabled(false);
    // Widgets that do not fit are hidden and not added again, so they must leave the grid before
    // placement starts.
    takeWidgetsFromGrid();
    const CellSize cell = measureCells();
    m_mode = choosePresentationMode(width(), height(), cell.width);
    placeFramedGroup();
    const int column = placeLeadingGroup();
    placeSubGroups(0, column, cell);
    setUpdatesEnabled(true);
}

void ViewToolPanel::takeWidgetsFromGrid()
{
    m_ptrGrid->removeWidget(&m_framedBox);
    for (QWidget *widget : m_leadingWidgets)
        m_ptrGrid->removeWidget(widget);
    for (const QList<QWidget *> &group : m_subGroups) {
        for (QWidget *widget : group)
            m_ptrGrid->removeWidget(widget);
    }
}

void ViewToolPanel::placeFramedGroup()
{
    m_ptrGrid->addWidget(&m_framedBox, 0, framedBoxOnLeft(m_mode) ? 0 : farEdgeIndex, Qt::AlignLeft);
    for (QWidget *widget : m_framedWidgets) {
        m_framedBox.layout()->addWidget(widget);
        widget->show();
    }
}

int ViewToolPanel::placeLeadingGroup()
{
    // There is no fit test here: leading widgets are shown in any mode and at any width. The
    // returned count is the column where bannerStrip and bannerOneRow continue in row 0.
    int column = 0;
    for (QWidget *widget : m_leadingWidgets) {
        m_ptrGrid->addWidget(widget, 0, column++, Qt::AlignLeft);
        widget->show();
    }
    return column;
}

void ViewToolPanel::placeSubGroups(int row, int column, const CellSize &cell)
{
    const int rowsThatFit = cell.height > 0 ? height() / cell.height : 0;
    // Columns from the split index on belong to the right edge.
    const int columnsThatFit =
        std::clamp(cell.width > 0 ? (width() - framedWidth()) / cell.width : 1, 1, int(splitIndex));
    const bool rowZeroTaken = !m_leadingWidgets.isEmpty() || !m_framedWidgets.isEmpty();
    // Modes left to the default start in row 0 behind the leading widgets. The bottom modes place
    // their widgets by the cursor's bottomRow, so of the two values reset for them just the column
    // has an effect.
    switch (m_mode) {
    case overlayTopLeft:
    case overlayTopRight:
    case overlaySplitLeft:
    case overlaySplitRight:
    case bannerWrapped:
        if (rowZeroTaken) {
            row = 1;
            column = 0;
        }
        break;
    case overlayBottomRight:
    case overlayBottomLeft:
        row = 0;
        column = 0;
        break;
    default:
        break;
    }

    // Empty sub-groups are dropped before indexing, so that they neither use up a row nor shift
    // the split into halves.
    QList<const QList<QWidget *> *> groups;
    for (const QList<QWidget *> &group : m_subGroups) {
        if (!group.isEmpty())
            groups.append(&group);
    }
    const Placement placement = placementOfMode(m_mode);
    PlacementCursor cursor{row, column, farEdgeIndex};
    for (int index = 0; index < groups.size(); ++index) {
        // A trial copy that becomes the cursor only if the whole sub-group fits, so a hidden one
        // leaves its place to the next. In a top stack from row 0 with 5 rows, sub-groups of 3, 4
        // and 2 widgets give rows 0 to 2, then hidden (rows 3 to 6), then rows 3 and 4.
        PlacementCursor next = cursor;
        if (index > 0 && (placement == Placement::flowPerGroup || placement == Placement::rowPerGroupClipped)) {
            ++next.topRow;
            next.topColumn = 0;
        }
        // An odd count gives the top the extra sub-group: of 5, indices 0 to 2 go to the top and 3
        // and 4 to the bottom.
        const bool firstHalf = index < (groups.size() + 1) / 2;
        const QVector<Cell> cells = cellsOfGroup(*groups.at(index), placement, firstHalf, column, columnsThatFit, next);
        const bool fits =
            std::all_of(cells.cbegin(), cells.cend(), [rowsThatFit](const Cell &c) { return c.edgeRow < rowsThatFit; });
        if (!fits) {
            for (const Cell &c : cells)
                c.widget->hide();
            continue;
        }
        for (const Cell &c : cells) {
            if (c.clipped) {
                c.widget->hide();
                continue;
            }
            m_ptrGrid->addWidget(c.widget, c.row, c.column, 1, c.span, c.alignment);
            c.widget->show();
        }
        cursor = next;
    }
}

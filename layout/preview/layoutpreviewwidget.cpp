#include "layout/preview/layoutpreviewwidget.h"

#include "layout/items/itempalette.h"
#include "layout/preview/elementvaluetexts.h"
#include "layout/records/layoutdocsplit.h"

#include "config/configmodenode.h"
#include "config/configroot.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/configmode.h"
#include "param/enums/scankind.h"
#include "param/enums/view3dkind.h"
#include "param/enums/viewtype.h"
#include "support/hexception.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

const char *const kPreviewContext = "LayoutPreviewWidget";

// The picture keeps the 3:2 shape of the lists' previews, centred across
// the device.
constexpr double kAspectRatio = 1.5;
constexpr double kPlacement = 0.5;
constexpr int kPenWidth = 1;
constexpr int kLargestPointSize = 12;
constexpr int kSmallestPointSize = 2;

// The largest point size from the start down to the smallest that the
// label fits in a pane of w x h. Lists of pictures repeat few label and pane
// sizes, and each metric costs a font lookup, so a found size is kept per
// family, label and pane size (the size decides which test applies).
template <typename TooLarge>
int fittedPointSize(const QFont &base, int start, const QString &label, int w, int h, TooLarge tooLarge)
{
    static QHash<QString, int> found;
    constexpr int kMostKept = 4096;
    const QString key = base.family() + QLatin1Char('\n') + label + QLatin1Char('\n') + QString::number(w)
        + QLatin1Char('x') + QString::number(h);
    const auto kept = found.constFind(key);
    if (kept != found.constEnd())
        return kept.value();
    QFont font = base;
    int pointSize = start;
    font.setPointSize(pointSize);
    while (pointSize > kSmallestPointSize && tooLarge(QFontMetrics(font)))
        font.setPointSize(--pointSize);
    if (found.size() >= kMostKept)
        found.clear();
    found.insert(key, pointSize);
    return pointSize;
}

// The item types whose panes are named by their type rather than by the
// view they show.
const QHash<QString, const char *> &itemTypeLabels()
{
    static const QHash<QString, const char *> labels{
        {QStringLiteral("LayoutItemModel3D"), QT_TRANSLATE_NOOP("LayoutPreviewWidget", "3D")},
        {QStringLiteral("LayoutItemSummary"), QT_TRANSLATE_NOOP("LayoutPreviewWidget", "Summary")},
        {QStringLiteral("LayoutItemMeasurement"), QT_TRANSLATE_NOOP("LayoutPreviewWidget", "Meas.")},
        {QStringLiteral("LayoutItemDefault"), QT_TRANSLATE_NOOP("LayoutPreviewWidget", "Empty")},
        {QStringLiteral("LayoutItem"), QT_TRANSLATE_NOOP("LayoutPreviewWidget", "Item")},
    };
    return labels;
}

// A scene view (view type 0) is named by the kind of its scan.
QString sceneLabelOfScanKind(int scanKind)
{
    switch (scanKind) {
    case BeamScanKind:
        return QCoreApplication::translate(kPreviewContext, "S");
    case SecondaryTfmScanKind:
    case ScanTypeOmegaKind:
        return QCoreApplication::translate(kPreviewContext, "TFM'");
    case FmcScanKind:
        return QCoreApplication::translate(kPreviewContext, "FMC");
    case TfmScanKind:
        return QCoreApplication::translate(kPreviewContext, "TFM");
    default:
        return QString();
    }
}

QString viewTypeLabel(int viewType)
{
    const QString text = elementValueText(viewType);
    return text.isEmpty() ? text : QCoreApplication::translate(kPreviewContext, text.toLatin1().constData());
}

// The mark of a pane whose view shows the amplitude or the depth palette.
QString paletteMarkOf(const QDomDocument &content)
{
    if (content.isNull())
        return QString();
    const QDomNodeList options = content.elementsByTagName(viewKindMarkOptionKey());
    if (options.isEmpty())
        return QString();
    const QString value = options.item(0).toElement().attribute(QStringLiteral("value"));
    if (value == viewKindMarkName(1))
        return QString(QChar(0x21D3));
    if (value == viewKindMarkName(0))
        return QStringLiteral("%");
    return QString();
}

// Under the parameter lock: a first open file that drives conventional
// channels only has its panes highlighted in the first palette.
HighlightPalette highlightPaletteOfFirstFile()
{
    hmi::param::ParamLocker locker;
    try {
        const ConfigRoot *config = firstFileNode()->configRoot();
        if (config && config->configMode()->integerValue() == ConventionalOnlyConfigMode)
            return HighlightPalette::First;
    } catch (const HException &) {
        // No open file: the second palette.
    }
    return HighlightPalette::Second;
}

// The first child's share of the extent: weights below 0 count as 0, and
// children of no weight share equally. In 64 bits: weights reach the int's
// maximum, and so do their sum and their product with the extent.
int firstShare(int extent, int firstWeight, int secondWeight)
{
    const qint64 first = std::max(0, firstWeight);
    const qint64 sum = first + std::max(0, secondWeight);
    if (sum <= 0)
        return extent / 2;
    return static_cast<int>(qint64(extent) * first / sum);
}

} // namespace

LayoutPreviewWidget::LayoutPreviewWidget(QWidget *parent)
    : QWidget(parent)
    , m_font(QStringLiteral("DejaVu Sans"))
{
    setObjectName(QStringLiteral("layoutPreview"));
}

LayoutPreviewWidget::~LayoutPreviewWidget() = default;

void LayoutPreviewWidget::loadLayout(const LayoutContext &layout, const ConfigRoot *file)
{
    m_layout = layout;
    if (m_layout.isSingleView()) {
        HLayoutDoc &document = m_layout.sheets.front().front();
        binarizeSplitDescription(document.splitDescription);
        if (file && file->scans()) {
            hmi::param::ParamLocker locker;
            // Only the scan numbers of the labels follow the file; a layout
            // that does not fit it keeps its own.
            m_layout.reorderScanIds(0, *file->scans());
        }
    }
    update();
}

void LayoutPreviewWidget::clear()
{
    m_highlightedPane = 0;
    m_layout = LayoutContext();
    update();
}

void LayoutPreviewWidget::setLabelMode(int mode)
{
    m_labelMode = mode;
    update();
}

void LayoutPreviewWidget::setHighlightedPane(int paneId)
{
    m_highlightedPane = paneId;
    update();
}

void LayoutPreviewWidget::renderToPixmap(QPixmap &target)
{
    if (target.isNull())
        return;
    target.fill(palette().color(QPalette::Active, QPalette::Base));
    drawOnto(target);
}

void LayoutPreviewWidget::paintEvent(QPaintEvent *)
{
    drawOnto(*this);
}

void LayoutPreviewWidget::mousePressEvent(QMouseEvent *event)
{
    emit signalPressed(this);
    event->ignore();
}

void LayoutPreviewWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit signalDoubleClicked(this);
    event->ignore();
}

void LayoutPreviewWidget::drawOnto(QPaintDevice &device)
{
    QPainter painter(&device);
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Text), kPenWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.setFont(m_font);
    const int width = device.width();
    const int height = device.height();
    const int left = static_cast<int>((width - kAspectRatio * height) * kPlacement);
    const QRect rect(QPoint(left, 0), QPoint(left + static_cast<int>(kAspectRatio * height) - 2, height - 2));
    if (m_layout.isSingleView())
        drawNode(painter, m_layout.sheets.front().front().splitDescription, rect);
    else
        painter.drawRect(rect);
}

void LayoutPreviewWidget::drawNode(QPainter &painter, const LayoutDocSplit &node, const QRect &rect) const
{
    // Below a pixel nothing more can be told apart.
    if (rect.width() < 1 || rect.height() < 1)
        return;
    if (node.isLeaf()) {
        drawLeaf(painter, node.id, rect);
        return;
    }
    // Two children's outlines trace the whole of this one's, so it is drawn
    // only where they leave some of it.
    const bool split = node.orientation == LayoutDocSplit::Stacked || node.orientation == LayoutDocSplit::SideBySide;
    if (!split || node.children.size() < 2)
        painter.drawRect(rect);
    const LayoutDocSplitChild &first = node.children.front();
    const int secondWeight = node.children.size() > 1 ? node.children[1].extent : 0;
    QRect firstRect = rect;
    QRect secondRect = rect;
    if (node.orientation == LayoutDocSplit::Stacked) {
        const int share = firstShare(rect.height(), first.extent, secondWeight);
        firstRect.setHeight(share);
        secondRect.setTop(rect.top() + share);
    } else if (node.orientation == LayoutDocSplit::SideBySide) {
        const int share = firstShare(rect.width(), first.extent, secondWeight);
        firstRect.setWidth(share);
        secondRect.setLeft(rect.left() + share);
    } else {
        return;
    }
    drawNode(painter, first, firstRect);
    if (node.children.size() > 1)
        drawNode(painter, node.children[1], secondRect);
}

void LayoutPreviewWidget::drawLeaf(QPainter &painter, int leafId, const QRect &rect) const
{
    if (leafId == m_highlightedPane)
        painter.fillRect(rect,
                         highlightPalette(currentItemTheme(), highlightPaletteOfFirstFile()).brush(QPalette::Base));
    painter.drawRect(rect);
    if (m_labelMode == RectanglesOnly)
        return;
    const int w = rect.width();
    const int h = rect.height();
    const int pointSize = std::min({w, h, kLargestPointSize});
    if (pointSize <= 0)
        return;
    const QString label = paneLabel(leafId);
    if (label.isEmpty())
        return;
    QFont font = m_font;
    if (w < h) {
        // One character under the other.
        auto tooLarge = [&](const QFontMetrics &metrics) {
            return metrics.height() * label.size() >= h || metrics.horizontalAdvance(label.at(0)) >= w;
        };
        font.setPointSize(fittedPointSize(font, pointSize, label, w, h, tooLarge));
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const int columnTop = rect.top() + (h - metrics.height() * label.size()) / 2;
        for (int j = 0; j < label.size(); ++j) {
            const QString character(label.at(j));
            const int x = rect.left() + (w - metrics.horizontalAdvance(character)) / 2;
            painter.drawText(x, columnTop + j * metrics.height() + metrics.ascent(), character);
        }
        return;
    }
    auto tooLarge = [&](const QFontMetrics &metrics) {
        return h < metrics.height() || w < metrics.horizontalAdvance(label);
    };
    font.setPointSize(fittedPointSize(font, pointSize, label, w, h, tooLarge));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.drawText(rect.left() + (w - metrics.horizontalAdvance(label)) / 2,
                     rect.top() + (h - metrics.height()) / 2 + metrics.ascent(), label);
}

QString LayoutPreviewWidget::paneLabel(int leafId) const
{
    if (!m_layout.isSingleView())
        return QString();
    const std::vector<LayoutDocItem> &items = m_layout.sheets.front().front().items;
    const auto found = std::find_if(items.rbegin(), items.rend(),
                                    [leafId](const LayoutDocItem &item) { return item.nodeId == leafId; });
    if (found == items.rend())
        return QString();
    const LayoutDocItem &item = *found;
    const auto typeLabel = itemTypeLabels().constFind(item.itemType);
    if (typeLabel != itemTypeLabels().cend()) {
        if (item.itemType == QLatin1String("LayoutItemModel3D") && item.subtype == Plan3DView)
            return QCoreApplication::translate(kPreviewContext, "Plan");
        return QCoreApplication::translate(kPreviewContext, typeLabel.value());
    }
    QString label;
    if (item.subtype == SceneViewType) {
        const LayoutDocNode &file = m_layout.files.front();
        if (file.scanKinds.contains(item.scanId))
            label = sceneLabelOfScanKind(file.scanKinds.value(item.scanId));
    } else if (item.subtype > 0) {
        label = viewTypeLabel(item.subtype);
    }
    label += paletteMarkOf(item.content);
    if (m_layout.kind == LayoutContext::SingleFile && item.scanId != -1)
        label += QString::number(item.scanId + 1);
    return label;
}

/*
 * Draws the readout text of a one-point cursor. A draw takes the parameter lock, fetches the
 * cursor's layer, turns the reading chosen by the axis kind into text, puts the layer's name in
 * front when asked, and places the result by the label's side and the cursor's last pixels. The
 * node may vanish between draws, so it is tested each time.
 */
#include "views/cursors/cursorpositionlabel.h"

#include "views/cursors/hviewcursor.h"
#include "views/framework/hview.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

using hmi::param::ParamLocker;

namespace {

// The reading of the point along the axis kind; null for the plain axis.
const hmi::param::Param *readingOf(const CursorMeasurements &point, int valueKind)
{
    switch (valueKind) {
    case XAxisKind:
        return point.dataCoordinates()->first();
    case YAxisKind:
        return point.dataCoordinates()->second();
    case ZAxisKind:
        return point.dataCoordinates()->third();
    case FocalLawAxisKind:
        return point.beamIndex();
    case MetalPathAxisKind:
        return point.ultrasoundPosition();
    case AmplitudeAxisKind:
        return point.amplitude();
    case SecondYAxisKind:
        return point.scanPosition();
    case SecondXAxisKind:
        return point.indexPosition();
    case SampleIndexAxisKind:
        return point.sampleIndex();
    default:
        return nullptr;
    }
}

} // namespace

const char *const CursorPositionLabel::nameSeparator = ": ";

CursorPositionLabel::CursorPositionLabel(HViewCursor *cursor, const QString &id, hmi::param::Param *node, int side,
                                         int valueKind, bool withLayerName)
    : m_ptrCursor(cursor)
    , m_id(id)
    , m_ptrNode(node)
    , m_side(side)
    , m_valueKind(valueKind)
    , m_withLayerName(withLayerName)
{
}

CursorPositionLabel::~CursorPositionLabel() = default;

// Offsets the text from an anchor pixel by fixed distances, whatever the text's length, and flips
// it near an edge.
QPoint CursorPositionLabel::labelPosition(int width, int height, int scanKind) const
{
    const QPoint &anchor = m_ptrCursor->pixelPos(0);
    const int x = anchor.x();
    const int y = anchor.y();
    switch (m_side) {
    case besidePoint:
        // In a view 400 wide, a point at x 335 puts the text at 347, while one at 340 flips it to
        // 282; a point in the top ten rows gets its text below.
        return QPoint(x + 64 >= width ? x - 58 : x + 12, y <= 9 ? y + 23 : y - 10);
    case alongHorizontalAxis:
        if (m_ptrCursor->kind() == AngularLayerKind) {
            const QPoint &third = m_ptrCursor->pixelPos(2);
            // With width 400 and scan kind 0, a third point at x 40 gives 7 and one at 250 gives
            // 257; the qMax keeps shifted text from starting left of pixel 7.
            const bool shifted = scanKind == 0 && (third.x() < width / 2 || third.x() + 60 >= width);
            return QPoint(shifted ? qMax(third.x() - 60, 0) + 7 : third.x() + 7, third.y() + 13);
        }
        return QPoint(x < 60 ? x + 12 : x - 53, height - 6);
    case alongVerticalAxis:
        // At height 300, y 280 leaves fewer than 28 pixels below, so the baseline goes up to 257.
        return QPoint(8, y + 28 > height ? y - 23 : y + 23);
    default:
        logError(QStringLiteral("Cursor %1 has a label on side %2, which is none").arg(m_id).arg(m_side));
        return QPoint(7, -5);
    }
}

QString CursorPositionLabel::readingText() const
{
    const auto *point = dynamic_cast<const CursorMeasurements *>(m_ptrNode.data());
    // The cast also yields null for a destroyed node or one that is no point, so both give an
    // empty reading, as an invalid point does.
    if (!point || !m_ptrNode->isValid())
        return QString();
    const hmi::param::Param *reading = readingOf(*point, m_valueKind);
    return reading ? reading->displayText() : QString();
}

void CursorPositionLabel::draw(QPainter *painter)
{
    if (!m_ptrNode) {
        logError(QStringLiteral("The label of cursor %1 lost the point it shows").arg(m_id));
        return;
    }
    try {
        ParamLocker locker;
        const LayerProperties *layer = m_ptrCursor->layer();
        if (!layer)
            throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
        // Only an angular cursor's placement depends on the scan kind, so the source file is not
        // looked up for the others.
        const int scanKind =
            m_ptrCursor->kind() == AngularLayerKind ? LayerProperties::sourceFileOf(layer)->scanKind() : 0;
        QString text = readingText();
        if (m_withLayerName) {
            const QString name = layer->shortText()->valueText();
            // A name A with the reading 12.5 shows as A: 12.5; without a reading the name stands
            // alone.
            text = text.isEmpty() ? name : name + QLatin1String(nameSeparator) + text;
        }
        const QSize size = m_ptrCursor->view()->pixelSize();
        const QPoint at = labelPosition(size.width(), size.height(), scanKind);
        drawCursorLabelText(painter, at.x(), at.y(), text);
    } catch (const HException &error) {
        logError(QStringLiteral("The label of cursor %1 cannot be drawn: %2").arg(m_id, error.message()));
    } catch (const std::exception &error) {
        logError(QStringLiteral("The label of cursor %1 cannot be drawn: %2")
                     .arg(m_id, QString::fromLocal8Bit(error.what())));
    }
}

/*
 * Draws the layer's short text as a title near the cursor, reading layer and positions under the
 * parameter lock and painting after its release.
 */
#include "views/cursors/annotationtitlelabel.h"

#include "views/cursors/hviewcursor.h"

#include "config/layers/layerproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/logging.h"

AnnotationTitleLabel::AnnotationTitleLabel(HViewCursor *cursor, const QString &id)
    : m_ptrCursor(cursor)
    , m_id(id)
{
}

AnnotationTitleLabel::~AnnotationTitleLabel() = default;

void AnnotationTitleLabel::draw(QPainter *painter)
{
    QString text;
    int u = 0;
    int v = 0;
    {
        hmi::param::ParamLocker locker;
        const LayerProperties *layer = m_ptrCursor->layer();
        if (!layer) {
            logError(QStringLiteral("The title of annotation %1 has no layer to name it").arg(m_id));
            return;
        }
        if (layer->kindValue() == RectangleBoxLayerKind) {
            const QPoint &first = m_ptrCursor->pixelPos(1);
            const QPoint &last = m_ptrCursor->pixelPos(2);
            // Counted from the right edge, whichever corner that is; with the 7 added below, the
            // title starts 33 pixels left of it.
            u = qMax(first.x(), last.x()) - 40;
            if (u < 0 && !m_ptrCursor->isAnnotation())
                u = 0;
            // The title goes above the top edge if there is room, otherwise below it: top 50 draws
            // at 40, top 10 at 28, and tops under 5 at 13.
            v = qMin(first.y(), last.y());
            if (v - 5 < 0)
                v = 18;
            else if (v - 5 > 17)
                v -= 5;
            else
                v += 23;
        }
        text = layer->shortText()->valueText();
    }
    drawCursorLabelText(painter, u + 7, v - 5, text);
}

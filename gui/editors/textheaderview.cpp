/*
 * Paints a header in which neighbouring sections with equal captions appear as one. Painting walks
 * the sections in visual order, gathers each run, and has the view's own style draw it as a single
 * header control; the base class's painting is not called. The style object belongs to the view
 * and is detached before it is destroyed.
 */
#include "gui/editors/textheaderview.h"

#include "gui/editors/headersplitstyle.h"

#include <QPainter>
#include <QStyleOptionHeader>

TextHeaderView::TextHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_headerStyle(std::make_unique<HeaderSplitStyle>())
{
    // A widget does not take ownership of its style, so the member keeps it alive.
    setStyle(m_headerStyle.get());
}

TextHeaderView::~TextHeaderView()
{
    // Back to the application's style before the one it drew with goes.
    setStyle(nullptr);
}

QSize TextHeaderView::sizeHint() const
{
    return QHeaderView::sizeHint() + QSize(0, kExtraHeight);
}

QString TextHeaderView::groupCaption(int visualIndex) const
{
    if (!model())
        return QString();
    // The model knows logical columns only, hence the conversion. Columns moved apart by the user
    // thus stop forming one run.
    return model()->headerData(logicalIndex(visualIndex), orientation(), kGroupCaptionRole).toString();
}

void TextHeaderView::paintEvent(QPaintEvent *)
{
    const int sections = count();
    if (sections == 0)
        return;
    QPainter painter(viewport());
    for (int first = 0; first < sections;) {
        const QString caption = groupCaption(first);
        int last = first;
        // Captions A, A, B give the runs 0 to 1 and 2. Neighbours without a caption compare equal
        // too and form one blank run.
        while (last + 1 < sections && groupCaption(last + 1) == caption)
            ++last;
        const int start = sectionViewportPosition(logicalIndex(first));
        const int end = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
        const QRect run = orientation() == Qt::Horizontal ? QRect(start, 0, end - start, viewport()->height())
                                                          : QRect(0, start, viewport()->width(), end - start);

        painter.save();
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.state.setFlag(QStyle::State_Enabled, isEnabled());
        option.state.setFlag(QStyle::State_Active, window()->isActiveWindow());
        option.rect = run;
        // A run 100 pixels wide leaves 97 for the caption.
        option.text = textElideMode() == Qt::ElideNone
            ? caption
            : option.fontMetrics.elidedText(caption, textElideMode(), run.width() - kCaptionMargin);
        option.textAlignment = defaultAlignment();
        option.iconAlignment = Qt::AlignVCenter;
        if (sections == 1)
            option.position = QStyleOptionHeader::OnlyOneSection;
        else if (first == 0)
            option.position = QStyleOptionHeader::Beginning;
        else if (last == sections - 1)
            option.position = QStyleOptionHeader::End;
        else
            option.position = QStyleOptionHeader::Middle;
        option.orientation = orientation();
        // The run may cover several sections, so no single index is given.
        option.section = -1;
        const QPointF brushOrigin = painter.brushOrigin();
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        painter.setBrushOrigin(brushOrigin);
        painter.restore();
        first = last + 1;
    }
}

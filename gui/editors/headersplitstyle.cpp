#include "gui/editors/headersplitstyle.h"

#include <QStyleOptionHeader>

#include <memory>

HeaderSplitStyle::HeaderSplitStyle() = default;

void HeaderSplitStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if (!option)
        return;
    // The parts of a header (its section, its label) come back through this
    // proxy from the base style: they are drawn in the half given already.
    if (element != CE_Header) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    std::unique_ptr<QStyleOption> half;
    if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option))
        half = std::make_unique<QStyleOptionHeader>(*header);
    else
        half = std::make_unique<QStyleOption>(*option);
    const QRect r = option->rect;
    const int middle = r.top() + (r.bottom() - r.top()) / 2;
    const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option);
    if (header && header->section < 0)
        half->rect.setBottom(middle);
    else
        half->rect.setTop(middle);
    QProxyStyle::drawControl(element, half.get(), painter, widget);
}

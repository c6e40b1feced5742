#pragma once

#include <QProxyStyle> // base class

// The style of a grouped header over the application's style: a header
// drawn with section number -1 (a group caption) takes the upper half of its
// rectangle, any other the lower half. Nothing is drawn without an option.
class HeaderSplitStyle : public QProxyStyle
{
    Q_OBJECT

public:
    HeaderSplitStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

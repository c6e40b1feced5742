#pragma once

#include "layout/items/layoutitemcontainer.h"

#include <QColor>
#include <QPixmap>

// Item and container types of the tests' own, as the application's item
// classes are: each names itself, and the item answers a dropped layout as
// told.
class TestItem : public LayoutItem
{
    Q_OBJECT

public:
    explicit TestItem(QWidget *parent = nullptr)
        : LayoutItem(parent)
    {
        setItemType(QStringLiteral("TestItem"));
        setContainerType(QStringLiteral("TestContainer"));
    }

    bool acceptsLayoutDrop() const override { return m_acceptsDrop; }
    void setAcceptsDrop(bool accepts) { m_acceptsDrop = accepts; }

signals:
    void signalWindowTitleChanged();

private:
    bool m_acceptsDrop = true;
};

class OtherTestItem : public LayoutItem
{
    Q_OBJECT

public:
    OtherTestItem() { setItemType(QStringLiteral("OtherTestItem")); }
};

// An item whose picture is a pattern of its own, unlike what it shows.
class PatternItem : public LayoutItem
{
    Q_OBJECT

public:
    // Squares of four pixels, red and blue.
    static QColor patternColor(int x, int y);

    QPixmap renderToPixmap() override;
};

// A container that shows a title and owns a pane: it counts the title
// changes and close requests of its hosted item.
class TestContainer : public LayoutItemContainer
{
    Q_OBJECT

public:
    int titleChanges = 0;
    QList<bool> closeRequests;

public slots:
    void slotWindowTitleChanged() { ++titleChanges; }
    void slotCloseEvent(bool force) override { closeRequests << force; }
};

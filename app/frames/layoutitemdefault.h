#pragma once

#include "layout/items/layoutitem.h" // base class

class QLabel;

// The content of an empty pane: the vendor's logo above the hint that a view
// can be dragged there. Its item type also marks the pane as empty.
class LayoutItemDefault : public LayoutItem
{
    Q_OBJECT

public:
    // The name under which the item factory makes it.
    static QString typeName();
    static void registerItemType();

    // With the logo when the product shows the vendor's logo.
    explicit LayoutItemDefault(QWidget *parent = nullptr);
    LayoutItemDefault(QWidget *parent, bool showLogo);
    ~LayoutItemDefault() override;

    QLabel *hintLabel() const { return m_ptrHint; }
    // Null without the logo.
    QLabel *logoLabel() const { return m_ptrLogo; }

private:
    QLabel *m_ptrHint;
    QLabel *m_ptrLogo = nullptr;
};

// Whether the default item shows the vendor's logo: this build always does.
bool showsVendorLogo();

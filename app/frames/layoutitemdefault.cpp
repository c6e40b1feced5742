#include "app/frames/layoutitemdefault.h"

#include "app/frames/layoutframe.h"
#include "app/frames/sharedhintslabel.h"
#include "app/startup/applicationidentity.h"

#include "layout/items/layoutitemfactory.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char *const kLogoImage = "productBranding:/images/vendor_logo.png";

} // namespace

QString LayoutItemDefault::typeName()
{
    return QStringLiteral("LayoutItemDefault");
}

void LayoutItemDefault::registerItemType()
{
    LayoutItemFactory::registerCreator<LayoutItemDefault>(typeName());
}

LayoutItemDefault::LayoutItemDefault(QWidget *parent)
    : LayoutItemDefault(parent, showsVendorLogo())
{
}

LayoutItemDefault::LayoutItemDefault(QWidget *parent, bool showLogo)
    : LayoutItem(parent)
{
    setObjectName(QStringLiteral("layoutItemDefault"));
    setItemType(typeName());
    setContainerType(LayoutFrame::typeName());
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    if (showLogo) {
        m_ptrLogo = new QLabel(this);
        m_ptrLogo->setObjectName(QStringLiteral("logoLabel"));
        m_ptrLogo->setPixmap(QPixmap(QString::fromLatin1(kLogoImage)));
        m_ptrLogo->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_ptrLogo);
    }
    m_ptrHint = new SharedHintsLabel(tr("Drag-and-drop view here ..."), this);
    m_ptrHint->setObjectName(QStringLiteral("hintLabel"));
    m_ptrHint->setAlignment(Qt::AlignCenter);
    m_ptrHint->setWordWrap(true);
    m_ptrHint->setPalette(QApplication::palette());
    QFont font = m_ptrHint->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() - 1);
    m_ptrHint->setFont(font);
    layout->addWidget(m_ptrHint);
    layout->addStretch();
}

LayoutItemDefault::~LayoutItemDefault() = default;

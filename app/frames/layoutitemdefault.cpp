#include "app/frames/layoutitemdefault.h"

#include "app/frames/layoutframe.h"
#include "app/frames/sharedhintslabel.h"

#include "layout/items/layoutitemfactory.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmapCache>
#include <QVBoxLayout>

namespace {

const char *const kLogoImage = "productBranding:/images/vendor_logo.png";

// The logo is a resource found through the branding's search paths: it is
// decoded once for those paths and then found in the pixmap cache, where
// loading it by name for every pane would look the file up again in each
// of them.
QPixmap logoPixmap()
{
    const QString key = QString::fromLatin1(kLogoImage) + QLatin1Char('\n')
        + QDir::searchPaths(QStringLiteral("productBranding")).join(QLatin1Char('\n'));
    QPixmap logo;
    if (!QPixmapCache::find(key, &logo)) {
        logo.load(QString::fromLatin1(kLogoImage));
        QPixmapCache::insert(key, logo);
    }
    return logo;
}

} // namespace

bool showsVendorLogo()
{
    return true;
}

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
        m_ptrLogo->setPixmap(logoPixmap());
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

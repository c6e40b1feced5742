#include "app/frames/layoutframemenubar.h"

#include "app/frames/sharedhintslabel.h"

#include "support/productcolorscheme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QToolButton>

namespace {

constexpr int kBarHeight = 20;
constexpr int kButtonSize = 20;
constexpr int kIconSize = 16;

const char *const kUndockImage = ":/images/undock.bmp";
const char *const kMaximizeIcon = ":/icons/windows/maximizeItem.png";
const char *const kUnmaximizeIcon = ":/icons/windows/unmaximizeItem.png";
const char *const kCloseIcon = ":/icons/windows/closeItem.png";

// The images are resources, which do not change while the program runs:
// each is decoded once and then found in the pixmap cache by its path
// alone. Loading by file name would read the file again for every button,
// and even a cached load asks the file's size and time.
QPixmap resourcePixmap(const char *path)
{
    const QString key = QString::fromLatin1(path);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon iconOf(const char *path)
{
    return QIcon(resourcePixmap(path));
}

QToolButton *makeButton(QWidget *parent, const QString &name, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(iconOf(icon));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(kIconSize, kIconSize));
    return button;
}

} // namespace

LayoutFrameMenuBar::LayoutFrameMenuBar(QWidget *parent, const QString &objectName)
    : QWidget(parent)
{
    setObjectName(objectName);
    setFixedHeight(kBarHeight);
    setFocusPolicy(Qt::ClickFocus);
    setPalette(QApplication::palette());
    setAcceptDrops(false);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("imageLabel"));
    image->setPixmap(resourcePixmap(kUndockImage));
    layout->addWidget(image, 0, Qt::AlignLeft);
    m_ptrTitleLabel = new SharedHintsLabel(this);
    m_ptrTitleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_ptrTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on the title gives the bar the focus: the press looks for a
    // widget that takes click focus from the label upwards. A label that
    // took focus itself would hold a text document to lay its title out.
    m_ptrTitleLabel->setFocusProxy(this);
    layout->addWidget(m_ptrTitleLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch();
    m_ptrMaximizeButton = makeButton(this, QStringLiteral("maximizeButton"), kMaximizeIcon);
    layout->addWidget(m_ptrMaximizeButton, 0, Qt::AlignRight);
    m_ptrCloseButton = makeButton(this, QStringLiteral("closeButton"), kCloseIcon);
    layout->addWidget(m_ptrCloseButton, 0, Qt::AlignRight);
    connect(m_ptrCloseButton, SIGNAL(clicked()), this, SLOT(closeButtonPressed()));
    connect(m_ptrMaximizeButton, SIGNAL(clicked()), this, SLOT(minMaxButtonPressed()));
}

LayoutFrameMenuBar::~LayoutFrameMenuBar() = default;

void LayoutFrameMenuBar::setTitle(const QString &text)
{
    m_ptrTitleLabel->setText(text);
}

QString LayoutFrameMenuBar::titleText() const
{
    return m_ptrTitleLabel->text();
}

void LayoutFrameMenuBar::setActive(bool active)
{
    m_active = active;
    update();
}

void LayoutFrameMenuBar::enableCloseButton()
{
    m_ptrCloseButton->setEnabled(true);
}

void LayoutFrameMenuBar::setMaximized(bool maximized)
{
    m_ptrMaximizeButton->setIcon(iconOf(maximized ? kUnmaximizeIcon : kMaximizeIcon));
}

void LayoutFrameMenuBar::minMaxButtonPressed()
{
    setFocus(Qt::OtherFocusReason);
    emit signalMinMaxEvent();
}

void LayoutFrameMenuBar::closeButtonPressed()
{
    m_ptrCloseButton->setEnabled(false);
    emit signalCloseEvent(false);
}

void LayoutFrameMenuBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(QPointF(0, height()), QPointF(width(), 0));
    if (m_active) {
        gradient.setColorAt(0, activeFrameGradientStartColor());
        gradient.setColorAt(1, activeFrameGradientEndColor());
    } else {
        gradient.setColorAt(0, palette().color(QPalette::Window));
        gradient.setColorAt(1, Qt::gray);
    }
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

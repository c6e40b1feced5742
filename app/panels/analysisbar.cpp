/*
 * Shows one numeric leaf in a spin box and a slider, and replays it by stepping the slider with a
 * timer. An edit in either widget goes through writeToLeaf() into the leaf; the leaf's
 * notification then runs slotParamSysChanged(), which sets both widgets with their signals
 * blocked. The timer moves nothing but the slider, so a replay step takes the same path as a drag
 * by hand. Access to leaves happens under a ParamLocker, and the replay timer id doubles as the
 * playing state, with -1 for stopped.
 */
#include "app/panels/analysisbar.h"

#include "config/preferencesbase.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/logging.h"
#include "support/productcolorscheme.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimerEvent>

#include <cmath>
#include <limits>

namespace {

constexpr int kBarHeight = 25;
constexpr int kSpacing = 3;
constexpr int kMargin = 2;
constexpr int kIconSize = 16;

const char *const kPlayIcon = ":/icons/menus/play.png";
const char *const kStopIcon = ":/icons/menus/stop.png";
const char *const kFrameRateKey = "analysisReplayFrameRate";

// The value types a bar can show (QMetaType ids).
bool isSupportedType(int type)
{
    // Keep in step with the cases of writeToLeaf(): a type added here alone would be shown, but
    // each edit of it would be logged and dropped.
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::Double;
}

void logUnsupportedType()
{
    logError(QStringLiteral("Unsupported DataType in Analysis Bar"));
}

// Truncated toward zero and kept within the int range: the slider holds
// ints, the leaves may hold any unsigned or double.
int toSliderValue(double value)
{
    // Converting a NaN to int is undefined behaviour, so it becomes 0 before any bounding.
    if (std::isnan(value))
        return 0;
    // 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. The bounds are applied as doubles,
    // which hold every int exactly, so the final cast stays in range.
    const double truncated = std::trunc(value);
    return int(qBound(double(std::numeric_limits<int>::min()), truncated, double(std::numeric_limits<int>::max())));
}

// The same for an unsigned leaf, within the unsigned range.
unsigned toUnsignedValue(double value)
{
    if (std::isnan(value))
        return 0;
    // -5.0 gives 0, 7.8 gives 7 and 5e9 gives 4294967295.
    return unsigned(qBound(0.0, std::trunc(value), double(std::numeric_limits<unsigned>::max())));
}

void setBlackTexts(QWidget &widget)
{
    // Starts from the widget's present palette and leaves the disabled group alone, so a disabled
    // widget keeps its usual text colour.
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::black);
    }
    widget.setPalette(palette);
}

// Null when the path leads to no leaf, which callers must check. Each caller holds a ParamLocker.
hmi::param::Leaf *frameRateLeaf()
{
    return qobject_cast<hmi::param::Leaf *>(hmi::param::ParamSys::findByPath(
        hmi::param::StandardNames::prefs() + QLatin1Char('/') + QLatin1String(kFrameRateKey)));
}

} // namespace

AnalysisBar::AnalysisBar(QWidget *parent, const QString &objectName, bool showPlayButton)
    : QFrame(parent)
    , m_frameRate(PreferencesBase::kDefaultReplayFrameRate)
{
    setObjectName(objectName);
    setFixedHeight(kBarHeight);
    setFocusPolicy(Qt::ClickFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_ptrSpinBox = new QDoubleSpinBox(this);
    m_ptrSpinBox->setObjectName(QStringLiteral("spinBox"));
    // Whole steps: a double leaf shows its rounded value.
    m_ptrSpinBox->setDecimals(0);
    m_ptrSlider = new QSlider(Qt::Horizontal, this);
    m_ptrSlider->setObjectName(QStringLiteral("slider"));
    m_ptrPlayButton = new QPushButton(this);
    m_ptrPlayButton->setObjectName(QStringLiteral("playButton"));
    m_ptrPlayButton->setIcon(QIcon(QString::fromLatin1(kPlayIcon)));
    m_ptrPlayButton->setIconSize(QSize(kIconSize, kIconSize));
    {
        hmi::param::ParamLocker locker;
        readFrameRate();
        if (hmi::param::Leaf *rate = frameRateLeaf())
            rate->connectAffected(this, SLOT(slotFrameRateParamChanged()));
    }
    layout->addWidget(m_ptrSpinBox);
    layout->addWidget(m_ptrSlider);
    layout->addWidget(m_ptrPlayButton);
    // The button is created even when it is not wanted, because the other methods use it without a
    // null check.
    if (!showPlayButton)
        m_ptrPlayButton->hide();
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_ptrSpinBox),
                            static_cast<QWidget *>(m_ptrSlider), static_cast<QWidget *>(m_ptrPlayButton)})
        setBlackTexts(*widget);
    // Connected after the widgets are set up, so nothing done to them above is written to a leaf.
    connect(m_ptrSlider, SIGNAL(valueChanged(int)), this, SLOT(slotSliderMoved()));
    connect(m_ptrSpinBox, SIGNAL(valueChanged(double)), this, SLOT(slotSpinBoxChanged()));
    connect(m_ptrPlayButton, SIGNAL(clicked()), this, SLOT(slotStartStopTimer()));
}

AnalysisBar::~AnalysisBar()
{
    stopReplayTimer();
}

hmi::param::Leaf *AnalysisBar::boundParam() const
{
    // Without a leaf, binding and writing do nothing and a refresh merely shows the bar.
    return nullptr;
}

void AnalysisBar::setFrameState(int active)
{
    // paintEvent() takes any value other than 0 as active.
    m_frameState = active;
    update();
}

void AnalysisBar::setPlayButtonHidden(bool hidden)
{
    m_ptrPlayButton->setHidden(hidden);
}

void AnalysisBar::bindToLeaf()
{
    hmi::param::ParamLocker locker;
    if (hmi::param::Leaf *leaf = boundParam()) {
        // A leaf labelled "Step" with the value 12 reads "Step - 12".
        m_ptrSpinBox->setPrefix(leaf->labelText() + QStringLiteral(" - "));
        leaf->connectAffected(this, SLOT(slotParamSysChanged()));
    }
}

void AnalysisBar::slotParamSysChanged()
{
    // Without the blockers, a refresh would write back what the widgets made of the value: a
    // double leaf at 2.7 puts the slider at 2, and that 2 would be stored in the leaf.
    const QSignalBlocker sliderBlocker(m_ptrSlider);
    const QSignalBlocker spinBoxBlocker(m_ptrSpinBox);
    bool visible = true;
    {
        hmi::param::ParamLocker locker;
        if (hmi::param::Leaf *leaf = boundParam()) {
            const QVariant value = leaf->variantValue();
            if (isSupportedType(value.userType())) {
                const QVariant traits = leaf->traits(false);
                // A leaf without traits gets the whole int range and a step of 1.
                double minimum = std::numeric_limits<int>::min();
                double maximum = std::numeric_limits<int>::max();
                double step = 1.0;
                if (traits.canConvert<hmi::param::Leaf::Traits>()) {
                    const auto record = traits.value<hmi::param::Leaf::Traits>();
                    // Entries 0, 1 and 3 are the minimum, maximum and step; entry 2 is not used
                    // here.
                    minimum = record.value(0).toDouble();
                    maximum = record.value(1).toDouble();
                    step = record.value(3).toDouble();
                }
                // A replay step changes the value alone: the limits are given
                // to the widgets only when they change, as each setter lays
                // the widget out again.
                const int sliderMinimum = toSliderValue(minimum);
                // The slider's limits are truncated like its value: limits of 0.5 and 9.7 become 0
                // and 9.
                const int sliderMaximum = toSliderValue(maximum);
                if (m_ptrSlider->minimum() != sliderMinimum || m_ptrSlider->maximum() != sliderMaximum)
                    m_ptrSlider->setRange(sliderMinimum, sliderMaximum);
                if (m_ptrSlider->singleStep() != toSliderValue(step))
                    m_ptrSlider->setSingleStep(toSliderValue(step));
                // The range has to be set first, because setValue() clamps to the current one:
                // with an old maximum of 10, a new value of 50 would end up as 10.
                m_ptrSlider->setValue(toSliderValue(value.toDouble()));
                if (m_ptrSpinBox->minimum() != minimum || m_ptrSpinBox->maximum() != maximum)
                    m_ptrSpinBox->setRange(minimum, maximum);
                if (m_ptrSpinBox->singleStep() != step)
                    m_ptrSpinBox->setSingleStep(step);
                m_ptrSpinBox->setValue(value.toDouble());
                // Limits of 0 and 1 hide the bar, while 0 and 2 keep it. An unsupported type never
                // gets here, so its bar stays visible.
                visible = maximum - minimum > 1.0;
            } else {
                logUnsupportedType();
            }
        }
    }
    // Runs after the locker's block has ended, so showing or hiding does not happen under this
    // lock.
    setVisible(visible);
}

void AnalysisBar::slotSliderMoved()
{
    writeToLeaf(true);
}

void AnalysisBar::slotSpinBoxChanged()
{
    writeToLeaf(false);
}

// The leaf's own setter decides: an equal value, or a leaf that another
// transaction holds, stores nothing. The stored value comes back through
// the queued refresh.
void AnalysisBar::writeToLeaf(bool fromSlider)
{
    hmi::param::ParamLocker locker;
    hmi::param::Leaf *leaf = boundParam();
    if (!leaf)
        return;
    // Only the widget that changed is read; the other still shows the former value until the
    // refresh.
    const double widgetValue = fromSlider ? double(m_ptrSlider->value()) : m_ptrSpinBox->value();
    // The leaf's present type decides the type stored: a slider at 7 becomes an int, an unsigned
    // or a double 7.
    switch (leaf->variantValue().userType()) {
    case QMetaType::Int:
        leaf->setVariant(QVariant(toSliderValue(widgetValue)));
        break;
    case QMetaType::UInt:
        leaf->setVariant(QVariant(toUnsignedValue(widgetValue)));
        break;
    case QMetaType::Double:
        leaf->setVariant(QVariant(widgetValue));
        break;
    default:
        logUnsupportedType();
        break;
    }
}

void AnalysisBar::readFrameRate()
{
    // Without the leaf the rate keeps its former value, at first the default set in the
    // constructor.
    if (hmi::param::Leaf *rate = frameRateLeaf())
        m_frameRate = rate->variantValue().toDouble();
}

void AnalysisBar::startReplayTimer()
{
    // Milliseconds for each step, cut to a whole number: a rate of 30 gives 33.
    m_replayInterval = int(1000.0 / m_frameRate);
    m_replayTimerId = startTimer(m_replayInterval);
}

void AnalysisBar::stopReplayTimer()
{
    // Lets the destructor call this whether or not a replay is running.
    if (m_replayTimerId == -1)
        return;
    killTimer(m_replayTimerId);
    m_replayTimerId = -1;
    m_replayInterval = -1;
}

void AnalysisBar::slotStartStopTimer()
{
    if (m_replayTimerId == -1) {
        startReplayTimer();
        m_ptrPlayButton->setIcon(QIcon(QString::fromLatin1(kStopIcon)));
    } else {
        stopReplayTimer();
        m_ptrPlayButton->setIcon(QIcon(QString::fromLatin1(kPlayIcon)));
    }
}

void AnalysisBar::slotFrameRateParamChanged()
{
    {
        hmi::param::ParamLocker locker;
        readFrameRate();
    }
    // A stopped bar just keeps the new rate for its next start.
    if (m_replayTimerId == -1)
        return;
    // A running timer keeps the interval it was started with, so it is replaced. The button's icon
    // stays as it is, since replay goes on.
    stopReplayTimer();
    startReplayTimer();
}

void AnalysisBar::timerEvent(QTimerEvent *event)
{
    // Timers other than the replay timer are left to the base class.
    if (event->timerId() != m_replayTimerId || m_replayTimerId == -1) {
        QFrame::timerEvent(event);
        return;
    }
    // Replay never stops by itself: after the maximum it starts again.
    const qint64 next = qint64(m_ptrSlider->value()) + m_ptrSlider->singleStep();
    // With a range of 0 to 10 and a step of 3 the slider goes 0, 3, 6, 9 and back to 0, as 12 is
    // past the maximum. The 64-bit sum keeps a value near the int maximum from overflowing before
    // the comparison. Its valueChanged signal is what writes the step to the leaf.
    m_ptrSlider->setValue(next > m_ptrSlider->maximum() ? m_ptrSlider->minimum() : int(next));
    event->accept();
}

void AnalysisBar::focusInEvent(QFocusEvent *event)
{
    emit signalGotFocus();
    QFrame::focusInEvent(event);
}

void AnalysisBar::focusOutEvent(QFocusEvent *event)
{
    emit signalLostFocus();
    QFrame::focusOutEvent(event);
}

void AnalysisBar::mousePressEvent(QMouseEvent *event)
{
    // An accepted press is not passed on to the parent widget.
    event->accept();
}

void AnalysisBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Runs from the bottom left corner, position 0, to the top right, position 1, so the start
    // colour below lies at the top right.
    QLinearGradient gradient(QPointF(0, height()), QPointF(width(), 0));
    if (m_frameState) {
        gradient.setColorAt(1, activeFrameGradientStartColor());
        gradient.setColorAt(0, activeFrameGradientEndColor());
    } else {
        gradient.setColorAt(1, Qt::gray);
        gradient.setColorAt(0, Qt::white);
    }
    painter.setBrush(gradient);
    // The outline is drawn one pixel beyond the given size, so a bar 200 wide fills columns 0 to
    // 199 and its right and bottom edges stay visible.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

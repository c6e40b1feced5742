#pragma once

#include <QFrame> // base class

class QDoubleSpinBox;
class QPushButton;
class QSlider;

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// A thin bar under a view that shows and sets one numeric leaf (an integer,
// unsigned or double value): a spin box and a slider follow the leaf, and a
// play button steps the slider forward at the replay frame rate of the
// preferences, wrapping to the minimum after the maximum. The widgets reach
// each other only through the leaf: a widget's change is written into it,
// and the leaf's queued change brings both to the stored value. A leaf whose
// range spans at most 1 hides the bar. The derived bars say which leaf is
// bound; it is looked up anew at every refresh and every write.
class AnalysisBar : public QFrame
{
    Q_OBJECT

public:
    AnalysisBar(QWidget *parent, const QString &objectName, bool showPlayButton);
    ~AnalysisBar() override;

    // The bound leaf, or null; the caller holds the parameter lock.
    virtual hmi::param::Leaf *boundParam() const;

    // The frame's active state, which chooses the background.
    void setFrameState(int active);
    int frameState() const { return m_frameState; }
    void setPlayButtonHidden(bool hidden);

    // The id of the running replay timer, -1 while replay is stopped, and the
    // interval that timer was started with (-1 while stopped).
    int replayTimerId() const { return m_replayTimerId; }
    int replayInterval() const { return m_replayInterval; }

    QDoubleSpinBox *spinBox() const { return m_ptrSpinBox; }
    QSlider *slider() const { return m_ptrSlider; }
    QPushButton *playButton() const { return m_ptrPlayButton; }

public slots:
    // From the leaf to the widgets.
    void slotParamSysChanged();
    // From a widget to the leaf.
    void slotSliderMoved();
    void slotSpinBoxChanged();
    void slotStartStopTimer();
    void slotFrameRateParamChanged();

signals:
    void signalGotFocus();
    void signalLostFocus();

protected:
    // For the derived bars' constructors, once the leaf can be found: the
    // leaf's label as the spin box's prefix and the subscription to it.
    void bindToLeaf();

    void timerEvent(QTimerEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Taken here, so that a press on the bar does not reach the frame around it.
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The widget's value written into the leaf by the leaf's value type.
    void writeToLeaf(bool fromSlider);
    // Reads the rate from the preferences; the caller holds the lock.
    void readFrameRate();
    void startReplayTimer();
    void stopReplayTimer();

    QDoubleSpinBox *m_ptrSpinBox;
    QSlider *m_ptrSlider;
    QPushButton *m_ptrPlayButton;
    double m_frameRate;
    int m_replayTimerId = -1;
    int m_replayInterval = -1;
    int m_frameState = 0;
};

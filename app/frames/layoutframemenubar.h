#pragma once

#include <QWidget> // base class

class QLabel;
class QToolButton;

// The title bar of a layout frame: an image, the item's title, and the
// maximise and close buttons. Its background is the colour scheme's
// active-frame gradient while the frame is active, the palette's window
// colour fading to grey otherwise. A close press disables the close button
// until the frame enables it again, so that quick clicks ask once.
class LayoutFrameMenuBar : public QWidget
{
    Q_OBJECT

public:
    LayoutFrameMenuBar(QWidget *parent, const QString &objectName);
    ~LayoutFrameMenuBar() override;

    void setTitle(const QString &text);
    QString titleText() const;
    void setActive(bool active);
    bool isActive() const { return m_active; }
    void enableCloseButton();

    QToolButton *maximizeButton() const { return m_ptrMaximizeButton; }
    QToolButton *closeButton() const { return m_ptrCloseButton; }

signals:
    void signalMinMaxEvent();
    void signalCloseEvent(bool force);

public slots:
    void setMaximized(bool maximized);
    void minMaxButtonPressed();
    void closeButtonPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_ptrTitleLabel;
    QToolButton *m_ptrMaximizeButton;
    QToolButton *m_ptrCloseButton;
    bool m_active = false;
};

#pragma once

#include "layout/records/layoutcontext.h" // held by value

#include <QFont>
#include <QWidget>

class ConfigRoot;
class QPaintDevice;
class QPixmap;
class QRect;
struct LayoutDocSplit;

// A picture of a layout's panes: one rectangle per pane, divided as a
// sheet's splitters divide it, each with a short label naming what it shows
// (label mode other than 0). Holds its own copy of the layout; a layout of
// several sheets or files is drawn as its outline only. Never observes the
// files: the copy is what it draws.
class LayoutPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    // Only the rectangles.
    static constexpr int RectanglesOnly = 0;
    static constexpr int WithLabels = 1;

    explicit LayoutPreviewWidget(QWidget *parent = nullptr);
    ~LayoutPreviewWidget() override;

    // Copies the layout; a single view has its split tree made binary and
    // its scans matched onto the file's (under the parameter lock). The
    // file may be null.
    void loadLayout(const LayoutContext &layout, const ConfigRoot *file);
    void clear();
    LayoutContext layout() const { return m_layout; }
    void setLabelMode(int mode);
    int labelMode() const { return m_labelMode; }
    // Filled with the widget palette's base colour, then drawn on; nothing
    // for a null pixmap.
    void renderToPixmap(QPixmap &target);

    // The label of the pane of that id in the held single-view layout: the
    // item type's, else the view kind's or the view type's, with the mark
    // of its palette option and, in a layout of one file, its scan number;
    // empty for a pane without one.
    QString paneLabel(int leafId) const;

public slots:
    void setHighlightedPane(int paneId);

signals:
    void signalPressed(LayoutPreviewWidget *self);
    void signalDoubleClicked(LayoutPreviewWidget *self);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void drawOnto(QPaintDevice &device);
    void drawNode(QPainter &painter, const LayoutDocSplit &node, const QRect &rect) const;
    void drawLeaf(QPainter &painter, int leafId, const QRect &rect) const;

    LayoutContext m_layout;
    int m_highlightedPane = 0;
    QFont m_font;
    int m_labelMode = WithLabels;
};

#pragma once

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget> // base class

class ColorPointHandle;
class QColorDialog;

// The colour-scale editor of the palettes dialog: a palette as a gradient
// bar with a value scale under it and one marker per colour point. A click
// on the bar adds a point of the colour shown there; an inner point is
// dragged along the bar and removed by dragging it off the left end; a
// double click on a marker's top band types its value, elsewhere on the
// marker it picks its colour.
class PaletteScaleWidget : public QWidget
{
    Q_OBJECT

public:
    // The range that a loaded palette gets: 0 to it, or centred on 0.
    static constexpr double kLoadedMaximum = 100.0;
    static constexpr int kLookupEntries = 512;

    PaletteScaleWidget(QWidget *parent, double maximum, double minimum);
    ~PaletteScaleWidget() override;

    // Positions are normalised by their smallest and largest; fewer than two
    // points, or points all at one position, change nothing. New points are
    // not modified.
    void setPoints(const QGradientStops &points, bool symmetric);
    void setSymmetric(bool symmetric);
    QGradientStops colorTable() const;
    QVector<QRgb> colorLookupTable() const;
    QColor colorAt(double position) const;

    int pointCount() const { return m_points.size(); }
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    void setBackgroundColor(const QColor &color);
    // The widget takes the dialog; the one it had goes.
    void setColorDialog(QColorDialog *dialog);
    bool isModified() const { return m_modified; }
    // Sets or clears the flag of the user's edits, and tells so.
    void setModified(bool modified);

public slots:
    void setPointColor(int index, const QColor &color);
    void invalidateGradient();

signals:
    void changed();
    void pointDoubleClicked(int index);
    // The modified flag was set or cleared.
    void modifiedChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct Tick
    {
        QRect mark;
        QPoint textPosition;
        QString label;
    };

    QRect barRect() const;
    QRect handleRect(double position) const;
    double positionAt(int x) const;
    double valueAt(double position) const;
    int handleAt(const QPoint &pos, bool innerOnly) const;
    void addPoint(double position, const QColor &color);
    void removePoint(int index);
    void sortPoints();
    void placeHandles();
    void computeTicks();
    void editValue(int index);
    void editColor(int index);
    void userChanged();

    QLinearGradient m_gradient;
    QList<QPair<double, ColorPointHandle *>> m_points;
    QVector<Tick> m_ticks;
    int m_draggedPoint = -1;
    // Whether the dragged point moved: a click alone changes nothing.
    bool m_dragMoved = false;
    QColorDialog *m_colorDialog;
    QColor m_backgroundColor = Qt::white;
    double m_minimum;
    double m_maximum;
    bool m_gradientDirty = true;
    bool m_ticksDirty = true;
    bool m_modified = false;
};

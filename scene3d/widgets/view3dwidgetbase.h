#pragma once

#include <QScopedPointer>
#include <QString>

#include <QVTKOpenGLNativeWidget.h> // base class

class QGestureEvent;
class QImage;
class QPinchGesture;
class View3DLegendWidget;
class vtkActor2D;
struct View3DWidgetBasePrivate;

// The base of the two 3D view widgets. It binds the widget to one open file:
// the file's configuration changes only raise three dirty flags (items, part,
// legend) and ask for a refresh. A refresh schedules one paint pass on the
// event loop, however often it is asked for; the pass lets the derived widget
// apply what is marked, pins the legend to the window's top-right corner and
// renders once. The legend is a widget rendered into an image that the
// derived widget's renderer shows through legendActor. A pinch zooms; the
// right mouse button is left to the parent, and while a pinch runs no mouse
// press or release reaches VTK. GUI thread only.
class View3DWidgetBase : public QVTKOpenGLNativeWidget
{
    Q_OBJECT

public:
    explicit View3DWidgetBase(QWidget *parent = nullptr);
    ~View3DWidgetBase() override;

    virtual void zoom(double factor) = 0;
    virtual void turn(double amount, bool move) = 0;
    virtual void tilt(double amount, bool move) = 0;
    virtual void requestRefresh();
    virtual void setFile(const QString &fileId) = 0;
    virtual void rebuildLegend() = 0;
    virtual void rebuildItems() = 0;
    virtual void rebuildPart() = 0;
    // Follows the part's first weld: its type alone for a weld without
    // bevels, else the members that shape its bevels; does nothing while the
    // file is not open. A weld whose class does not match its type is logged.
    virtual void subscribeToPartGeometry();
    virtual bool gestureEvent(QGestureEvent *event);
    virtual void pinchTriggered(QPinchGesture *gesture);

    // The bound file; empty until the subscription succeeded.
    QString fileId() const;
    bool isSubscribed() const;
    // Once per widget: follows the probes, scans, part, encoders and TFM
    // settings of the file's configuration and the unit system. A failed
    // lookup is logged and may be tried again.
    void subscribeToFile(const QString &fileId);

    bool itemsDirty() const;
    bool partDirty() const;
    bool legendDirty() const;
    void clearItemsDirty();
    void clearPartDirty();
    bool isReferenceBackground() const;
    void setReferenceBackground(bool reference);

    View3DLegendWidget *legendWidget() const;
    vtkActor2D *legendActor() const;
    // The legend's last rendering; null before the first.
    const QImage *legendImage() const;
    // Adds the entry of the unit system and renders the legend.
    void showUnitLegend();
    // Renders the legend widget into the image that legendActor shows.
    void renderLegend();
    // Puts the legend's top-right corner into that of a render window of
    // this size in pixels; nothing before the legend was first rendered.
    void placeLegend(int width, int height);
    // Renders the VTK scene at once.
    void renderNow();
    // Runs the scheduled paint pass now, as a picture of the widget needs;
    // nothing when none is scheduled.
    void runPendingPass();

public slots:
    void markItemsDirty();
    void markPartDirty();
    void markLegendDirty();
    // Schedules the paint pass.
    virtual void refresh();

protected:
    // The derived widget's part of the paint pass: it applies everything
    // that is marked, before the legend is placed and the scene rendered.
    virtual void applyPendingChanges() = 0;

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A pass that waits when Qt paints the widget runs in that paint, before
    // the picture is handed on: the first show renders the scene once, with
    // what was marked before it, rather than once bare and once more after.
    void paintGL() override;

private:
    QScopedPointer<View3DWidgetBasePrivate> d;
};

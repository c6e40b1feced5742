#pragma once

#include "gui/editors/indexrangebar.h" // base class

#include <QPointer>
#include <QString>
#include <QVector>

class DataViewOptions;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The bar under a 2D data view: its window is the part of the file's frames
// that the view shows, from the options' first frame over their visible
// frame count, out of the view's frame count. Dragging it pans and zooms the
// view: the bar writes the first frame and the zoom that shows the window
// into the options, in one transaction that is rejected when it does not
// validate, and then shows what the options hold. It follows the options
// through their queued change signals. A bar bound to no view, or to a view
// of no frames, shows no window and writes nothing.
class ScanZoomBar : public IndexRangeBar
{
    Q_OBJECT

public:
    // What a window makes of the zoom: whether a new zoom is stored, the
    // zoom, and whether the first frame stays as stored (the window would
    // zoom beyond the upper bound, so it does not move).
    struct WindowScale
    {
        bool stored = false;
        double zoom = 0.0;
        bool keepsFirst = false;
    };

    // The zoom of a window of the count with the bounds: none when it is as
    // wide as the shown count, is empty or there are no frames.
    static WindowScale scaleOfWindow(int first, int last, int count, int shownCount, double lower, double upper);

    // The origin text the bar's transactions are validated with.
    static const QString &validationOrigin();

    explicit ScanZoomBar(QWidget *parent = nullptr);
    ~ScanZoomBar() override;

    QString fileId() const { return m_fileId; }
    QString viewKey() const { return m_viewKey; }

    // Binds the bar to the 2D view of the key in the open file of the id
    // and shows its window; a view that is not there leaves the bar without
    // a window, after a warning that names both.
    void bindToScan(const QString &fileId, const QString &viewKey);

public slots:
    // Shows the window that the options hold.
    void refresh();
    // Writes the window into the options, then shows what they hold.
    void applyRange(int first, int last);

private:
    // The options of the bound view, null when the file or the view is not
    // there. The caller holds the lock.
    DataViewOptions *boundOptions() const;
    void unwatch();

    QString m_fileId;
    QString m_viewKey;
    QVector<QPointer<hmi::param::Param>> m_watched;
};

#pragma once

#include <QObject> // base class
#include <QPointer>

class DataViewOptions;
class LayoutItem;

namespace hmi {
namespace gui {

class ActiveObjects;

// The options group of the active view's 2D view structure, found once for
// all the reactions that show one of its options: found anew on every
// change of the active view and announced after it. None without an active
// view, for an item that names no file or view, or for a structure that is
// not a 2D one; an item whose file or structure is not there is logged and
// gives none. Made before the reactions that follow it, it has found the
// options before their view changes reach them.
class ActiveViewOptions : public QObject
{
    Q_OBJECT

public:
    // A child of the active objects.
    explicit ActiveViewOptions(ActiveObjects &active);
    ~ActiveViewOptions() override;

    // Null when there are none; read under the parameter lock.
    DataViewOptions *options() const;

signals:
    void optionsChanged();

private:
    void followView(LayoutItem *view);

    QPointer<DataViewOptions> m_ptrOptions;
};

} // namespace gui
} // namespace hmi

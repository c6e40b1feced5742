#pragma once

#include <QString>
#include <QTreeView> // base class

namespace hmi {
namespace gui {

// The generic behaviour of the parameter editors' tree views: activating a
// group row (tag bit 4) folds or unfolds it and never edits it, activating
// another editable row opens its editor; a row whose node keeps its own
// expansion state stores each fold in that node and is shown as the node
// says when it appears. The keyboard focus applies a pending selection text
// and makes a row current; a view without rows paints a centred notice.
// Every node is read under the parameter lock. User-interface thread only.
class ParamTreeViewBase : public QTreeView
{
    Q_OBJECT

public:
    ParamTreeViewBase(QWidget *parent, const QString &name);
    ~ParamTreeViewBase() override;

    // The key of the open file the view is bound to; null when none.
    QString fileId() const { return m_fileId; }
    // A value text to select when the view next gets the keyboard focus.
    void setPendingSelectionText(const QString &text) { m_pendingSelectionText = text; }

    // Searches every row from the top for the first one whose value column
    // shows exactly the text and makes it current; false when none does.
    bool selectByValueText(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void onActivated(const QModelIndex &index);

    QString m_fileId;

private:
    void onCollapsed(const QModelIndex &index);
    void onExpanded(const QModelIndex &index);
    void storeExpansion(const QModelIndex &index, bool expanded);

    QString m_pendingSelectionText;
};

} // namespace gui
} // namespace hmi

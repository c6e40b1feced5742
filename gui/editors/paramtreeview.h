#pragma once

#include "gui/editors/paramtreeviewbase.h" // base class

class ConfigTreeModel;

namespace hmi {
namespace param {
class Param;
}

namespace gui {

class ParamItemDelegate;
class ParamPathSelection;

// The widget in which the user reads and edits parameters: a label column
// and a value column, edited through a ParamItemDelegate, over the rows of a
// path list (setParamPaths) of the file it is bound to (setFileId) or of a
// subtree (setRootNode). What the file's state forbids comes from the
// file-bound model: such rows look disabled and open no editor. Rows can be
// dragged out, nothing dropped on them. User-interface thread only.
class ParamTreeView : public ParamTreeViewBase
{
    Q_OBJECT

public:
    ParamTreeView(QWidget *parent, const QString &name);
    ~ParamTreeView() override;

    // Binds the view to the open file of the id; the same id changes
    // nothing, a null id unbinds the view. An id that names no open file
    // unbinds it, leaves the id null and throws the parameter-tree
    // exception of the lookup.
    void setFileId(const QString &id);
    // Makes the node the model's root; with deriveFileId, the view is then
    // bound to the open file that holds the node, or to none.
    void setRootNode(hmi::param::Param *node, bool deriveFileId);
    // The rows to show (see ParamPathSelection::applyPaths); row 0 becomes
    // the current row.
    void setParamPaths(const QStringList &paths);
    // Every row of the bound subtree instead of the path list, or back.
    void showAlternateModel(bool showAll);

    // One row up or down, as the cursor keys move; both answer true.
    bool selectPrevious();
    bool selectNext();
    // False when a row, at any depth, holds an invalid value.
    bool allRowsValid() const;
    bool hasRows() const;
    // Opens the editor of the current row, when there are rows.
    void editCurrent();

    ConfigTreeModel *parameterModel() const { return m_ptrModel; }
    ParamPathSelection *pathModel() const { return m_ptrPathModel; }
    ParamItemDelegate *valueDelegate() const { return m_ptrDelegate; }

signals:
    // The help text of a row the user picked; empty when it has none.
    void signalHelpWanted(const QString &helpText);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void onHelpWanted(const QModelIndex &index);
    void bindFile(const QString &id);
    void unbind();
    void showModelRows();

    ConfigTreeModel *m_ptrModel;
    ParamPathSelection *m_ptrPathModel;
    ParamItemDelegate *m_ptrDelegate;
};

} // namespace gui
} // namespace hmi

#pragma once

#include "app/panels/currentindex.h" // held by value

#include <QStringList>
#include <QWidget> // base class

class FileNode;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace hmi {
namespace param {
class Param;
} // namespace param
namespace gui {
class ParamTreeView;
} // namespace gui
} // namespace hmi

// A page that edits the elements of one list of a file's configuration one
// at a time: back and forward step through the elements (both wrap around),
// the label names the current one and the parameter tree shows its rows.
// The elements are rebuilt on every change of the list; the index stays
// when it is still in range, else it returns to the first element. The
// subclasses name the list, the label and the rows. User-interface thread
// only; the list is read under the parameter lock.
class ParamListView : public QWidget
{
    Q_OBJECT

public:
    ParamListView(const QString &fileId, QWidget *parent, const QString &objectName);
    ~ParamListView() override;

    QString fileId() const { return m_fileId; }
    QStringList elementNames() const { return m_elementNames; }
    const CurrentIndex &currentIndex() const { return m_index; }
    QString labelText() const;
    hmi::gui::ParamTreeView *treeView() const { return m_ptrTree; }
    // Makes the element of the name current; a name not in the list
    // changes nothing.
    void selectElement(const QString &name);

public slots:
    virtual void slotListChanged();
    void updateParamTreeView();
    void slotLeftButtonClicked();
    void slotRightButtonClicked();

signals:
    void signalHelpWanted(const QString &helpText);

protected:
    // Under the lock. The list and the element's node throw the parameter
    // tree's exceptions for a file that is gone.
    virtual QString elementLabel(hmi::param::Param *element) const = 0;
    virtual hmi::param::Param *listNode() const = 0;
    virtual QStringList elementParamPaths(hmi::param::Param *element) const = 0;

    // The subclass's construction ends with it: the list is followed from
    // then on and read once. A file that is gone leaves the view empty.
    void followList(const QList<hmi::param::Param *> &lists);
    QVBoxLayout *pageLayout() const { return m_ptrLayout; }
    // The open file of the view, under the lock; HException when it is gone.
    FileNode *fileNode() const;
    // The element at the current index; null when there is none.
    hmi::param::Param *currentElement() const;

private:
    QString m_fileId;
    QStringList m_elementNames;
    // The rows that the tree shows.
    QStringList m_shownPaths;
    CurrentIndex m_index;
    QVBoxLayout *m_ptrLayout;
    QToolButton *m_ptrBack;
    QLabel *m_ptrLabel;
    QToolButton *m_ptrForward;
    hmi::gui::ParamTreeView *m_ptrTree;
};

#pragma once

#include "app/panels/currentindex.h" // held by value

#include <QStringList>
#include <QWidget> // base class

class FileNode;
class QHBoxLayout;
class QLabel;
class QPushButton;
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
// when it is still in range, else it returns to the first element. Buttons
// under the tree load or save the current element from or to a file, add
// an element or delete the current one; the subclasses name the list, the
// label, the rows and what the buttons do, and show the buttons they use.
// User-interface thread only; the list is read under the parameter lock,
// which is released while a dialog is shown.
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
    // Shows or hides Load and Save together, and Add and Delete together;
    // Load is enabled unless disabled here.
    void configureButtons(bool showLoadSave, bool loadDisabled, bool showAddDelete);
    QPushButton *loadButton() const { return m_ptrLoad; }
    QPushButton *saveButton() const { return m_ptrSave; }
    QPushButton *addButton() const { return m_ptrAdd; }
    QPushButton *deleteButton() const { return m_ptrDelete; }

public slots:
    virtual void slotListChanged();
    void updateParamTreeView();
    void slotLeftButtonClicked();
    void slotRightButtonClicked();
    // Load, Save and Delete act on the current element, and only while
    // there is one.
    void slotLoadFromDb();
    void slotSaveToDb();
    void slotAdd();
    void slotDelete();

signals:
    void signalHelpWanted(const QString &helpText);

protected:
    // Under the lock. The list and the element's node throw the parameter
    // tree's exceptions for a file that is gone.
    virtual QString elementLabel(hmi::param::Param *element) const = 0;
    virtual hmi::param::Param *listNode() const = 0;
    virtual QStringList elementParamPaths(hmi::param::Param *element) const = 0;
    // What the buttons do; a page that hides a button leaves its action
    // undone. Called without the lock.
    virtual void loadElement(const QString &name);
    virtual void saveElement(const QString &name);
    virtual void addElement();
    virtual void deleteElement(const QString &name);

    // The subclass's construction ends with it: the list is followed from
    // then on and read once. A file that is gone leaves the view empty.
    void followList(const QList<hmi::param::Param *> &lists);
    QVBoxLayout *pageLayout() const { return m_ptrLayout; }
    // The lower row of buttons, after Load and Save.
    QHBoxLayout *lowerButtonRow() const { return m_ptrLowerRow; }
    // Shows Add and Delete while the list may be edited at all; Add is
    // enabled while the file may take another element, Delete while the
    // list holds two or more. A file that is gone hides both.
    using FileTest = bool (*)(const QString &fileId);
    void refreshAddDelete(FileTest listEditable, FileTest canAdd);
    // Makes the element of the name current after the list was read again;
    // an empty name changes nothing.
    void showAddedElement(const QString &name);
    // The open file of the view, under the lock; HException when it is gone.
    FileNode *fileNode() const;
    // The element at the current index; null when there is none.
    hmi::param::Param *currentElement() const;

private:
    // The current element's name; empty when there is none.
    QString currentName() const;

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
    QHBoxLayout *m_ptrLowerRow;
    QPushButton *m_ptrLoad;
    QPushButton *m_ptrSave;
    QPushButton *m_ptrAdd;
    QPushButton *m_ptrDelete;
};

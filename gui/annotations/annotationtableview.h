#pragma once

#include <QTableView> // base class

class QAbstractItemModel;

namespace hmi {
namespace gui {
class Actions;
} // namespace gui
} // namespace hmi

// The table of the annotations dock: whole rows, one at a time, a small
// fixed font, no row header, and the grouped column header only while the
// table has rows; an empty table says so in its middle. Its context menu offers
// the parent's delete on a row and the registry's annotation commands;
// the parent (the dock) provides the slots deleteCursor() and
// exportAnnotCSV().
class AnnotationTableView : public QTableView
{
    Q_OBJECT

public:
    // The registry is not owned.
    AnnotationTableView(QWidget *parent, hmi::gui::Actions *actions);
    ~AnnotationTableView() override;

    bool hasRows() const;

    // The text of the menu entry that deletes the row's annotation.
    static QString deleteEntryText();
    static QString emptyTableText();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    hmi::gui::Actions *m_ptrActions;
};

// The check state of the row's lock column.
bool isAnnotationRowChecked(const QAbstractItemModel *model, int row);

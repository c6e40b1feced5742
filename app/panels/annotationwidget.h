#pragma once

#include <QDockWidget> // base class
#include <QStringList>

class AnnotationTableView;
class HView;
class QModelIndex;
class WindowContext;

// The window's dock of the annotations on the views of the current sheet, as
// a table: a click on a row selects its cursor in its live view, the row of
// the focused cursor is selected, and the dock deletes the selected row's
// cursor, exports the table as CSV and opens the column preferences. An
// annotation's id is the path of its cursor's node; the last part of the
// path is the cursor's name, its id in the view.
class AnnotationWidget : public QDockWidget
{
    Q_OBJECT

public:
    AnnotationWidget(WindowContext &context, QWidget *parent);
    ~AnnotationWidget() override;

    // Builds the table and its model over the parameter tree, which exists
    // from then on. Once, before the first list of annotations.
    void attachToModel();

    // Null until attachToModel.
    AnnotationTableView *tableView() const { return m_ptrTableView; }
    QStringList annotationIds() const { return m_annotationIds; }

    // The last part of the id after "/", or the whole id without one.
    static QString cursorNameOf(const QString &annotationId);
    // The proposed name of the export of the file of that path.
    static QString proposedExportName(const QString &filePath);

public slots:
    void selectCursor(const QModelIndex &index);
    void setAnnotationIds(const QStringList &list);
    void onCursorChanged(const QString &fileId, const QString &cursorId);
    void deleteCursor();
    // Writes the table to the file, or to the file the user chooses when the
    // name is empty.
    void exportAnnotCSV(const QString &filename);
    void exportAnnotCSV();
    void showPrefs();

private:
    // The live view that shows the cursor of the name in the window's file;
    // null when there is none. Its key goes to viewKey.
    HView *liveViewOfCursor(const QString &cursorName, QString *viewKey) const;
    // The path of the window's current file; throws when there is none.
    QString currentFilePath() const;

    WindowContext &m_context;
    AnnotationTableView *m_ptrTableView = nullptr;
    QStringList m_annotationIds;
};

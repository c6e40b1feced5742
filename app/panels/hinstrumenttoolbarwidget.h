#pragma once

#include <QString>
#include <QToolBox> // base class

class ParamListView;
class QStringList;
class ViewsAndExtractionsTreeView;
class WindowContext;

// The pages of one open file's tool box, one open at a time: the views tree
// from which layouts and views are dragged onto the sheets, the editors of
// the file's inspection, part, geometry and encoders, and the pages that
// step through its probes, wedges and scans, whose rows the menu
// definition gives. Passes the tree's layout changes and the editors'
// help up, and the window's refresh down.
class HInstrumentToolbarWidget : public QToolBox
{
    Q_OBJECT

public:
    HInstrumentToolbarWidget(WindowContext &context, const QString &fileId, QWidget *parent, const QString &objectName);
    ~HInstrumentToolbarWidget() override;

    QString fileId() const { return m_fileId; }
    ViewsAndExtractionsTreeView *viewsTree() const { return m_ptrViewsTree; }

signals:
    void signalHelpWanted(const QString &helpText);
    void refreshLayoutList();
    void layoutFilesChanged();

private:
    // The builder of a page's rows for the file id.
    using RowList = QStringList (*)(const QString &fileId);
    void addEditorPage(RowList rowList, const char *nameSuffix, const char *icon, const QString &title);
    void addListPage(ParamListView *page, const char *icon, const QString &title);
    // The encoded-axis reference above the file's reading list.
    void addMeasurementsPage();

    QString m_fileId;
    ViewsAndExtractionsTreeView *m_ptrViewsTree;
};

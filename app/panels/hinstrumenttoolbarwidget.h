#pragma once

#include <QString>
#include <QToolBox> // base class

class ViewsAndExtractionsTreeView;
class WindowContext;

// The pages of one open file's tool box, one open at a time: the views tree
// from which layouts and views are dragged onto the sheets. Passes the
// tree's layout changes up and the window's refresh down.
class HInstrumentToolbarWidget : public QToolBox
{
    Q_OBJECT

public:
    HInstrumentToolbarWidget(WindowContext &context, const QString &fileId, QWidget *parent, const QString &objectName);
    ~HInstrumentToolbarWidget() override;

    QString fileId() const { return m_fileId; }
    ViewsAndExtractionsTreeView *viewsTree() const { return m_ptrViewsTree; }

signals:
    void refreshLayoutList();
    void layoutFilesChanged();

private:
    QString m_fileId;
    ViewsAndExtractionsTreeView *m_ptrViewsTree;
};

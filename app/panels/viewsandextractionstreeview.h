#pragma once

#include <QSet>
#include <QString>
#include <QTreeWidget> // base class

class ConfigTreeItem;
class QLabel;
class WindowContext;

// The tree of one open file from which the inspector drags layouts, the
// acquisition layout and item layouts onto the panes of a sheet: its
// entries are those of its ConfigTreeItem; this widget starts the drags
// and shows a larger picture of the layout under the pointer. Entries that
// cannot be made yet are disabled and start no drag.
class ViewsAndExtractionsTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    // The size of the hover picture.
    static constexpr int kPreviewWidth = 150;
    static constexpr int kPreviewHeight = 100;

    ViewsAndExtractionsTreeView(WindowContext &context, const QString &fileId, QWidget *parent,
                                const QString &objectName);
    ~ViewsAndExtractionsTreeView() override;

    ConfigTreeItem *configTreeItem() const { return m_ptrConfigTreeItem; }
    QLabel *previewLabel() const { return m_ptrPreviewLabel; }
    // Where the hover picture goes for the pointer at the global position
    // on a screen of the available area: below and right of it, flipped
    // above or left where it would leave the area.
    static QPoint previewPosition(const QPoint &pointer, const QRect &available);
    // How many pictures the hover has drawn; a move over the same entry
    // draws none.
    int previewRenderCount() const { return m_previewRenders; }
    // Whether the current entry is one of the user's own layout files,
    // which the rename and delete commands act on.
    bool hasCurrentUserLayout() const;

signals:
    void refreshLayoutList();
    void layoutFilesChanged();

public slots:
    void slotItemClicked(QTreeWidgetItem *item, int column);
    // Asks for the current user layout's new name and description and
    // writes them into its file. A file that cannot be read is left as it
    // is (logged).
    void renameCurrentUserLayout();
    // Removes the current user layout's file once the user agrees.
    void deleteCurrentUserLayout();

protected:
    QMimeData *mimeData(const QList<QTreeWidgetItem *> items) const override;
    QStringList mimeTypes() const override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Over a user layout: its rename and delete commands.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showPreviewOf(QTreeWidgetItem *item);
    void hidePreview();

    WindowContext &m_context;
    QString m_fileId;
    ConfigTreeItem *m_ptrConfigTreeItem;
    QLabel *m_ptrPreviewLabel;
    QTreeWidgetItem *m_ptrPreviewItem = nullptr;
    int m_previewRenders = 0;
    // Files that did not read while hovered, logged once each.
    QSet<QString> m_unreadable;
};

#pragma once

#include "layout/items/layoutitem.h" // base class

#include <QPointer>

class FileNode;
class QTextEdit;
class SummaryProblemCache;

// The pane that shows a text summary of one open file's configuration
// (composeSummary), hosted by a "LayoutFrame". Changes of the file, of its
// configuration, of its recording date, of the unit system and of the
// language only mark the text out of date: it is composed again at the next
// paint, once however many changes came; the problem lines are kept until a
// commit reaches the configuration or the preferences (SummaryProblemCache).
// A layout stores it by its type name and file id alone.
class LayoutItemSummary : public LayoutItem
{
    Q_OBJECT

public:
    static QString typeName();

    explicit LayoutItemSummary(QWidget *parent = nullptr);
    ~LayoutItemSummary() override;

    // Binds the item to the file (null: to none); the text follows at the
    // next paint.
    void setFileNode(FileNode *node);
    FileNode *fileNode() const;
    QTextEdit *textView() const { return m_ptrTextEdit; }

    // The request's file, else the record's; a record and a request without
    // one leave the item unbound. A file id that names no open file throws
    // the tree's missing-child exception, the item keeping the id and its
    // binding.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override;
    // The type name and the file id, no content of its own.
    void fillLayoutElement(LayoutDocItem &element) override;
    // A focus-in of the text makes the item the active one of its sheet.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Replace the shown text until the next composition.
    void showHtml(const QString &text);
    void showText(const QString &text);

public slots:
    void slotInvalidate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void disconnectFile();

    QTextEdit *m_ptrTextEdit;
    SummaryProblemCache *m_ptrProblems;
    QPointer<FileNode> m_ptrFileNode;
    bool m_dirty = true;
};

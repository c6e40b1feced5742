#pragma once

#include <QIcon>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate> // base class
#include <QVariant>

class QComboBox;
class QDoubleSpinBox;
class QPalette;
class QTimer;

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param

namespace gui {

// Draws and edits the value cells of parameter item views. The parameter
// behind a row (the model's node role) picks the look, a choice label, a
// check box, a disabled row or a warning icon, and the editor: a combo box
// for leaves with choices, a spin box with the leaf's limits for numbers, a
// check box toggled in place for booleans, the standard editor otherwise.
// Values go back through the model's setData. Leaves whose flags ask for it
// are written while the editor is still open, coalesced when a write is
// slow, and written back as they were when the edit is cancelled. Rows are
// exactly the given height. User-interface thread only.
class ParamItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ParamItemDelegate(QObject *parent, int rowHeight);
    ~ParamItemDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The translated label shown for a value that none of the choices has.
    static QString unknownChoiceText();

public slots:
    void commitAndClose();
    void closeSender();
    void liveEditChanged();
    void commitPending();
    void onCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void setPalette(const QPalette &palette);

    // What the cell draws: its text, check state, enabled look and icon.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool eventFilter(QObject *object, QEvent *event) override;

    virtual bool isCheckBoxParam(const hmi::param::Leaf *leaf) const;
    virtual QComboBox *createChoiceEditor(QWidget *parent) const;
    virtual QDoubleSpinBox *createNumberEditor(QWidget *parent) const;
    virtual bool commitChoiceOrNumber(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const;

private:
    void startLiveEdit(QWidget *editor, hmi::param::Leaf *leaf, const QModelIndex &index) const;
    void dropThrottleTimer() const;

    // The members change while the view calls the const overrides: an editor
    // is made and loaded through them.
    mutable QPersistentModelIndex m_editingIndex;
    mutable QPointer<QWidget> m_ptrLiveEditor;
    mutable QVariant m_valueBeforeEdit;
    mutable QPointer<hmi::param::Param> m_ptrUndoStep;
    mutable bool m_typing = false;
    QPalette *m_ptrPalette = nullptr;
    QIcon m_warningIcon;
    mutable bool m_inEditorCommit = false;
    int m_rowHeight;
    mutable QTimer *m_ptrThrottleTimer = nullptr;
    const char *m_freshEditorProperty;
};

} // namespace gui
} // namespace hmi

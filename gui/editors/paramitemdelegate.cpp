/*
 * Shows and edits the value cells of a parameter tree, picking a check box, choice list, number
 * box or plain editor from the row's leaf. createEditor records the row, setEditorData fills the
 * editor and setModelData writes the result back. A leaf with the EditorBinding flag is also
 * written while it is being edited: startLiveEdit saves the old value and pauses the undo history,
 * and liveEditChanged writes the changes, delaying them when a write is slow. onCloseEditor ends
 * each edit by restoring the value on a revert, resuming the history and clearing the shared
 * state.
 */
#include "gui/editors/paramitemdelegate.h"

#include "gui/editors/boundednumberbox.h"

#include "document/fileaction.h"

#include "param/catalogue/editflags.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/undohistory.h"
#include "param/model/paramtreecolumn.h"
#include "param/model/paramtreerole.h"
#include "param/units/namedvaluelist.h"
#include "param/units/valuetext.h"
#include "support/unitname.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <cfloat>
#include <cmath>

namespace hmi {
namespace gui {

using hmi::param::Leaf;
using hmi::param::NamedValueList;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

const char kWarningIconPath[] = ":/editors/warning.png";
const char kFreshEditorProperty[] = "paramEditorFresh";
const char kDelegateContext[] = "hmi::gui::ParamItemDelegate";
// A live write that takes longer than this is coalesced behind the timer.
const int kSlowCommitMs = 25;
// The delay is restarted by each further change, so the write comes once the changes pause for
// this long.
const int kThrottleMs = 100;
// A spin box whose value differs from the leaf's by no more than this keeps
// what the user has in it.
const double kValueTolerance = 1e-9;
const int kIconSize = 16;

// The fields of a leaf's editing record.
enum TraitsField {
    // These are positions in the record, which is why they need not be consecutive; nothing here
    // reads entry 2.
    TraitsMinimum = 0,
    TraitsMaximum = 1,
    TraitsStep = 3,
    // For a leaf edited as a line of text, setEditorData reads this entry as the greatest length.
    TraitsDecimals = 4,
    // The length of the record, not the number of names above.
    TraitsFieldCount = 5
};

// Null when the model serves no node for the index.
Param *nodeOf(const QModelIndex &index)
{
    return index.data(hmi::param::NodeRole).value<Param *>();
}

// The value cell of a file action reads as the button it is.
QString actionButtonText()
{
    return QCoreApplication::translate(kDelegateContext, "Run");
}

// The row's value leaf; null for any other node. Call under the lock.
Leaf *leafOf(const QModelIndex &index)
{
    Param *node = nodeOf(index);
    return node && !node->isBeingDestroyed() ? hmi::param::ParamTreeColumn::valueLeaf(node) : nullptr;
}

// The node must not be null.
bool isGroupRow(const Param *node)
{
    return (node->tag() & Param::MenuGroupEntryTag) != 0;
}

bool isEditableRow(const QModelIndex &index)
{
    return index.flags().testFlag(Qt::ItemIsEditable);
}

// A click, or the keys that press a button, on a row.
bool isActionTrigger(const QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Select || key == Qt::Key_Return || key == Qt::Key_Enter;
}

Leaf::Traits traitsOf(const QModelIndex &index)
{
    Leaf::Traits traits = index.data(hmi::param::EditTraitsRole).value<Leaf::Traits>();
    // A short or absent record is padded with invalid entries, so callers may use at() on any
    // field and take isValid() as whether the leaf sets it.
    traits.resize(TraitsFieldCount);
    return traits;
}

// The choices of the row: the model's, where it serves them for the file's
// state, else those the leaf accepts now.
NamedValueList choicesOf(const QModelIndex &index, const Leaf &leaf)
{
    // A list from the model wins even when it is empty.
    const QVariant served = index.data(hmi::param::AllowedValuesRole);
    if (served.canConvert<NamedValueList>())
        return served.value<NamedValueList>();
    return leaf.allowedValues(true);
}

// Whether only the offered values may be chosen: an enumerated leaf, or a
// leaf other than a text that offers values. A text leaf takes any text.
bool hasFixedChoices(const QModelIndex &index, const Leaf &leaf)
{
    // An enumerated leaf stays fixed even when no choice is offered at the moment.
    if (leaf.isEnumerated())
        return true;
    return leaf.metaTypeId() != QMetaType::QString && !choicesOf(index, leaf).isEmpty();
}

// Also true for a text leaf with suggestions, which gets a list the user can type into.
bool hasChoices(const QModelIndex &index, const Leaf &leaf)
{
    return hasFixedChoices(index, leaf) || !choicesOf(index, leaf).isEmpty();
}

bool isNumericParam(const Leaf &leaf)
{
    // Other types fall through to the base class's editor, unless they offer choices.
    switch (leaf.metaTypeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QString choiceLabel(const QString &source)
{
    // Only the label is translated. commitChoiceOrNumber translates again in the same way to find
    // the choice behind a text.
    return QCoreApplication::translate(hmi::param::kValueTextContext, source.toUtf8().constData());
}

// Whether a direct child of the group row is invalid.
bool hasInvalidChild(const QModelIndex &index)
{
    // The children are looked up under the first column, whichever column is being painted.
    const QModelIndex group = index.siblingAtColumn(0);
    const QAbstractItemModel *model = group.model();
    // Without a child there is no first index to start the search from.
    if (!model || model->rowCount(group) == 0)
        return false;
    // This kind of match compares text, so an invalid child is found by its "false". One hit is
    // enough, and without the recursive flag deeper descendants are not searched.
    return !model
                ->match(model->index(0, 0, group), hmi::param::ValidRole, QVariant(false), 1,
                        Qt::MatchStartsWith | Qt::MatchWrap)
                .isEmpty();
}

} // namespace

ParamItemDelegate::ParamItemDelegate(QObject *parent, int rowHeight)
    : QStyledItemDelegate(parent)
    , m_rowHeight(rowHeight)
    , m_freshEditorProperty(kFreshEditorProperty)
{
    // Closings reach the clean-up by this signal, whether the base class or this delegate emits
    // it.
    connect(this, &QAbstractItemDelegate::closeEditor, this, &ParamItemDelegate::onCloseEditor);
    const QPixmap image(QString::fromLatin1(kWarningIconPath));
    // With a pixmap of its own for the disabled mode, the warning is not greyed on rows that
    // cannot be edited.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        m_warningIcon.addPixmap(image, mode, QIcon::Off);
}

ParamItemDelegate::~ParamItemDelegate()
{
    delete m_ptrPalette;
}

// Stands for a value that matches none of the fixed choices, both in the painted cell and in the
// list.
QString ParamItemDelegate::unknownChoiceText()
{
    return QCoreApplication::translate(kDelegateContext, "???");
}

QSize ParamItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The width follows the content, the height is the same for each row.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight);
}

// The base class fills the option first, and the leaf's own text, check state and warning then
// replace parts of it.
void ParamItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_editingIndex.isValid() && m_editingIndex == index)
        option->state |= QStyle::State_Editing;
    // Read-only rows are painted as disabled.
    if (!isEditableRow(index))
        option->state &= ~QStyle::State_Enabled;
    ParamLocker locker;
    Leaf *leaf = leafOf(index);
    // The cast yields null for a row without a node, so this needs no separate test.
    if (dynamic_cast<const FileAction *>(nodeOf(index)))
        option->text = actionButtonText();
    if (!leaf || option->version < 4)
        return;
    const bool group = isGroupRow(leaf);
    if (group) {
        option->text.clear();
    } else if (isCheckBoxParam(leaf)) {
        // A boolean is drawn as an indicator alone; editorEvent does the toggling.
        option->text.clear();
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        option->state &= ~QStyle::State_HasFocus;
        option->checkState = leaf->variantValue().toBool() ? Qt::Checked : Qt::Unchecked;
    } else if (!hasFixedChoices(index, *leaf)) {
        // Free texts and plain numbers show the leaf's text, even if suggestions exist.
        option->text = leaf->displayText();
    } else {
        const QString label = hmi::param::translatedLabelOf(choicesOf(index, *leaf), leaf->variantValue());
        option->text = label.isEmpty() ? unknownChoiceText() : label;
    }
    // A row for which the model serves no validity reads as false and so gets the warning as well.
    const bool valid = index.data(hmi::param::ValidRole).toBool();
    if (!valid || (group && hasInvalidChild(index))) {
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = m_warningIcon;
        option->decorationSize = QSize(kIconSize, kIconSize);
    }
}

bool ParamItemDelegate::isCheckBoxParam(const Leaf *leaf) const
{
    return leaf && leaf->metaTypeId() == QMetaType::Bool;
}

QComboBox *ParamItemDelegate::createChoiceEditor(QWidget *parent) const
{
    auto *editor = new QComboBox(parent);
    editor->setObjectName(QStringLiteral("choiceEditor"));
    // activated is sent when the user picks an entry, not when code sets the index, so filling the
    // list does not commit it.
    connect(editor, QOverload<int>::of(&QComboBox::activated), this, &ParamItemDelegate::commitAndClose);
    return editor;
}

QDoubleSpinBox *ParamItemDelegate::createNumberEditor(QWidget *parent) const
{
    // commitChoiceOrNumber looks for this type to get at the number as typed.
    auto *editor = new BoundedNumberBox(parent);
    editor->setObjectName(QStringLiteral("numberEditor"));
    // The leaf's limits narrow this; a leaf without one has none.
    editor->setRange(-DBL_MAX, DBL_MAX);
    // A typed number outside the limits becomes the nearer limit.
    editor->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return editor;
}

QWidget *ParamItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    // A key pressed in an earlier editor must not hold back live writes in this one.
    m_typing = false;
    QWidget *editor = nullptr;
    {
        ParamLocker locker;
        Leaf *leaf = leafOf(index);
        // Group rows have no value to edit, and check boxes are toggled in place.
        if (leaf && (isGroupRow(leaf) || isCheckBoxParam(leaf)))
            return nullptr;
        // Choices come before the number test, so a numeric leaf that offers values gets the list.
        if (leaf && hasChoices(index, *leaf))
            editor = createChoiceEditor(parent);
        else if (leaf && isNumericParam(*leaf))
            editor = createNumberEditor(parent);
        else if (index.data(Qt::EditRole).isValid())
            editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (editor) {
        // Recorded only when an editor exists. Live writes go to this row until onCloseEditor
        // clears it.
        m_editingIndex = index;
        // Lets setEditorData load the leaf's value into a number box. Once that has replaced the
        // box's value, later refreshes leave the user's number alone.
        editor->setProperty(m_freshEditorProperty, true);
    }
    return editor;
}

// The view calls this when the editor opens and again when the row's data changes, so the code
// must cope with an editor already in use.
void ParamItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    ParamLocker locker;
    Leaf *leaf = leafOf(index);
    if (!leaf) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A row can become read-only while its editor is open.
    editor->setEnabled(isEditableRow(index));
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const bool fixed = hasFixedChoices(index, *leaf);
        const QVariant current = leaf->variantValue();
        combo->clear();
        // Needed even for fixed choices, because a combo box has a line edit only while it is
        // editable; the line is made read-only instead.
        combo->setEditable(true);
        combo->lineEdit()->setReadOnly(fixed);
        // Persistent, so that it follows its entry when the list is sorted below.
        QPersistentModelIndex matched;
        const NamedValueList choices = choicesOf(index, *leaf);
        for (const NamedValueList::Pair &choice : choices) {
            combo->addItem(choiceLabel(choice.first), choice.second);
            // A list of one pair is searched, so 0 means that this choice holds the current value.
            // The first such choice wins.
            if (!matched.isValid() && hmi::param::indexOfValueIn(NamedValueList::fromPair(choice), current) == 0)
                matched = combo->model()->index(combo->count() - 1, 0);
        }
        if (!fixed)
            combo->model()->sort(0, Qt::AscendingOrder);
        if (!matched.isValid()) {
            combo->setCurrentIndex(-1);
            if (fixed) {
                // The extra entry carries the current value, so committing without picking another
                // writes the same value back.
                combo->addItem(unknownChoiceText(), current);
                combo->setCurrentIndex(combo->count() - 1);
            } else {
                combo->setEditText(leaf->valueText());
            }
        } else {
            combo->setCurrentIndex(matched.row());
        }
        // The list opens once the view has shown the editor.
        if (fixed)
            QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
        // Limits, step and decimals go in before the value, because the box bounds and rounds a
        // value as it is set.
        const Leaf::Traits traits = traitsOf(index);
        if (traits.at(TraitsMinimum).isValid() && spin->minimum() != traits.at(TraitsMinimum).toDouble())
            spin->setMinimum(traits.at(TraitsMinimum).toDouble());
        if (traits.at(TraitsMaximum).isValid() && spin->maximum() != traits.at(TraitsMaximum).toDouble())
            spin->setMaximum(traits.at(TraitsMaximum).toDouble());
        if (traits.at(TraitsStep).isValid() && spin->singleStep() != traits.at(TraitsStep).toDouble())
            spin->setSingleStep(traits.at(TraitsStep).toDouble());
        if (traits.at(TraitsDecimals).isValid()) {
            const int decimals = qMax(0, traits.at(TraitsDecimals).toInt());
            if (spin->decimals() != decimals)
                spin->setDecimals(decimals);
        }
        const double value = leaf->variantValue().toDouble();
        if (spin->property(m_freshEditorProperty).toBool() && std::fabs(spin->value() - value) > kValueTolerance) {
            spin->setValue(value);
            spin->setProperty(m_freshEditorProperty, false);
        }
        const QString suffix = unitName(leaf->unitCode(), true);
        if (spin->suffix() != suffix)
            spin->setSuffix(suffix);
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        QStyledItemDelegate::setEditorData(editor, index);
        const QVariant maximum = traitsOf(index).at(TraitsDecimals);
        if (maximum.isValid())
            line->setMaxLength(int(maximum.toUInt()));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A valid saved value means that live editing has already begun. Without this test each
    // refresh would connect the signals again and overwrite the value to go back to. It comes
    // last, so the first filling of the editor is not taken for an edit.
    if ((leaf->extraFlags() & hmi::param::EditorBinding) && !m_valueBeforeEdit.isValid())
        startLiveEdit(editor, leaf, index);
}

void ParamItemDelegate::startLiveEdit(QWidget *editor, Leaf *leaf, const QModelIndex &) const
{
    // The editor hooks are const, while the slots connected here change the delegate.
    auto *self = const_cast<ParamItemDelegate *>(this);
    // Queued, so that a write runs after the editor's own handling of the change.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), self, &ParamItemDelegate::liveEditChanged,
                Qt::QueuedConnection);
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), self, &ParamItemDelegate::liveEditChanged,
                Qt::QueuedConnection);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        connect(line, &QLineEdit::textChanged, self, &ParamItemDelegate::liveEditChanged, Qt::QueuedConnection);
    // Written back by onCloseEditor if the edit is reverted.
    m_valueBeforeEdit = leaf->variantValue();
    // The many small writes of a live edit are kept out of the history. The result is handed back
    // in onCloseEditor to resume it.
    m_ptrUndoStep = hmi::param::ParamSys::setUndoHistoryPaused(leaf, true, true);
    m_ptrLiveEditor = editor;
}

void ParamItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // Storing a value can lead back here through signals; such a nested call is dropped.
    if (m_inEditorCommit)
        return;
    m_inEditorCommit = true;
    if (!commitChoiceOrNumber(editor, model, index))
        QStyledItemDelegate::setModelData(editor, model, index);
    m_inEditorCommit = false;
}

// Returns true when it has stored the value itself, and false when the base class should store
// what the editor holds.
bool ParamItemDelegate::commitChoiceOrNumber(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        ParamLocker locker;
        Leaf *leaf = leafOf(index);
        if (!leaf)
            return false;
        if (hasFixedChoices(index, *leaf)) {
            // The data of the entry is stored, not its translated label.
            model->setData(index, combo->currentData(), Qt::EditRole);
            return true;
        }
        const QString text = combo->currentText();
        // Text equal to a choice's label stores that choice's value; other text is stored as
        // typed.
        QVariant value = text;
        for (const NamedValueList::Pair &choice : choicesOf(index, *leaf)) {
            if (choiceLabel(choice.first) == text)
                value = choice.second;
        }
        model->setData(index, value, Qt::EditRole);
        return true;
    }
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
        // The number as typed, before the box rounds it to its decimals or
        // bounds it: a number past a limit stores exactly that limit.
        double typed = spin->value();
        // With limits of 0 and 100, a typed 250 stays 250 here while the box corrects itself to
        // 100, and the test below stores the limit.
        if (auto *bounded = qobject_cast<BoundedNumberBox *>(spin)) {
            if (!bounded->typedNumber(&typed))
                typed = spin->value();
        }
        // The delegate takes Return before the box sees it: a typed number
        // the box has not taken yet (one outside the limits) is corrected
        // here, else the value from before the typing would be stored.
        if (!spin->hasAcceptableInput())
            spin->interpretText();
        // Within the limits the box's own, rounded value counts. Written as a negation, the test
        // also sends a NaN to the box's value.
        if (!(typed > spin->maximum() || typed < spin->minimum()))
            typed = spin->value();
        const Leaf::Traits traits = traitsOf(index);
        const QVariant &maximum = traits.at(TraitsMaximum);
        const QVariant &minimum = traits.at(TraitsMinimum);
        if (maximum.isValid() && typed > maximum.toDouble()) {
            // The leaf's own limit is stored, not the box's copy, which is rounded to the box's
            // decimals.
            model->setData(index, maximum, Qt::EditRole);
            return true;
        }
        if (minimum.isValid() && typed < minimum.toDouble()) {
            model->setData(index, minimum, Qt::EditRole);
            return true;
        }
    }
    // Reached by a number within the limits and by other kinds of editor.
    return false;
}

bool ParamItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (isActionTrigger(event) && isEditableRow(index)) {
        FileAction *action = nullptr;
        {
            // The lock covers only the lookup of the action.
            ParamLocker locker;
            action = dynamic_cast<FileAction *>(nodeOf(index));
        }
        // The receiver may ask the user: it runs without the lock.
        if (action && !action->isBeingDestroyed()) {
            action->trigger(const_cast<QWidget *>(option.widget));
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && isEditableRow(index)) {
        ParamLocker locker;
        Leaf *leaf = leafOf(index);
        if (leaf && !isGroupRow(leaf) && isCheckBoxParam(leaf)) {
            model->setData(index, !leaf->variantValue().toBool(), Qt::EditRole);
            // Reports the release as handled, so the base class does not act on it too.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool ParamItemDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Releasing Escape closes a choice editor without a commitData signal.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (auto *combo = qobject_cast<QComboBox *>(object)) {
            emit closeEditor(combo, NoHint);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Records whether the last key was part of typing, for commitPending to hold back
        // half-entered values. After "12" on the way to "125" nothing is written live, while an
        // arrow key clears the flag and its step is written.
        switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Comma:
        case Qt::Key_Period:
        case Qt::Key_Colon:
        case Qt::Key_Less:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_typing = true;
            break;
        default:
            m_typing = key >= Qt::Key_0 && key <= Qt::Key_9;
            break;
        }
        // The base class runs first and starts the commit. While a row is being edited the key is
        // then kept from the editor, so a number box has not yet taken in its text when
        // commitChoiceOrNumber runs.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return QStyledItemDelegate::eventFilter(object, event) || m_editingIndex.isValid();
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// Works on the editor whose signal called it; without a sender it does nothing.
void ParamItemDelegate::commitAndClose()
{
    auto *editor = qobject_cast<QWidget *>(sender());
    if (!editor)
        return;
    // The commit must come first, because closing clears the edit's state and lets the view
    // dispose of the editor.
    emit commitData(editor);
    emit closeEditor(editor, NoHint);
}

void ParamItemDelegate::closeSender()
{
    if (auto *editor = qobject_cast<QWidget *>(sender()))
        emit closeEditor(editor, NoHint);
}

// Writes a change at once and times it. A slow write creates the timer, which the next change
// starts and later ones restart. If a first write takes 40 ms and changes follow at 50, 90 and 130
// ms, they are stored together at about 230 ms.
void ParamItemDelegate::liveEditChanged()
{
    if (m_ptrThrottleTimer) {
        m_ptrThrottleTimer->start();
        return;
    }
    QElapsedTimer duration;
    duration.start();
    commitPending();
    if (duration.elapsed() > kSlowCommitMs) {
        m_ptrThrottleTimer = new QTimer(this);
        m_ptrThrottleTimer->setSingleShot(true);
        m_ptrThrottleTimer->setInterval(kThrottleMs);
        connect(m_ptrThrottleTimer, &QTimer::timeout, this, &ParamItemDelegate::commitPending);
    }
}

void ParamItemDelegate::commitPending()
{
    // A change delivered after the editor closed finds no valid row and writes nothing.
    if (m_editingIndex.isValid() && !m_typing && m_ptrLiveEditor)
        setModelData(m_ptrLiveEditor, const_cast<QAbstractItemModel *>(m_editingIndex.model()), m_editingIndex);
    // Dropped even if nothing was written, so the next change is tried directly and timed anew.
    dropThrottleTimer();
}

void ParamItemDelegate::dropThrottleTimer() const
{
    if (!m_ptrThrottleTimer)
        return;
    // It may be the timer whose timeout runs now.
    m_ptrThrottleTimer->stop();
    m_ptrThrottleTimer->deleteLater();
    // Null tells liveEditChanged to write directly again.
    m_ptrThrottleTimer = nullptr;
}

// Ends the edit for each kind of editor; the parts for live editing do nothing when none was
// begun.
void ParamItemDelegate::onCloseEditor(QWidget *, QAbstractItemDelegate::EndEditHint hint)
{
    {
        ParamLocker locker;
        // The base class sends this hint when Escape cancels an edit. The old value goes back
        // while the undo history is still paused.
        if (hint == RevertModelCache && m_editingIndex.isValid() && m_valueBeforeEdit.isValid())
            const_cast<QAbstractItemModel *>(m_editingIndex.model())
                ->setData(m_editingIndex, m_valueBeforeEdit, Qt::EditRole);
    }
    if (m_ptrUndoStep) {
        // Pairs with the pause in startLiveEdit; the history would stay paused without it.
        hmi::param::ParamSys::setUndoHistoryPaused(m_ptrUndoStep, false, false);
        m_ptrUndoStep = nullptr;
    }
    // An invalid value lets setEditorData begin live editing for the next editor.
    m_valueBeforeEdit = QVariant();
    m_editingIndex = QPersistentModelIndex();
    dropThrottleTimer();
    m_ptrLiveEditor = nullptr;
}

// Keeps a copy of its own, which the next call or the destructor frees.
void ParamItemDelegate::setPalette(const QPalette &palette)
{
    delete m_ptrPalette;
    m_ptrPalette = new QPalette(palette);
}

} // namespace gui
} // namespace hmi

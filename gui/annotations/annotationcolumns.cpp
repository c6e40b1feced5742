/*
 * Implements the table's columns on top of AnnotationColumn. Each one casts the node to a layer or
 * an annotation, answers the roles it knows and leaves the others to the base class. Texts come
 * from annotationcells, while the lock and free-text columns also write back through setData.
 */
#include "gui/annotations/annotationcolumns.h"

#include "config/layers/annotationcursorproperties.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QCoreApplication>

namespace {

const char kColumnsContext[] = "AnnotationTableModel";

LayerProperties *layerOfNode(hmi::param::Param *node)
{
    // Gives null for a null node as well as for one of another class, so callers need a single
    // test.
    return dynamic_cast<LayerProperties *>(node);
}

// The node as an annotation: a layer of kind 6 with its free texts.
AnnotationCursorProperties *annotationOfNode(hmi::param::Param *node)
{
    LayerProperties *layer = layerOfNode(node);
    // Both tests must pass: the kind value selects the layers, and the cast below confirms the
    // class that has the texts.
    if (!layer || layer->kindValue() != RectangleBoxLayerKind)
        return nullptr;
    return dynamic_cast<AnnotationCursorProperties *>(layer);
}

// Replaces the base column's right alignment for columns of words.
constexpr Qt::Alignment kLeftAligned = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

QVariant AnnotationLabelColumn::header() const
{
    // The column has no preference switch to take a label from, so the base header would be empty;
    // the lock column names itself for the same reason.
    return QCoreApplication::translate(kColumnsContext, "Name");
}

QVariant AnnotationLabelColumn::data(hmi::param::Param *node, int role) const
{
    const LayerProperties *layer = layerOfNode(node);
    switch (role) {
    case Qt::DisplayRole:
        return layer ? QVariant(annotationcells::nameText(*layer)) : QVariant();
    // The key has a role of its own, so code that looks up a layer need not rely on the displayed
    // text, although both are the object name here.
    case layerKeyRole:
        return layer ? QVariant(layer->objectName()) : QVariant();
    case Qt::TextAlignmentRole:
        return layer ? QVariant(int(kLeftAligned)) : QVariant();
    default:
        return AnnotationColumn::data(node, role);
    }
}

QVariant AnnotationCheckColumn::header() const
{
    return QCoreApplication::translate(kColumnsContext, "Lock");
}

QVariant AnnotationCheckColumn::data(hmi::param::Param *node, int role) const
{
    // Other roles, the display role among them, go to the base, which has no text for them, so the
    // cell shows just its box.
    if (role != Qt::CheckStateRole)
        return AnnotationColumn::data(node, role);
    const LayerProperties *layer = layerOfNode(node);
    if (!layer)
        return QVariant();
    return int(layer->locked()->value() ? Qt::Checked : Qt::Unchecked);
}

bool AnnotationCheckColumn::setData(hmi::param::Param *node, const QVariant &value, int role)
{
    LayerProperties *layer = layerOfNode(node);
    if (!layer || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    // Qt::Checked is 2, so a partial check (1) or a value that is no number (0) counts as
    // unchecked.
    const bool checked = value.toUInt() == Qt::Checked;
    hmi::param::ParamLocker locker;
    hmi::param::BoolValueLeaf *flag = layer->locked();
    // Setting the state it already has would record a change for nothing. When another transaction
    // holds the switch, the edit is dropped, yet the call still returns true.
    if (!flag->isLockedByOtherTransaction() && flag->value() != checked)
        flag->setValue(checked);
    return true;
}

Qt::ItemFlags AnnotationCheckColumn::flags(hmi::param::Param *) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

QVariant AnnotationViewColumn::data(hmi::param::Param *node, int role) const
{
    // The text needs an annotation but the alignment below only a layer, so a layer of another
    // kind has an empty, left-aligned cell.
    const AnnotationCursorProperties *annotation = annotationOfNode(node);
    switch (role) {
    case Qt::DisplayRole:
        return annotation ? QVariant(annotationcells::viewText(*annotation)) : QVariant();
    case Qt::TextAlignmentRole:
        return layerOfNode(node) ? QVariant(int(kLeftAligned)) : QVariant();
    default:
        return AnnotationColumn::data(node, role);
    }
}

QVariant AnnotationKindColumn::data(hmi::param::Param *node, int role) const
{
    const LayerProperties *layer = layerOfNode(node);
    switch (role) {
    case Qt::DisplayRole:
        return layer ? QVariant(annotationcells::kindText(*layer)) : QVariant();
    case Qt::TextAlignmentRole:
        return layer ? QVariant(int(Qt::AlignCenter)) : QVariant();
    default:
        return AnnotationColumn::data(node, role);
    }
}

// The reading must not be null, because data calls it unchecked; readingOf gives null for the view
// and kind codes, which have their own columns.
AnnotationReadingColumn::AnnotationReadingColumn(hmi::param::Param *flag, annotationcells::ReadingText reading)
    : AnnotationColumn(flag)
    , m_reading(reading)
{
}

QVariant AnnotationReadingColumn::data(hmi::param::Param *node, int role) const
{
    if (role != Qt::DisplayRole)
        return AnnotationColumn::data(node, role);
    const AnnotationCursorProperties *annotation = annotationOfNode(node);
    // A node that is no annotation gives an empty string here, where the neighbouring columns give
    // an invalid variant.
    return annotation ? m_reading(*annotation) : QString();
}

AnnotationItemColumn::AnnotationItemColumn(hmi::param::Param *flag, qint32 index)
    : AnnotationColumn(flag)
    , m_index(index)
{
}

QVariant AnnotationItemColumn::header() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *item = flag();
    // The caption comes from the switch's parent, not the switch, so text columns of one group
    // share the same heading.
    const hmi::param::Param *group = item ? item->parentParam() : nullptr;
    return group ? QVariant(group->displayName()) : QVariant();
}

QVariant AnnotationItemColumn::data(hmi::param::Param *node, int role) const
{
    const AnnotationCursorProperties *annotation = annotationOfNode(node);
    switch (role) {
    case Qt::DisplayRole:
    // The edit role returns the same text, so the editor opens with the current content instead of
    // blank.
    case Qt::EditRole:
        return annotation ? QVariant(annotation->itemName(m_index)) : QVariant();
    case Qt::TextAlignmentRole:
        return layerOfNode(node) ? QVariant(int(kLeftAligned)) : QVariant();
    default:
        return AnnotationColumn::data(node, role);
    }
}

bool AnnotationItemColumn::setData(hmi::param::Param *node, const QVariant &value, int role)
{
    AnnotationCursorProperties *annotation = annotationOfNode(node);
    // Returning false tells the view that nothing was stored, for other roles and for nodes that
    // are no annotation.
    if (!annotation || role != Qt::EditRole)
        return false;
    hmi::param::ParamLocker locker;
    // m_index selects the text to replace, the same one that data reads; a value with no string
    // form stores an empty text.
    annotation->setItem(m_index, value.toString());
    return true;
}

Qt::ItemFlags AnnotationItemColumn::flags(hmi::param::Param *) const
{
    // The flags do not depend on the node, so setData has to check by itself that it was given an
    // annotation.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

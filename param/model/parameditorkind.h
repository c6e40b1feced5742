#pragma once

#include <QMetaType> // Q_DECLARE_METATYPE

class QDataStream;

namespace hmi {
namespace param {

// The kind of editor that the parameter editors open for a node, as the tree
// model tells it. Travels in variants as "hmi::param::ParamEditorKind".
enum ParamEditorKind : qint32 {
    // Nothing to edit as a value: structures and nodes flagged for editors of
    // their own.
    NoValueEditor = 0,
    // A value edited through its variant.
    PlainEditor = 1,
    // A text, or a value picked from the leaf's allowed values.
    TextOrChoiceEditor = 2,
    // A measured value with limits and a display unit.
    MeasureEditor = 3,
    // A node that brings an editor of its own.
    CustomEditor = 4
};

QDataStream &operator<<(QDataStream &stream, const ParamEditorKind &kind);
QDataStream &operator>>(QDataStream &stream, ParamEditorKind &kind);

} // namespace param
} // namespace hmi

Q_DECLARE_METATYPE(hmi::param::ParamEditorKind)

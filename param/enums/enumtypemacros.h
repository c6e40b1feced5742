#pragma once

// The building blocks of a module's enumeration value types, applied to an
// X-macro list of X(type name, label count) entries. Each type is a plain
// 4-byte enumeration with the values 0 to N-1 of its N labels; it travels in
// variants under its own name and streams as one qint32 in the stream's byte
// order, with no range check on reading. The list declares the types without
// their enumerators: a type whose values code compares gets them in a small
// header of its own (param/enums/scankind.h), which redeclares it in full.

#include <QMetaType> // Q_DECLARE_METATYPE

class QDataStream;

// In the module's header, at global scope: the type and its stream operators.
#define QUILLON_DECLARE_ENUM_TYPE(Name, labelCount)                                                                    \
    enum Name : qint32;                                                                                                \
    QDataStream &operator<<(QDataStream &stream, const Name &value);                                                   \
    QDataStream &operator>>(QDataStream &stream, Name &value);

// In the module's header, after the types.
#define QUILLON_DECLARE_ENUM_METATYPE(Name, labelCount) Q_DECLARE_METATYPE(Name)

// In the module's source, at global scope; needs <QDataStream>.
#define QUILLON_DEFINE_ENUM_STREAM_OPERATORS(Name, labelCount)                                                         \
    QDataStream &operator<<(QDataStream &stream, const Name &value)                                                    \
    {                                                                                                                  \
        return stream << static_cast<qint32>(value);                                                                   \
    }                                                                                                                  \
    QDataStream &operator>>(QDataStream &stream, Name &value)                                                          \
    {                                                                                                                  \
        qint32 number = 0;                                                                                             \
        stream >> number;                                                                                              \
        value = static_cast<Name>(number);                                                                             \
        return stream;                                                                                                 \
    }

// In the module's source, in its anonymous namespace: one registration object
// per type, constructed in list order before main and destroyed in reverse
// order at exit. The module defines labelsOf<Name, labelCount>() before it and
// includes "param/enumtyperegistration.h".
#define QUILLON_REGISTER_ENUM_TYPE(Name, labelCount)                                                                   \
    const hmi::param::EnumTypeRegistration<Name> Name##Registration(labelsOf<Name, labelCount>());

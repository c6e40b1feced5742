#pragma once

// Checks shared by the tests of every module that registers enumeration
// types: the registration of a type, and the enumeration leaf over it.

#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumvalue.h"
#include "support/demangledtypename.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <typeinfo>

namespace enum_checks {

using hmi::param::EnumLeaf;
using hmi::param::EnumTypeRegistry;
using hmi::param::ParamLocker;

struct EnumTypeRow
{
    const char *name;
    int typeId;
    QString fullName;
    int labelCount;
};

#define QUILLON_ENUM_TYPE_ROW(Name, count) \
    enum_checks::EnumTypeRow { #Name, qMetaTypeId<Name>(), demangledTypeName(typeid(Name).name(), true), count }

// Known to the meta-type system by both names, recorded with its labels, and
// its last value survives a variant's trip through a data stream.
inline void expectRegistered(const EnumTypeRow &row)
{
    SCOPED_TRACE(row.name);
    EXPECT_NE(row.typeId, 0);
    EXPECT_EQ(QMetaType::type(row.name), row.typeId);
    EXPECT_EQ(QMetaType::type(row.fullName.toLatin1().constData()), row.typeId);
    ASSERT_TRUE(EnumTypeRegistry::isRegistered(row.typeId));
    const QStringList &labels = *EnumTypeRegistry::labels(row.typeId);
    ASSERT_EQ(labels.size(), row.labelCount);
    for (const QString &label : labels)
        EXPECT_FALSE(label.isEmpty());

    const qint32 last = row.labelCount - 1;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVariant(row.typeId, &last);
    QByteArray tail(4, '\0');
    tail[3] = char(last);
    EXPECT_EQ(bytes.right(4), tail) << "the value is the stream's last four bytes";
    QDataStream in(bytes);
    QVariant read;
    in >> read;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    hmi::param::EnumValue value;
    value.fromVariant(read);
    EXPECT_EQ(value.typeId, row.typeId);
    EXPECT_EQ(value.value, last);
    EXPECT_EQ(value.label(), labels.at(last));
}

// The module's own operators write a value as one qint32 in the stream's byte
// order and read it back with no range check.
template <typename E>
void expectStreamsAsOneQint32()
{
    const qint32 number = 0x01020304;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << static_cast<E>(number);
    EXPECT_EQ(bytes, QByteArray::fromHex("01020304"));
    QDataStream in(bytes);
    E read = E(0);
    in >> read;
    EXPECT_EQ(static_cast<qint32>(read), number);
}

// Labels of one type that are not listed as shared are distinct.
inline void expectDistinctLabelsBut(const EnumTypeRow &row, int sharedPairs)
{
    SCOPED_TRACE(row.name);
    const QStringList &labels = *EnumTypeRegistry::labels(row.typeId);
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size() - sharedPairs);
}

// What the value classes built on the leaf add: the value read and the range
// check of the transaction's validation.
template <typename E>
class ChoiceLeaf : public EnumLeaf<E>
{
public:
    using EnumLeaf<E>::EnumLeaf;

    E value() const override
    {
        ParamLocker locker;
        return this->storedValue();
    }
    int preValidate(QString *) override
    {
        const int v = this->storedValue();
        return v >= 0 && v < EnumLeaf<E>::valueCount ? 2 : 0;
    }
};

// The leaf over E has count values: its allowed values are those count values
// in order with their labels; an unsigned index in a variant is taken below
// count and refused at count; each label sets the last value it names.
template <typename E>
void expectLeafOverType(hmi::param::Param *parent, int count)
{
    SCOPED_TRACE(qPrintable(EnumLeaf<E>::typeName()));
    EXPECT_EQ(EnumLeaf<E>::valueCount, count);
    const int typeId = qMetaTypeId<E>();
    ASSERT_TRUE(EnumTypeRegistry::isRegistered(typeId));
    const QStringList labels = EnumTypeRegistry::labels(typeId)->mid(0, count);
    ASSERT_EQ(labels.size(), count);

    const hmi::param::NamedValueList &values = EnumLeaf<E>::allowedValues();
    ASSERT_EQ(values.size(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(values.at(i).first, labels.at(i)) << i;
        EXPECT_EQ(values.at(i).second.userType(), typeId) << i;
        EXPECT_EQ(values.at(i).second.template value<E>(), E(i)) << i;
    }

    ChoiceLeaf<E> *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = new ChoiceLeaf<E>(parent, QStringLiteral("leaf"));
    }
    for (uint index = uint(count); index-- > 0;) {
        EXPECT_TRUE(leaf->setVariant(QVariant(index))) << index;
        EXPECT_EQ(leaf->value(), E(index));
    }
    EXPECT_FALSE(leaf->setVariant(QVariant(uint(count))));
    EXPECT_EQ(leaf->value(), E(0));

    for (int i = 0; i < count; ++i) {
        leaf->setFromName(labels.at(i));
        EXPECT_EQ(leaf->value(), E(labels.lastIndexOf(labels.at(i)))) << i;
    }
    ParamLocker locker;
    delete leaf;
}

// The value that the label at labelIndex sets in a new leaf over E.
template <typename E>
E valueNamedBy(hmi::param::Param *parent, int labelIndex)
{
    ChoiceLeaf<E> *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = new ChoiceLeaf<E>(parent, QStringLiteral("named"));
    }
    leaf->setFromName(EnumTypeRegistry::labels(qMetaTypeId<E>())->at(labelIndex));
    const E value = leaf->value();
    ParamLocker locker;
    delete leaf;
    return value;
}

} // namespace enum_checks

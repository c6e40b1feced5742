#pragma once

// Checks shared by the tests of the enumeration types and of the enumerated
// leaf family. Each check is one plain function that walks rows of a table
// at run time; a row names its type once, through the macros below.

#include "param/core/creatorregistration.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumvalue.h"
#include "param/units/namedvaluelist.h"
#include "param/values/prevalidation.h"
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

using hmi::param::EnumTypeRegistry;
using hmi::param::Leaf;
using hmi::param::NamedValueList;
using hmi::param::Param;
using hmi::param::ParamLocker;

struct EnumTypeRow
{
    const char *name;
    int typeId;
    QString fullName;
    int labelCount;
};

#define QUILLON_ENUM_TYPE_ROW(Name, count)                                                                             \
    enum_checks::EnumTypeRow                                                                                           \
    {                                                                                                                  \
#Name, qMetaTypeId < Name>(), demangledTypeName(typeid(Name).name(), true), count                              \
    }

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

// The type's stream operators write a value as one qint32 in the stream's
// byte order and read it back with no range check.
inline void expectStreamsAsOneQint32(int typeId)
{
    SCOPED_TRACE(QMetaType::typeName(typeId));
    const qint32 number = 0x01020304;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ASSERT_TRUE(QMetaType::save(out, typeId, &number));
    EXPECT_EQ(bytes, QByteArray::fromHex("01020304"));
    QDataStream in(bytes);
    qint32 read = 0;
    ASSERT_TRUE(QMetaType::load(in, typeId, &read));
    EXPECT_EQ(read, number);
}

// Labels of one type that are not listed as shared are distinct.
inline void expectDistinctLabelsBut(const EnumTypeRow &row, int sharedPairs)
{
    SCOPED_TRACE(row.name);
    const QStringList &labels = *EnumTypeRegistry::labels(row.typeId);
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size() - sharedPairs);
}

// One enumerated leaf family: its enumeration, number of values, and what a
// test reaches of it without naming the type again.
struct EnumLeafRow
{
    const char *name;
    int count;
    int typeId;
    hmi::param::ParamCreator create;
    const QString &(*leafTypeName)();
    const QString &(*leafTypePath)();
    const QString &(*valueClassTypePath)();
    const NamedValueList &(*allValues)();
};

#define QUILLON_ENUM_LEAF_ROW(Name, count)                                                                             \
    enum_checks::EnumLeafRow{#Name,                                                                                    \
                             count,                                                                                    \
                             qMetaTypeId<Name>(),                                                                      \
                             &hmi::param::createParam<hmi::param::EnumLeaf<Name>>,                                     \
                             &hmi::param::EnumLeaf<Name>::typeName,                                                    \
                             &hmi::param::EnumLeaf<Name>::typePath,                                                    \
                             &hmi::param::TypedLeaf<Name>::typePath,                                                   \
                             &hmi::param::EnumLeaf<Name>::allowedValues},

// The same (name, value) pairs in the same order; values of one enumeration.
inline void expectSameEntries(const NamedValueList &list, const NamedValueList &expected)
{
    ASSERT_EQ(list.size(), expected.size());
    for (int i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list.at(i).first, expected.at(i).first) << i;
        ASSERT_EQ(list.at(i).second.userType(), expected.at(i).second.userType()) << i;
        EXPECT_EQ(*static_cast<const qint32 *>(list.at(i).second.constData()),
                  *static_cast<const qint32 *>(expected.at(i).second.constData()))
            << i;
    }
}

// The traits record holds the bounds 0 and count-1, default 0 and step 1 as
// values of the type, and no decimals.
inline void expectTraitsOfTheWholeRange(const QVariant &traits, const EnumLeafRow &row)
{
    ASSERT_EQ(traits.userType(), Leaf::traitsMetaTypeId());
    const Leaf::Traits record = traits.value<Leaf::Traits>();
    ASSERT_EQ(record.size(), 5);
    const qint32 expected[] = {0, row.count - 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(record.at(i).userType(), row.typeId) << i;
        EXPECT_EQ(*static_cast<const qint32 *>(record.at(i).constData()), expected[i]) << i;
    }
    EXPECT_EQ(record.at(4), QVariant(0));
}

// The family of the row: its type name and path, shared by the leaf and its
// value class; the count values in order with their labels, filtered or
// not; the traits; unsigned variants taken below the count and refused at
// it; and a value of the type beyond the range stored, refused by the
// validation with the names of both bounds and rolled back when the
// transaction ends.
inline void expectLeafFamily(Param *parent, const EnumLeafRow &row)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.leafTypeName(), QStringLiteral("param::EnumLeaf<%1>").arg(QLatin1String(row.name)));
    EXPECT_EQ(row.leafTypePath(), Leaf::typePath() + QLatin1Char('[') + row.leafTypeName() + QLatin1Char(']'));
    EXPECT_EQ(&row.valueClassTypePath(), &row.leafTypePath()) << "one text for the leaf and its value class";

    ASSERT_TRUE(EnumTypeRegistry::isRegistered(row.typeId));
    const QStringList labels = EnumTypeRegistry::labels(row.typeId)->mid(0, row.count);
    ASSERT_EQ(labels.size(), row.count);
    const NamedValueList &all = row.allValues();
    ASSERT_EQ(all.size(), row.count);
    for (int i = 0; i < row.count; ++i) {
        EXPECT_EQ(all.at(i).first, labels.at(i)) << i;
        EXPECT_EQ(all.at(i).second.userType(), row.typeId) << i;
        EXPECT_EQ(*static_cast<const qint32 *>(all.at(i).second.constData()), i) << i;
    }

    Leaf *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = static_cast<Leaf *>(row.create(parent, QStringLiteral("leaf")));
    }
    expectSameEntries(leaf->allowedValues(false), all);
    expectSameEntries(leaf->allowedValues(true), all);
    expectTraitsOfTheWholeRange(leaf->traits(false), row);
    expectTraitsOfTheWholeRange(leaf->traits(true), row);
    EXPECT_TRUE(leaf->isEnumerated());
    EXPECT_EQ(leaf->unitCode(), 0);
    EXPECT_EQ(leaf->decimals(), 0);

    for (uint index = uint(row.count); index-- > 0;) {
        EXPECT_TRUE(leaf->setVariant(QVariant(index))) << index;
        EXPECT_EQ(leaf->integerValue(), int(index));
        EXPECT_EQ(leaf->valueText(), labels.at(int(index)));
    }
    EXPECT_FALSE(leaf->setVariant(QVariant(uint(row.count))));
    EXPECT_FALSE(leaf->setVariant(QVariant(1)));
    EXPECT_EQ(leaf->integerValue(), 0);

    const qint32 beyond = row.count;
    {
        ParamLocker locker;
        EXPECT_TRUE(leaf->setVariant(QVariant(row.typeId, &beyond))) << "no range check on storing";
        EXPECT_EQ(leaf->valueText(), QStringLiteral("%1::%2(BAD)").arg(QLatin1String(row.name)).arg(beyond));
        QString message(QLatin1String(""));
        EXPECT_EQ(leaf->preValidate(&message), hmi::param::PreValidation::Invalid);
        const QString lowest = labels.first().length() > 6 ? QStringLiteral("unlimited") : labels.first();
        EXPECT_TRUE(message.contains(lowest)) << qPrintable(message);
        EXPECT_TRUE(message.contains(labels.last())) << qPrintable(message);
    }
    EXPECT_EQ(leaf->integerValue(), 0) << "the transaction was rejected";

    for (int i = 0; i < row.count; ++i) {
        leaf->setValueText(labels.at(i));
        EXPECT_EQ(leaf->integerValue(), labels.lastIndexOf(labels.at(i))) << i;
    }
    ParamLocker locker;
    delete leaf;
}

// The value that the label at labelIndex sets in a new leaf of the row.
inline int valueNamedBy(Param *parent, const EnumLeafRow &row, int labelIndex)
{
    Leaf *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = static_cast<Leaf *>(row.create(parent, QStringLiteral("named")));
    }
    leaf->setValueText(EnumTypeRegistry::labels(row.typeId)->at(labelIndex));
    const int value = leaf->integerValue();
    ParamLocker locker;
    delete leaf;
    return value;
}

} // namespace enum_checks

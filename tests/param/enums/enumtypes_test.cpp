/*
 * Checks the registered enumeration types as a whole: their names, label lists and stream format.
 * One hand-written table per group gives the expected label counts, and loops over those tables
 * compare them with QMetaType and EnumTypeRegistry. The remaining tests use FiveWayChoiceA to pin
 * down the bytes written, numbers outside the label range and reads that run short.
 */
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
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

#include <limits>
#include <typeinfo>
#include <vector>

using hmi::param::EnumTypeRegistry;
using hmi::param::EnumValue;

namespace {

// One expected type. The label count is written by hand, so it can disagree with the registry and
// expose a missing or extra label.
struct EnumType
{
    const char *name;
    int typeId;
    // The demangled C++ name, which must lead to the same id as the short name.
    QString fullName;
    int labelCount;
};

// Makes one row from a type: its name as text, its meta-type id, its demangled name and the
// expected label count. qMetaTypeId compiles only for types declared with Q_DECLARE_METATYPE or
// built into Qt.
#define ENUM_TYPE(Name, count)                                                                                         \
    EnumType                                                                                                           \
    {                                                                                                                  \
#Name, qMetaTypeId < Name>(), demangledTypeName(typeid(Name).name(), true), count                              \
    }

// The catalogue as the parameter core must register it, in its order.
const std::vector<EnumType> &catalogue()
{
    static const std::vector<EnumType> types = {
        ENUM_TYPE(ThreeWayChoiceA, 3),      ENUM_TYPE(SeventeenWayChoiceC, 17), ENUM_TYPE(ThreeWayChoiceI, 3),
        ENUM_TYPE(SevenWayChoiceB, 7),      ENUM_TYPE(TwoWayChoiceO, 2),        ENUM_TYPE(SixWayChoiceC, 6),
        ENUM_TYPE(RegisteredTypeO, 4),      ENUM_TYPE(SixWayChoiceA, 6),        ENUM_TYPE(NineWayChoice, 9),
        ENUM_TYPE(SixWayChoiceD, 6),        ENUM_TYPE(TwoWayChoiceN, 2),        ENUM_TYPE(ThreeWayChoiceH, 3),
        ENUM_TYPE(FourWayChoiceC, 4),       ENUM_TYPE(ThreeWayChoiceE, 3),      ENUM_TYPE(TwoWayChoiceL, 2),
        ENUM_TYPE(FiveWayChoiceF, 5),       ENUM_TYPE(EightWayChoiceA, 8),      ENUM_TYPE(FiveWayChoiceD, 5),
        ENUM_TYPE(FiveWayChoiceE, 5),       ENUM_TYPE(ThreeWayChoiceO, 3),      ENUM_TYPE(TwoWayChoiceS, 2),
        ENUM_TYPE(TwoWayChoiceR, 2),        ENUM_TYPE(ThreeWayChoiceN, 3),      ENUM_TYPE(ThreeWayChoiceP, 3),
        ENUM_TYPE(RegisteredTypeAB, 2),     ENUM_TYPE(FiveWayChoiceG, 5),       ENUM_TYPE(TenWayChoice, 10),
        ENUM_TYPE(TwoWayChoiceU, 2),        ENUM_TYPE(FourWayChoiceK, 4),       ENUM_TYPE(TwoWayChoiceV, 2),
        ENUM_TYPE(ThreeWayChoiceT, 3),      ENUM_TYPE(RegisteredTypeAH, 15),    ENUM_TYPE(SevenWayChoiceC, 7),
        ENUM_TYPE(ElevenWayChoice, 11),     ENUM_TYPE(RegisteredTypeM, 17),     ENUM_TYPE(FourWayChoiceE, 4),
        ENUM_TYPE(RegisteredTypeI, 8),      ENUM_TYPE(FourWayChoiceF, 4),       ENUM_TYPE(TwoWayChoiceI, 2),
        ENUM_TYPE(ThreeWayChoiceB, 3),      ENUM_TYPE(SixWayChoiceB, 6),        ENUM_TYPE(SeventeenWayChoiceB, 17),
        ENUM_TYPE(FourWayChoiceG, 4),       ENUM_TYPE(RegisteredTypeG, 5),      ENUM_TYPE(TwoWayChoiceX, 2),
        ENUM_TYPE(TwoWayChoiceJ, 2),        ENUM_TYPE(FourteenWayChoiceB, 14),  ENUM_TYPE(TwoWayChoiceQ, 2),
        ENUM_TYPE(TwoWayChoiceY, 2),        ENUM_TYPE(ThreeWayChoiceK, 3),      ENUM_TYPE(ThreeWayChoiceL, 3),
        ENUM_TYPE(TwoWayChoiceP, 2),        ENUM_TYPE(ThirteenWayChoice, 13),   ENUM_TYPE(FourWayChoiceJ, 4),
        ENUM_TYPE(RegisteredTypeZ, 3),      ENUM_TYPE(ThreeWayChoiceM, 3),      ENUM_TYPE(RegisteredTypeAF, 3),
        ENUM_TYPE(SeventeenWayChoiceA, 17), ENUM_TYPE(FiveWayChoiceC, 5),       ENUM_TYPE(FourteenWayChoiceA, 14),
        ENUM_TYPE(SevenWayChoiceD, 7),      ENUM_TYPE(ThreeWayChoiceJ, 3),      ENUM_TYPE(FourWayChoiceI, 4),
        ENUM_TYPE(ThreeWayChoiceR, 3),      ENUM_TYPE(ThreeWayChoiceS, 3),      ENUM_TYPE(TwoWayChoiceT, 2),
        ENUM_TYPE(RegisteredTypeF, 3),      ENUM_TYPE(TwoWayChoiceF, 2),        ENUM_TYPE(TwoWayChoiceH, 2),
        ENUM_TYPE(FiveWayChoiceA, 5),       ENUM_TYPE(FourWayChoiceD, 4),       ENUM_TYPE(TwoWayChoiceE, 2),
        ENUM_TYPE(TwoWayChoiceG, 2),        ENUM_TYPE(TwoWayChoiceD, 2),        ENUM_TYPE(TwelveWayChoice, 12),
        ENUM_TYPE(FiveWayChoiceB, 5),       ENUM_TYPE(ThreeWayChoiceF, 3),      ENUM_TYPE(TwoWayChoiceM, 2),
        ENUM_TYPE(RegisteredTypeV, 2),      ENUM_TYPE(TwoWayChoiceK, 2),        ENUM_TYPE(ThreeWayChoiceC, 3),
    };
    return types;
}

// Types checked one by one like the catalogue's but left out of its totals of 81 types and 409
// labels. Adding a row here does not change those numbers.
const std::vector<EnumType> &furtherTypes()
{
    static const std::vector<EnumType> types = {
        ENUM_TYPE(RegisteredTypeAM, 9),
        ENUM_TYPE(RegisteredTypeU, 6),
        ENUM_TYPE(ThreeWayChoiceQ, 3),
        ENUM_TYPE(EightWayChoiceB, 8),
    };
    return types;
}

#undef ENUM_TYPE

// Returns a new list of 81 + 4 = 85 types, the catalogue first, and leaves both source tables
// unchanged.
std::vector<EnumType> allTypes()
{
    std::vector<EnumType> types = catalogue();
    types.insert(types.end(), furtherTypes().begin(), furtherTypes().end());
    return types;
}

QByteArray streamed(const QVariant &variant, QDataStream::ByteOrder order = QDataStream::BigEndian)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Must come before the write, since the order applies only to what is streamed afterwards.
    stream.setByteOrder(order);
    stream << variant;
    return bytes;
}

} // namespace

TEST(EnumTypes, catalogueHasItsEightyOneTypesWithFourHundredNineLabels)
{
    // A new catalogue row must raise this number and add its label count to the total below.
    ASSERT_EQ(catalogue().size(), 81u);
    int labels = 0;
    for (const EnumType &type : catalogue()) {
        // Stops the test for an unregistered type, because labels() would then return null and the
        // next line would dereference it.
        ASSERT_TRUE(EnumTypeRegistry::isRegistered(type.typeId)) << type.name;
        labels += EnumTypeRegistry::labels(type.typeId)->size();
    }
    EXPECT_EQ(labels, 409);
}

TEST(EnumTypes, everyTypeIsKnownByBothNamesAndHasItsLabelCount)
{
    for (const EnumType &type : allTypes()) {
        SCOPED_TRACE(type.name);
        // QMetaType::type() answers 0 for an unknown name, so without this check an id of 0 would
        // match a failed lookup below.
        EXPECT_NE(type.typeId, 0);
        EXPECT_EQ(QMetaType::type(type.name), type.typeId);
        EXPECT_EQ(QMetaType::type(type.fullName.toLatin1().constData()), type.typeId);
        ASSERT_TRUE(EnumTypeRegistry::isRegistered(type.typeId));
        EXPECT_EQ(EnumTypeRegistry::labels(type.typeId)->size(), type.labelCount);
    }
}

TEST(EnumTypes, everyTypeSurvivesAVariantStreamRoundTrip)
{
    for (const EnumType &type : allTypes()) {
        SCOPED_TRACE(type.name);
        // The highest number that has a label: a type with 9 labels is tested with 8.
        const qint32 last = type.labelCount - 1;
        // The variant is built from an id known only at run time, so it copies the value from raw
        // memory. That relies on the enumeration having the size of a qint32.
        QByteArray bytes = streamed(QVariant(type.typeId, &last));
        QDataStream in(bytes);
        QVariant read;
        in >> read;
        ASSERT_EQ(in.status(), QDataStream::Ok);
        EXPECT_EQ(read.userType(), type.typeId);
        // The loop has no C++ type to pass to value<T>(), so EnumValue takes the number out
        // through the type id.
        EnumValue value;
        value.fromVariant(read);
        EXPECT_EQ(value.value, last);
    }
}

TEST(EnumTypes, labelsAreDistinctExceptTheTwoSharedOnes)
{
    for (const EnumType &type : allTypes()) {
        SCOPED_TRACE(type.name);
        const QStringList &labels = *EnumTypeRegistry::labels(type.typeId);
        const bool sharesOne =
            type.typeId == qMetaTypeId<SevenWayChoiceC>() || type.typeId == qMetaTypeId<ElevenWayChoice>();
        // Putting the labels in a set merges equal ones. SevenWayChoiceC has 7 labels but 6
        // different ones, and ElevenWayChoice has 11 but 10; for the other types the two sizes
        // must agree.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), sharesOne ? labels.size() - 1 : labels.size());
        for (const QString &label : labels)
            EXPECT_FALSE(label.isEmpty());
    }
    const QStringList &seven = *EnumTypeRegistry::labels(qMetaTypeId<SevenWayChoiceC>());
    // The size check above shows only that one label is repeated. These lines fix which positions
    // share it: 1 and 6 here, 8 and 9 below.
    EXPECT_EQ(seven.at(1), seven.at(6));
    const QStringList &eleven = *EnumTypeRegistry::labels(qMetaTypeId<ElevenWayChoice>());
    EXPECT_EQ(eleven.at(8), eleven.at(9));
}

TEST(EnumTypes, valueStreamsAsOneQint32InTheStreamsByteOrder)
{
    // Four different bytes make the byte order visible. The number lies far beyond the five
    // labels, and streaming must not care.
    const FiveWayChoiceA value = static_cast<FiveWayChoiceA>(0x01020304);
    QByteArray big;
    QDataStream bigOut(&big, QIODevice::WriteOnly);
    bigOut << value;
    EXPECT_EQ(big, QByteArray::fromHex("01020304"));

    QByteArray little;
    QDataStream out(&little, QIODevice::WriteOnly);
    // Only the order of the bytes changes: 01 02 03 04 becomes 04 03 02 01, and the length stays
    // four.
    out.setByteOrder(QDataStream::LittleEndian);
    out << value;
    EXPECT_EQ(little, QByteArray::fromHex("04030201"));
}

TEST(EnumTypes, streamRoundTripKeepsValuesInAndOutOfRange)
{
    // With five labels, 0 and 4 are the ends of the labelled range and 5 is the first number past
    // it. Each must come back unchanged, because the stream operators do no range check.
    const qint32 numbers[] = {
        0, 4, 5, 1000, -1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    for (qint32 number : numbers) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << static_cast<FiveWayChoiceA>(number);
        ASSERT_EQ(bytes.size(), 4);
        QDataStream in(bytes);
        // Starts at 7, which is not among the numbers tested, so a read that stored nothing would
        // be noticed.
        FiveWayChoiceA read = static_cast<FiveWayChoiceA>(7);
        in >> read;
        EXPECT_EQ(static_cast<qint32>(read), number);
        EXPECT_EQ(in.status(), QDataStream::Ok);
    }
}

TEST(EnumTypes, readingPastTheEndGivesZeroAndReportsIt)
{
    // Three bytes, one short of the four that a qint32 needs.
    QDataStream in(QByteArray::fromHex("000003"));
    // Starts at a nonzero number, so the 0 expected below can only come from the failed read.
    FiveWayChoiceA read = static_cast<FiveWayChoiceA>(3);
    in >> read;
    EXPECT_EQ(static_cast<qint32>(read), 0);
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
}

TEST(EnumTypes, streamedVariantNamesTheTypeAndEndsWithTheValue)
{
    struct Case
    {
        qint32 number;
        const char *tail;
    };
    // Negative numbers are written in two's complement, so -2 ends the stream as ff ff ff fe.
    const Case cases[] = {{3, "00000003"}, {-2, "fffffffe"}, {0x7f000001, "7f000001"}};
    for (const Case &c : cases) {
        const QByteArray bytes = streamed(QVariant::fromValue(static_cast<FiveWayChoiceA>(c.number)));
        EXPECT_EQ(bytes.right(4), QByteArray::fromHex(c.tail)) << c.number;
        EXPECT_TRUE(bytes.contains("FiveWayChoiceA"));
    }
}

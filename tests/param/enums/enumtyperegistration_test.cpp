/*
 * Checks how a registration object ties an enumeration to Qt's meta-type system and to the label
 * registry, using two enumerations made for the purpose. Shade is registered at namespace scope,
 * before the tests run, and covers the alias and the stream format. Late is registered inside its
 * own test, because that test must obtain the type id first.
 */
#include "param/enums/enumtyperegistration.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

namespace regtest {

// Declared to the meta-type system under a short name, so its full name
// "regtest::Shade" must be added as an alias.
enum Shade : qint32 {
};
// Its id is asked for before its registration object exists.
enum Late : qint32 {
};

template <typename E>
QDataStream &writeEnum(QDataStream &stream, const E &value)
{
    return stream << static_cast<qint32>(value);
}

template <typename E>
QDataStream &readEnum(QDataStream &stream, E &value)
{
    // QDataStream stores 0 when a read fails, so value then becomes 0 instead of keeping its old
    // number.
    qint32 number = 0;
    stream >> number;
    value = static_cast<E>(number);
    return stream;
}

// These operators sit in the enumerations' own namespace so that argument-dependent lookup finds
// them from inside Qt's templates.
QDataStream &operator<<(QDataStream &stream, const Shade &value)
{
    return writeEnum(stream, value);
}
QDataStream &operator>>(QDataStream &stream, Shade &value)
{
    return readEnum(stream, value);
}
QDataStream &operator<<(QDataStream &stream, const Late &value)
{
    return writeEnum(stream, value);
}
QDataStream &operator>>(QDataStream &stream, Late &value)
{
    return readEnum(stream, value);
}

} // namespace regtest

using RegtestShade = regtest::Shade;
// The macro records the text it is given as the type's name, here the alias, while the id belongs
// to regtest::Shade itself.
Q_DECLARE_METATYPE(RegtestShade)
Q_DECLARE_METATYPE(regtest::Late)

namespace {

using hmi::param::EnumTypeRegistration;
using hmi::param::EnumTypeRegistry;

const EnumTypeRegistration<regtest::Shade> shadeRegistration(QStringList{"Light", "Dark"});

} // namespace

TEST(EnumTypeRegistration, declaredNameAndFullNameResolveToOneId)
{
    const int id = qMetaTypeId<regtest::Shade>();
    EXPECT_STREQ(QMetaType::typeName(id), "RegtestShade");
    EXPECT_EQ(QMetaType::type("RegtestShade"), id);
    EXPECT_EQ(QMetaType::type("regtest::Shade"), id);
    ASSERT_TRUE(EnumTypeRegistry::isRegistered(id));
    EXPECT_EQ(*EnumTypeRegistry::labels(id), (QStringList{"Light", "Dark"}));
}

TEST(EnumTypeRegistration, variantStreamsUnderTheDeclaredNameAndReadsBack)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QVariant::fromValue(static_cast<regtest::Shade>(1));
    EXPECT_TRUE(bytes.contains("RegtestShade"));
    // The number comes last in the stream, as four bytes in QDataStream's default big-endian
    // order.
    EXPECT_EQ(bytes.right(4), QByteArray::fromHex("00000001"));

    QDataStream in(bytes);
    QVariant read;
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.userType(), qMetaTypeId<regtest::Shade>());
    EXPECT_EQ(static_cast<qint32>(read.value<regtest::Shade>()), 1);
}

TEST(EnumTypeRegistration, reusesAnEarlierIdAndKeepsItsOwnCopyOfTheLabels)
{
    const int earlier = qMetaTypeId<regtest::Late>();
    QStringList labels{"First", "Second", "Third"};
    // Static, so the labels it owns outlive this test while the registry still refers to them.
    static const EnumTypeRegistration<regtest::Late> registration(labels);
    // Changes only the local list. If the registration merely pointed at that list, the check
    // below would find "Changed" in place of "First".
    labels[0] = QStringLiteral("Changed");

    EXPECT_EQ(qMetaTypeId<regtest::Late>(), earlier);
    ASSERT_TRUE(EnumTypeRegistry::isRegistered(earlier));
    EXPECT_EQ(*EnumTypeRegistry::labels(earlier), (QStringList{"First", "Second", "Third"}));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const regtest::Late value = static_cast<regtest::Late>(2);
    // Saving by id works only if stream operators are attached to that id, so this shows that they
    // reached the id handed out before the registration. No type name is written here, just the
    // four bytes.
    EXPECT_TRUE(QMetaType::save(out, earlier, &value));
    EXPECT_EQ(bytes, QByteArray::fromHex("00000002"));
}

/*
 * Checks the registry that maps a meta-type id to a list of labels. It keeps the address of the
 * list it is given, not a copy, so the tests compare pointers and a registered list must outlive
 * its registration.
 */
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QStringList>
#include <QVariant>

using hmi::param::EnumTypeRegistry;

TEST(EnumTypeRegistry, secondRegistrationReplacesTheLabels)
{
    const int id = qMetaTypeId<TwoWayChoiceK>();
    const QStringList *original = EnumTypeRegistry::labels(id);
    ASSERT_NE(original, nullptr);
    const QStringList replacement{"Yes", "No", "Maybe"};

    // The replacement is a local, so results are collected first and the original is put back
    // before they are checked. Later tests then see the usual labels.
    EnumTypeRegistry::registerType(id, &replacement);
    const QStringList *seen = EnumTypeRegistry::labels(id);
    const bool stillRegistered = EnumTypeRegistry::isRegistered(id);
    EnumTypeRegistry::registerType(id, original);

    EXPECT_EQ(seen, &replacement);
    EXPECT_TRUE(stillRegistered);
    EXPECT_EQ(EnumTypeRegistry::labels(id), original);
}

TEST(EnumTypeRegistry, variantIsRegisteredOnlyForAnEnumerationType)
{
    EXPECT_TRUE(EnumTypeRegistry::isRegistered(QVariant::fromValue(static_cast<TwoWayChoiceK>(1))));
    EXPECT_FALSE(EnumTypeRegistry::isRegistered(QVariant(1)));
    // A string that spells the type's name is still just a string.
    EXPECT_FALSE(EnumTypeRegistry::isRegistered(QVariant(QStringLiteral("TwoWayChoiceK"))));
    EXPECT_FALSE(EnumTypeRegistry::isRegistered(QVariant()));
}

TEST(EnumTypeRegistry, unknownIdHasNoLabels)
{
    EXPECT_FALSE(EnumTypeRegistry::isRegistered(QMetaType::Int));
    EXPECT_EQ(EnumTypeRegistry::labels(QMetaType::Int), nullptr);
    EXPECT_EQ(EnumTypeRegistry::labels(-1), nullptr);
}

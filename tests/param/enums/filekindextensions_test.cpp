#include "common/qtprinters.h"

#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/enums/filekindextensions.h"

#include <gtest/gtest.h>

using namespace hmi::param;

namespace {

QString kindName(int value)
{
    return EnumTypeRegistry::labels(qMetaTypeId<ThirteenWayChoice>())->at(value);
}

TEST(FileKindExtensionsTest, kindsGiveTheirExtensionsPreferredFirst)
{
    EXPECT_EQ(lookupInStaticNameTable(kindName(1)), QStringList{"utdata"});
    EXPECT_EQ(lookupInStaticNameTable(kindName(2)), QStringList{"utcfg"});
    EXPECT_EQ(lookupInStaticNameTable(kindName(7)).first(), QStringLiteral("png"));
    EXPECT_EQ(lookupInStaticNameTable(kindName(0)).size(), 10);
    EXPECT_TRUE(lookupInStaticNameTable(kindName(12)).isEmpty());
}

TEST(FileKindExtensionsTest, unknownNamesCountAsTheFirstKind)
{
    const QStringList first = lookupInStaticNameTable(kindName(0));
    EXPECT_EQ(lookupInStaticNameTable(QString()), first);
    EXPECT_EQ(lookupInStaticNameTable(QStringLiteral("no such kind")), first);
}

} // namespace

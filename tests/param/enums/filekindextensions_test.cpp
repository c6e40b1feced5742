/*
 * Checks the table of file extensions, which is searched by a kind's registered label and not by
 * its number. kindName turns the number into that label through EnumTypeRegistry, and the tests
 * compare the lists that come back, order included.
 */
#include "common/qtprinters.h"

#include "param/enums/enumtyperegistry.h"
#include "param/enums/filekind.h"
#include "param/enums/filekindextensions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace hmi::param;

namespace {

QString kindName(int value)
{
    // The type must be registered and value must have a label: the pointer is followed unchecked,
    // and at() does not accept an index outside the list.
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

TEST(FileKindExtensionsTest, eachNamedKindSelectsItsOwnList)
{
    const std::vector<std::pair<ThirteenWayChoice, QStringList>> kinds = {
        {DataFileKind, {"utdata"}},
        {ConfigurationFileKind, {"utcfg"}},
        {SessionFileKind, {"utsession"}},
        {ProbeFileKind, {"utprobe"}},
        {WedgeFileKind, {"utwedge"}},
        {PngImageFileKind, {"png"}},
        {ImageFileKind, {"png", "jpg", "jpeg", "bmp", "tif"}},
        {PdfFileKind, {"pdf"}},
    };
    for (const auto &kind : kinds)
        EXPECT_EQ(lookupInStaticNameTable(kindName(kind.first)), kind.second) << kind.first;
    // The kinds after PdfFileKind are known but have no extensions, so they give an empty list and
    // not the first kind's list, which unknown names get.
    for (int value = PdfFileKind + 1; value < EnumValueCount<ThirteenWayChoice>::value; ++value)
        EXPECT_TRUE(lookupInStaticNameTable(kindName(value)).isEmpty()) << value;
}

TEST(FileKindExtensionsTest, unknownNamesCountAsTheFirstKind)
{
    const QStringList first = lookupInStaticNameTable(kindName(0));
    EXPECT_EQ(lookupInStaticNameTable(QString()), first);
    EXPECT_EQ(lookupInStaticNameTable(QStringLiteral("no such kind")), first);
}

} // namespace

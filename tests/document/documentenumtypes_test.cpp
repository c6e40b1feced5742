/*
 * Checks that the registered labels, the streamed form and the leaf of one enum type fit together,
 * with the shared enum checks doing the general part. The type has five registered labels while
 * its leaf accepts four values, so the last test follows value 4 through both the registry and the
 * leaf.
 */
#include "common/loggedtext.h"
#include "document/documentenumtypes.h"

#include "common/enumtypechecks.h"
#include "common/paramtreefixture.h"

#include "support/logging.h"

#include <string>

using namespace hmi::param;

namespace {

TEST(DocumentEnumTypes, theFourWayChoiceIsRegisteredWithFiveLabels)
{
    const enum_checks::EnumTypeRow row = QUILLON_ENUM_TYPE_ROW(FourWayChoiceM, 5);
    enum_checks::expectRegistered(row);
    enum_checks::expectDistinctLabelsBut(row, 0);
}

TEST(DocumentEnumTypes, aValueStreamsAsOneQint32)
{
    enum_checks::expectStreamsAsOneQint32<FourWayChoiceM>();
}

using DocumentEnumLeaves = ParamTreeTest;

TEST_F(DocumentEnumLeaves, theLeafAllowsFourValuesAndTheFifthLabelOnlyNamesARegistryValue)
{
    enum_checks::expectLeafOverType<FourWayChoiceM>(root(), 4);

    EnumValue beyond;
    beyond.fromVariant(QVariant::fromValue(FourWayChoiceM(4)));
    EXPECT_TRUE(beyond.isValid());
    const QString fifth = EnumTypeRegistry::labels(qMetaTypeId<FourWayChoiceM>())->at(4);
    EXPECT_EQ(beyond.label(), fifth);

    enum_checks::ChoiceLeaf<FourWayChoiceM> *leaf = nullptr;
    {
        ParamLocker locker;
        leaf = new enum_checks::ChoiceLeaf<FourWayChoiceM>(root(), QStringLiteral("mode"));
    }
    // fifth is the label of value 4, which is registered but lies outside the values 0 to 3 that
    // the leaf takes. The name is refused, the log quotes it, and the leaf stays at 0.
    const std::string logged = loggedText(4, [&] { EXPECT_FALSE(leaf->setFromName(fifth)); });
    EXPECT_NE(logged.find(fifth.toStdString()), std::string::npos) << logged;
    EXPECT_EQ(leaf->value(), FourWayChoiceM(0));
}

} // namespace

// Processing elements are made by type name through their registration and
// know their position in their list.

#include "common/paramtreefixture.h"

#include "param/catalogue/processinggroup.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/creatorregistrations.h"

namespace {

using namespace hmi::param;

class ProcessingGroupTest : public ParamTreeTest
{
};

TEST_F(ProcessingGroupTest, elementsAreMadeByTypeNameAndHoldTheirListPosition)
{
    ParamLocker locker;
    ParamFactory *factory = creatorRegistration<ProcessingGroup>();
    ASSERT_EQ(factory->name(), ProcessingGroup::typeName());
    ParamList list(root(), QStringLiteral("steps"), 0, ParamList::NoLimit);
    auto *first =
        dynamic_cast<ProcessingGroup *>(factory->create(&list, QStringLiteral("a"), ProcessingGroup::typeName()));
    auto *second =
        dynamic_cast<ProcessingGroup *>(factory->create(&list, QStringLiteral("b"), ProcessingGroup::typeName()));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->elementIndex()->value(), 0u);
    EXPECT_EQ(second->elementIndex()->value(), 1u);
    EXPECT_EQ(second->elementValue()->extraFlags(), 0x09);
    EXPECT_EQ(second->elementValue()->elementTypeName(), QStringLiteral("Parameter::ProcessingElementValue"));
    EXPECT_EQ(factory->creatorFor(QStringLiteral("Parameter::ProcessingElementValue")), nullptr);
}

TEST_F(ProcessingGroupTest, anElementRoundTripsThroughXmlUnchanged)
{
    ParamLocker locker;
    ProcessingGroup original(root(), QStringLiteral("step"));
    original.elementValue()->setValue(3.5);
    const XmlSnapshot written(&original);
    ProcessingGroup copy(root(), QStringLiteral("copy"));
    written.restoreInto(&copy);
    copy.setObjectName(QStringLiteral("step"));
    EXPECT_EQ(XmlSnapshot(&copy).toString(), written.toString());
    EXPECT_EQ(copy.elementValue()->value(), 3.5);
}

} // namespace

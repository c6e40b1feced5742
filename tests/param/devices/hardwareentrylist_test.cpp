/*
 * Checks which entry a HardwareEntryList returns as its entry of kind one. The first entry with
 * that kind wins, the first entry in the list stands in when no entry has it, and an empty list
 * throws. The append helper creates each entry and sets its kind under one lock.
 */
#include "common/paramtreefixture.h"

#include "param/core/paramexception.h"
#include "param/devices/hardwareentrylist.h"

using namespace hmi::param;

namespace {

class HardwareEntryListTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new HardwareEntryList(root(), QStringLiteral("hw"));
    }

    HardwareEntry *append(int kind)
    {
        ParamLocker locker;
        auto *entry = dynamic_cast<HardwareEntry *>(list->append(QString()));
        entry->entryKind().setValue(ThreeWayChoiceQ(kind));
        return entry;
    }

    HardwareEntryList *list = nullptr;
};

TEST_F(HardwareEntryListTest, entryOfKindOneIsTheFirstOfThatKind)
{
    // The entry of kind 0 comes first, so a lookup that just returned the first entry would fail
    // here.
    append(0);
    HardwareEntry *first = append(1);
    append(1);
    EXPECT_EQ(list->entryOfKindOne(), first);
}

TEST_F(HardwareEntryListTest, withoutEntryOfKindOneTheFirstEntryStandsIn)
{
    HardwareEntry *first = append(0);
    append(2);
    EXPECT_EQ(list->entryOfKindOne(), first);
}

TEST_F(HardwareEntryListTest, emptyListHasNoEntryOfKindOne)
{
    EXPECT_EQ(list->count(), 0);
    EXPECT_THROW(list->entryOfKindOne(), ParamException);
}

} // namespace

/*
 * Checks that a list's display text joins its own name with its default element name, which a
 * subclass can replace.
 */
#include "common/paramtreefixture.h"

#include "param/core/paramlist.h"

using namespace hmi::param;

namespace {

class ProbeList : public ParamList
{
public:
    using ParamList::ParamList;
    // Called here because virtual calls still reach ProbeList's overrides; once the ParamList
    // destructor runs, they no longer do.
    ~ProbeList() override { beginDestruction(); }
    QString defaultElementName() const override { return QStringLiteral("probe"); }
};

using ListCaptionTest = ParamTreeTest;

TEST_F(ListCaptionTest, namesTheListAndTheKindOfItsElements)
{
    ParamLocker locker;
    const Param *plain = new ParamList(root(), QStringLiteral("items"), 0, ParamList::NoLimit);
    const Param *probes = new ProbeList(root(), QStringLiteral("probes"), 0, ParamList::NoLimit);
    EXPECT_EQ(plain->displayText(), QStringLiteral("items (list of entry)"));
    EXPECT_EQ(probes->displayText(), QStringLiteral("probes (list of probe)"));
}

} // namespace

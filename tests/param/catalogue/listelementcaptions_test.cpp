#include "param/catalogue/listelementcaptions.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/typedparamlist.h"

#include "common/paramtreefixture.h"

namespace {

using namespace hmi::param;

class Probe : public Param
{
    HMI_PARAM_TYPE(Probe, Param)

public:
    using Param::Param;
};

using ListElementCaptionsTest = ParamTreeTest;

TEST_F(ListElementCaptionsTest, labelsNameTheListsElementTypeOnce)
{
    ParamLocker locker;
    auto *plain = new ParamList(root(), QStringLiteral("items"), 0, ParamList::NoLimit);
    auto *probes = new TypedParamList<Probe>(root(), QStringLiteral("probes"), 0, ParamList::NoLimit);
    const struct
    {
        ParamList *list;
        QString elementType;
    } cases[] = {{plain, Param::defaultElementName()}, {probes, QStringLiteral("Probe")}};
    for (const auto &c : cases) {
        const ListElementCaptions captions(root(), QStringLiteral("captions"), c.list);
        for (const QString &label : {captions.displayName(), captions.translatedSecondText()}) {
            EXPECT_EQ(label.count(c.elementType), 1) << label.toStdString();
            EXPECT_FALSE(label.contains(QLatin1String("%1"))) << label.toStdString();
        }
        EXPECT_NE(captions.displayName(), captions.translatedSecondText()) << "two different formats";
    }
}

TEST_F(ListElementCaptionsTest, withoutItsListTheLabelsCarryAnEmptyName)
{
    ParamLocker locker;
    ListElementCaptions unset(root(), QStringLiteral("unset"));
    auto *list = new ParamList(root(), QStringLiteral("items"), 0, ParamList::NoLimit);
    ListElementCaptions orphan(root(), QStringLiteral("orphan"), list);
    const QString withList = orphan.displayName();
    delete list;
    EXPECT_EQ(orphan.list(), nullptr);
    for (const ListElementCaptions *captions : {&unset, &orphan}) {
        EXPECT_FALSE(captions->displayName().contains(Param::defaultElementName()));
        EXPECT_FALSE(captions->displayName().contains(QLatin1String("%1")));
        EXPECT_FALSE(captions->translatedSecondText().isEmpty());
    }
    EXPECT_NE(orphan.displayName(), withList);
}

TEST_F(ListElementCaptionsTest, typedListsPathsStartWithTheListLevelsPath)
{
    const QString &level = ParamList::typePath();
    EXPECT_TRUE(TypedParamList<Probe>::typePath().startsWith(level + QLatin1Char('[')));
    EXPECT_TRUE(ListElementCaptions::typePath().startsWith(Param::typePath()));
}

} // namespace

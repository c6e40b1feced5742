// The shown flag of a view option: the first option flag, which a setter
// changes, marking the option changed and telling its observers once; an
// equal flag tells nobody.

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/catalogue/dataviewoptionentries.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::ShownOption;
using testing_leaves::CountingObserver;

using ShownOptionTest = ParamTreeTest;

TEST_F(ShownOptionTest, aChangedFlagTellsEachObserverOnceAndAnEqualFlagNobody)
{
    // Options of three value types, shown as their groups leave them.
    const std::function<Param *(Param *)> makers[] = {
        [](Param *group) { return new Parameter::DacShow(group, QStringLiteral("dacShow")); },
        [](Param *group) { return new Parameter::Palette(group, QStringLiteral("palette")); },
        [](Param *group) { return new Parameter::DepthPath(group, QStringLiteral("depthPath")); },
    };
    struct Step
    {
        bool shown;
        int told; // observer calls and change signals, each
    };
    const Step steps[] = {{false, 1}, {false, 0}, {true, 1}, {true, 0}};
    for (const auto &make : makers) {
        Param *group = nullptr;
        Param *option = nullptr;
        CountingObserver *observer = nullptr;
        {
            ParamLocker locker;
            group = new Param(root(), QStringLiteral("options"));
            option = make(group);
            EXPECT_FALSE(dynamic_cast<ShownOption *>(option)->firstOptionFlag()) << "clear until shown";
            dynamic_cast<ShownOption *>(option)->setShown(true);
            observer = new CountingObserver(root(), QStringLiteral("observer"));
            observer->watch(option);
        }
        SCOPED_TRACE(option->metaObject()->className());
        auto *shown = dynamic_cast<ShownOption *>(option);
        QSignalSpy changed(option, &Param::nodeChanged);
        for (const Step &step : steps) {
            SCOPED_TRACE(step.shown);
            observer->calls = 0;
            changed.clear();
            {
                ParamLocker locker;
                shown->setShown(step.shown);
                EXPECT_EQ(observer->calls, step.told) << "told at once";
                EXPECT_EQ(option->isChanged(), step.told == 1);
            }
            EXPECT_EQ(shown->firstOptionFlag(), step.shown);
            EXPECT_EQ(changed.count(), step.told) << "signalled at the end of the transaction";
        }
        ParamLocker locker;
        delete observer;
        delete group;
    }
}

} // namespace

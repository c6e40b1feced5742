// The item and container registries, each driven through one table of
// calls: what a call throws (code and message) and what the registry makes
// afterwards. Creation is by exact name and gives a parentless object of the
// registered class; a second init, a name registered twice, an unknown name
// and use outside init and release throw, and a release empties the table.
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"

#include "support/hexception.h"

#include "testlayoutitems.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class LayoutFactoriesTest : public testing::Test
{
protected:
    void SetUp() override { releaseBoth(); }
    void TearDown() override { releaseBoth(); }

    static void releaseBoth()
    {
        LayoutContainerFactory::release();
        LayoutItemFactory::release();
    }
};

struct Call
{
    const char *what;
    std::function<void()> call;
    // 0 when the call throws nothing.
    int code;
    const char *message;
    // What "TestItem" and "OtherTestItem" make afterwards: a class name, or
    // the code that creation throws.
    const char *makes;
};

// The class the registry makes under the name, or the code it throws.
template <class Factory>
QString madeUnder(const QString &name)
{
    try {
        std::unique_ptr<QObject> made(Factory::create(name));
        if (made->parent())
            return QStringLiteral("a child");
        return QString::fromLatin1(made->metaObject()->className());
    } catch (const HException &error) {
        return QString::number(error.code());
    }
}

template <class Factory>
void runCalls(const std::vector<Call> &calls)
{
    for (const Call &c : calls) {
        int code = 0;
        QString message;
        try {
            c.call();
        } catch (const HException &error) {
            code = error.code();
            message = error.message();
        }
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(message.left(int(qstrlen(c.message))), QLatin1String(c.message)) << c.what;
        const QString makes = madeUnder<Factory>(QStringLiteral("TestItem")) + QLatin1Char(' ')
            + madeUnder<Factory>(QStringLiteral("OtherTestItem"));
        EXPECT_EQ(makes, QLatin1String(c.makes)) << c.what;
    }
}

const char kNotInitialised[] = "The layout item registry is not initialised: type \"TestItem\"";
const char kSecondInit[] = "The layout type registry is initialised already.";

TEST_F(LayoutFactoriesTest, theItemRegistryMakesItemsByExactNameBetweenInitAndRelease)
{
    using F = LayoutItemFactory;
    runCalls<F>({
        {"creation before init", [] { F::create(QStringLiteral("TestItem")); }, 5, kNotInitialised, "5 5"},
        {"registration before init", [] { F::registerCreator<TestItem>(QStringLiteral("TestItem")); }, 5,
         kNotInitialised, "5 5"},
        {"init", [] { F::init(); }, 0, "", "5 5"},
        {"a registration", [] { F::registerCreator<TestItem>(QStringLiteral("TestItem")); }, 0, "", "TestItem 5"},
        {"a second init", [] { F::init(); }, 5, kSecondInit, "TestItem 5"},
        {"a name registered twice", [] { F::registerCreator<OtherTestItem>(QStringLiteral("TestItem")); }, 3,
         "Layout item type TestItem is registered already.", "TestItem 5"},
        {"a name in other letter case", [] { F::create(QStringLiteral("testitem")); }, 5,
         "No layout item or container type is registered under the name \"testitem\".", "TestItem 5"},
        {"an unknown name", [] { F::create(QStringLiteral("HViewFrame")); }, 5,
         "No layout item or container type is registered under the name \"HViewFrame\".", "TestItem 5"},
        {"a second type", [] { F::registerCreator<OtherTestItem>(QStringLiteral("OtherTestItem")); }, 0, "",
         "TestItem OtherTestItem"},
        {"release", [] { F::release(); }, 0, "", "5 5"},
        {"a second release", [] { F::release(); }, 0, "", "5 5"},
        {"init after release", [] { F::init(); }, 0, "", "5 5"},
    });
    // After the new init the names are unknown, no longer uninitialised.
    EXPECT_EQ(madeUnder<F>(QStringLiteral("TestItem")), QStringLiteral("5"));
    try {
        F::create(QStringLiteral("TestItem"));
        ADD_FAILURE() << "an empty table makes nothing";
    } catch (const HException &error) {
        EXPECT_TRUE(error.message().startsWith(QLatin1String("No layout item or container type"))) << error.what();
    }
}

TEST_F(LayoutFactoriesTest, theContainerRegistryKeepsItsOwnTable)
{
    using F = LayoutContainerFactory;
    LayoutItemFactory::init();
    runCalls<F>({
        {"creation before init", [] { F::create(QStringLiteral("TestItem")); }, 5,
         "The layout container registry is not initialised", "5 5"},
        {"init", [] { F::init(); }, 0, "", "5 5"},
        {"a registration", [] { F::registerCreator<TestContainer>(QStringLiteral("TestItem")); }, 0, "",
         "TestContainer 5"},
        {"a second init", [] { F::init(); }, 5, kSecondInit, "TestContainer 5"},
        {"a name registered twice", [] { F::registerCreator<LayoutItemContainer>(QStringLiteral("TestItem")); }, 3,
         "Layout container type TestItem is registered already.", "TestContainer 5"},
        {"the item registry does not know it", [] { LayoutItemFactory::create(QStringLiteral("TestItem")); }, 5,
         "No layout item or container type is registered under the name \"TestItem\".", "TestContainer 5"},
        {"a second type", [] { F::registerCreator<LayoutItemContainer>(QStringLiteral("OtherTestItem")); }, 0, "",
         "TestContainer LayoutItemContainer"},
        {"release", [] { F::release(); }, 0, "", "5 5"},
        {"init after release", [] { F::init(); }, 0, "", "5 5"},
    });
}

} // namespace

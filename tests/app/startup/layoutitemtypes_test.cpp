// The types that layout files, sessions and drops name, as start-up
// registers them: each under its name, in its registry, making its class.
#include "app/startup/layoutitemtypes.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/frames/layoutitemmeasurement.h"
#include "layout/items/layoutitemcontainer.h"
#include "layout/summary/layoutitemsummary.h"
#include "layout/viewframe/hviewframe.h"
#include "support/hexception.h"

#include "startedservicesfixture.h"

#include <memory>

namespace {

// What one row of layoutItemTypeRows() must register and make.
struct ExpectedType
{
    const char *name;
    // True for LayoutItemFactory, false for LayoutContainerFactory; make and registeredIn choose
    // the registry by it.
    bool item;
    const QMetaObject *made;
    // The container that an item asks for; none for a container.
    const char *containerType;
};

// The order counts: rows are compared by index, HViewFrame must come first for the test of a
// second registration, and index 4 is read as the plain container.
const ExpectedType kExpected[] = {
    {"HViewFrame", true, &HViewFrame::staticMetaObject, "LayoutContainerViewData2D"},
    {"LayoutItemMeasurement", true, &LayoutItemMeasurement::staticMetaObject, "LayoutFrame"},
    {"LayoutItemSummary", true, &LayoutItemSummary::staticMetaObject, "LayoutFrame"},
    {"LayoutItemDefault", true, &LayoutItemDefault::staticMetaObject, "LayoutFrame"},
    {"LayoutContainer", false, &LayoutItemContainer::staticMetaObject, nullptr},
    {"LayoutFrame", false, &LayoutFrame::staticMetaObject, nullptr},
    {"LayoutContainerViewData2D", false, &LayoutContainerViewData2D::staticMetaObject, nullptr},
};

// Items and containers both come back as a LayoutItem that the caller owns. With no parent to
// delete them, the unique_ptr is what frees them.
std::unique_ptr<LayoutItem> make(const ExpectedType &type)
{
    const QString name = QString::fromLatin1(type.name);
    if (type.item)
        return std::unique_ptr<LayoutItem>(LayoutItemFactory::create(name));
    return std::unique_ptr<LayoutItem>(LayoutContainerFactory::create(name));
}

bool registeredIn(bool itemRegistry, const QString &name)
{
    return itemRegistry ? LayoutItemFactory::isRegistered(name) : LayoutContainerFactory::isRegistered(name);
}

} // namespace

// The fixture's start-up has already registered the types, so a test that calls
// registerLayoutItemTypes() again makes the second registration.
class LayoutItemTypesTest : public StartedServicesFixture
{
};

TEST_F(LayoutItemTypesTest, everyRowMakesANewParentlessObjectOfItsClassInItsRegistry)
{
    const std::vector<LayoutItemTypeRow> &rows = layoutItemTypeRows();
    // Fatal, because the loop indexes kExpected by the row's number and would run past its end if
    // there were more rows.
    ASSERT_EQ(rows.size(), std::size(kExpected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExpectedType &expected = kExpected[i];
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(rows[i].typeName, expected.name);
        // A row has an item creator exactly when it belongs to the item registry.
        EXPECT_EQ(rows[i].itemCreator != nullptr, expected.item);
        const QString name = QString::fromLatin1(expected.name);
        EXPECT_TRUE(registeredIn(expected.item, name));
        // A name of one registry is not found in the other, nor in small
        // letters.
        EXPECT_FALSE(registeredIn(!expected.item, name));
        EXPECT_FALSE(registeredIn(expected.item, name.toLower()));
        const std::unique_ptr<LayoutItem> first = make(expected);
        // Both objects are alive at once, so different addresses prove that the factory makes a
        // new one for each call instead of sharing one.
        const std::unique_ptr<LayoutItem> second = make(expected);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        // Compares the meta-object of the class itself, so an object of a base class does not
        // pass.
        EXPECT_EQ(first->metaObject(), expected.made);
        EXPECT_EQ(first->parent(), nullptr);
        EXPECT_EQ(first->isContainer(), !expected.item);
        if (expected.containerType) {
            EXPECT_EQ(first->containerType(), QLatin1String(expected.containerType));
        }
    }
    // The container of an item that names none is the plain one's row.
    EXPECT_EQ(LayoutItem().containerType(), QLatin1String(kExpected[4].name));
}

TEST_F(LayoutItemTypesTest, aSecondRegistrationStopsAtTheFirstRowAndChangesNeitherRegistry)
{
    // Caught by hand, not with EXPECT_THROW, so that the code and the text can be checked. The
    // name of the first row in the text shows where the registration stopped.
    try {
        registerLayoutItemTypes();
        FAIL() << "a second registration is refused";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
        EXPECT_TRUE(error.message().contains(QStringLiteral("HViewFrame"))) << error.message().toStdString();
    }
    // The refused call must leave the earlier creators working, so each type is made once more.
    for (const ExpectedType &expected : kExpected) {
        const std::unique_ptr<LayoutItem> made = make(expected);
        EXPECT_EQ(made->metaObject(), expected.made) << expected.name;
    }
    // With the first row alone registered, the refusal registers none of
    // the others.
    LayoutContainerFactory::release();
    // Both registries are emptied and set up again, so that a name found below can only come from
    // the single registration here or from the refused call.
    LayoutItemFactory::release();
    LayoutItemFactory::init();
    LayoutContainerFactory::init();
    LayoutItemFactory::registerCreator(QStringLiteral("HViewFrame"), layoutItemTypeRows().front().itemCreator);
    EXPECT_THROW(registerLayoutItemTypes(), HException);
    for (const ExpectedType &expected : kExpected) {
        // True for HViewFrame alone. Had the refused call gone on to the second row,
        // LayoutItemMeasurement would be found here; had it skipped ahead to the containers, the
        // next check would find LayoutContainer.
        EXPECT_EQ(LayoutItemFactory::isRegistered(QString::fromLatin1(expected.name)),
                  QLatin1String(expected.name) == QLatin1String("HViewFrame"))
            << expected.name;
        EXPECT_FALSE(LayoutContainerFactory::isRegistered(QString::fromLatin1(expected.name))) << expected.name;
    }
}

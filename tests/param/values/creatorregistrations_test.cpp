#include "common/paramtreefixture.h"

#include "param/catalogue/viewlayerentries.h"
#include "param/catalogue/cursorentries.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/smallregisterednodealpha.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/creatableclassa.h"
#include "param/values/creatorregistrations.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/realvalueleaves.h"

#include "support/hexception.h"

#include <vector>

using namespace hmi::param;

namespace {

struct RegistrationRow
{
    const char *name;
    ParamFactory *registration;
    const QString &(*typeName)();
    bool (*isOfClass)(const Param *);
};

template <typename T>
bool isOfRegisteredClass(const Param *node)
{
    return dynamic_cast<const T *>(node) != nullptr;
}

#define QUILLON_REGISTRATION_ROW(Class) {#Class, creatorRegistration<Class>(), &Class::typeName, &isOfRegisteredClass<Class>},

const std::vector<RegistrationRow> &registrationRows()
{
    static const std::vector<RegistrationRow> rows = {QUILLON_CREATOR_REGISTRATIONS(QUILLON_REGISTRATION_ROW)};
    return rows;
}

#undef QUILLON_REGISTRATION_ROW

// A list whose elements are all value leaves of one class: its element
// factory is that class's registration.
class VoltageList : public ParamList
{
public:
    VoltageList(Param *parent, const QString &name)
        : ParamList(parent, name, 0, NoLimit)
    {
    }

    ParamFactory *elementFactory() const override { return creatorRegistration<ValueLeaf<RealKindG>>(); }
    QString defaultElementTypeName() const override { return ValueLeaf<RealKindG>::typeName(); }
};

using CreatorRegistrationsTest = ParamTreeTest;

TEST_F(CreatorRegistrationsTest, eachRegistrationIsNamedAfterItsClassAndCreatesOnlyThatClass)
{
    ASSERT_EQ(registrationRows().size(), 13u);
    // A list element learns its index from the list above it.
    Param *list = nullptr;
    {
        ParamLocker locker;
        list = new ParamList(root(), QStringLiteral("list"), 0, ParamList::NoLimit);
    }
    for (const RegistrationRow &row : registrationRows()) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.registration, nullptr);
        EXPECT_EQ(row.registration->name(), row.typeName());
        EXPECT_FALSE(row.typeName().startsWith(QLatin1String("hmi::"))) << qPrintable(row.typeName());
        ParamLocker locker;
        Param *made = row.registration->create(list, QStringLiteral("made"), row.typeName());
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(row.isOfClass(made));
        EXPECT_EQ(made->parentParam(), list);
        EXPECT_EQ(made->objectName(), QStringLiteral("made"));
        delete made;

        for (const RegistrationRow &other : registrationRows()) {
            if (other.registration == row.registration)
                continue;
            EXPECT_EQ(row.registration->creatorFor(other.typeName()), nullptr) << other.name;
        }
        try {
            row.registration->create(list, QStringLiteral("other"), Param::defaultElementName());
            ADD_FAILURE() << "created a node of another class";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::Internal);
        }
    }
}

TEST_F(CreatorRegistrationsTest, aSecondRegistrationOfANameIsRefusedWithItsName)
{
    ParamFactory *registration = creatorRegistration<ValueLeaf<RealKindA>>();
    try {
        registration->registerCreator(ValueLeaf<RealKindA>::typeName(), &createParam<ValueLeaf<RealKindA>>);
        ADD_FAILURE() << "registered twice";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
        EXPECT_TRUE(e.message().contains(ValueLeaf<RealKindA>::typeName())) << qPrintable(e.message());
    }
    EXPECT_NE(registration->creatorFor(ValueLeaf<RealKindA>::typeName()), nullptr) << "the first one stays";
}

TEST_F(CreatorRegistrationsTest, theFrequencyLeafComesWithItsCompanionAndTheListWithoutLimits)
{
    ParamLocker locker;
    Param *leaf = creatorRegistration<DoubleValueLeafDelta>()->create(root(), QStringLiteral("frequency"),
                                                                      DoubleValueLeafDelta::typeName());
    auto *frequency = dynamic_cast<DoubleValueLeafDelta *>(leaf);
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(frequency->traits(), frequency);
    EXPECT_EQ(frequency->traits()->parentParam(), frequency);

    auto *list = dynamic_cast<ParamList *>(
        creatorRegistration<ParamList>()->create(root(), QStringLiteral("list"), ParamList::typeName()));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->minimumCount(), 0u);
    EXPECT_EQ(list->maximumCount(), ParamList::NoLimit);
}

TEST_F(CreatorRegistrationsTest, aListReCreatesItsElementsByTypeNameThroughTheRegistration)
{
    VoltageList *voltages = nullptr;
    {
        ParamLocker locker;
        voltages = new VoltageList(root(), QStringLiteral("voltages"));
        for (double v : {1.5, 2.5, 3.5})
            static_cast<ValueLeaf<RealKindG> *>(voltages->append(QString()))->setValue(v);
    }
    const QByteArray text = XmlSnapshot(voltages).bytes();
    voltages->clear();
    ASSERT_EQ(voltages->count(), 0);

    XmlSnapshot loaded;
    loaded.setContent(text);
    loaded.restoreInto(voltages);
    ASSERT_EQ(voltages->count(), 3);
    for (int i = 0; i < 3; ++i) {
        auto *element = dynamic_cast<ValueLeaf<RealKindG> *>(voltages->childAt(i));
        ASSERT_NE(element, nullptr) << i;
        EXPECT_DOUBLE_EQ(element->value(), 1.5 + i);
    }
}

} // namespace

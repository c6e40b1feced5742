#include "common/paramtreefixture.h"
#include "common/registrationwalk.h"

#include "param/catalogue/cursorentries.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/catalogue/viewlayerentries.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlist.h"
#include "param/core/paramref.h"
#include "param/core/typedparamlist.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicerecord.h"
#include "param/devices/devicesettingsrecord.h"
#include "param/devices/devicesettingsrecordlist.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/devices/networkinterfacelist.h"
#include "param/devices/networkinterfacerecord.h"
#include "param/values/creatableclassa.h"
#include "param/values/creatorregistrations.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/realvalueleaves.h"

#include "support/hexception.h"

#include <typeinfo>
#include <vector>

using namespace hmi::param;

namespace {

using registration_walk::RegistrationRow;

const std::vector<RegistrationRow> &registrationRows()
{
    static const std::vector<RegistrationRow> rows = {QUILLON_CREATOR_REGISTRATIONS(QUILLON_REGISTRATION_ROW)};
    return rows;
}

// The element factory of every typed list of T: the registration that the
// list template makes for T.
template <typename T>
ParamFactory *typedListRegistration()
{
    const TypedParamList<T> list(nullptr, QString(), 0, 0);
    return list.elementFactory();
}

#define QUILLON_TYPED_LIST_ROW(Class)                                                                                  \
    RegistrationRow{#Class, typedListRegistration<Class>(), &Class::typeName, &registration_walk::isOfClass<Class>},

bool isPlainNode(const Param *node)
{
    return typeid(*node) == typeid(Param);
}

// The registrations of the core that are reached otherwise than through the
// table: the reference node's, the default one of plain nodes, and those of
// the structures that its typed lists hold.
const std::vector<RegistrationRow> &coreRows()
{
    static const std::vector<RegistrationRow> rows = {
        {"ParamRef", paramRefRegistration(), &ParamRef::typeName, &registration_walk::isOfClass<ParamRef>},
        {"default", defaultElementFactory(), &Param::defaultElementName, &isPlainNode},
        QUILLON_TYPED_LIST_ROW(DeviceRecord) QUILLON_TYPED_LIST_ROW(DeviceSettingsRecord)
            QUILLON_TYPED_LIST_ROW(NetworkInterfaceRecord) QUILLON_TYPED_LIST_ROW(HardwareEntry)};
    return rows;
}

#undef QUILLON_TYPED_LIST_ROW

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
    std::vector<RegistrationRow> all = registrationRows();
    all.insert(all.end(), coreRows().begin(), coreRows().end());
    // A list element learns its index from the list above it.
    Param *list = nullptr;
    {
        ParamLocker locker;
        list = new ParamList(root(), QStringLiteral("list"), 0, ParamList::NoLimit);
    }
    registration_walk::expectEachCreatesOnlyItsClass(list, all, all);
}

TEST_F(CreatorRegistrationsTest, everyTypedListOfAClassSharesOneRegistrationOfIt)
{
    ParamLocker locker;
    auto *device = new DeviceRecord(root(), QStringLiteral("device"));
    EXPECT_EQ(device->settings()->elementFactory(), typedListRegistration<DeviceSettingsRecord>());
    EXPECT_EQ(device->hardwareEntries()->elementFactory(), typedListRegistration<HardwareEntry>());
    EXPECT_EQ(device->networkInterfaces()->elementFactory(), typedListRegistration<NetworkInterfaceRecord>());
    auto *records = new TypedParamList<DeviceRecord>(root(), QStringLiteral("records"), 0, ParamList::NoLimit);
    EXPECT_EQ(records->elementFactory(), typedListRegistration<DeviceRecord>());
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

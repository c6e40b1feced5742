#pragma once

// The walk over creator registrations shared by the tests of the layers that
// make them. A row names its class once, through the macro below, or is
// written out for a registration reached another way.

#include "param/core/param.h"
#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/values/creatorregistrations.h"
#include "support/hexception.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace registration_walk {

struct RegistrationRow
{
    const char *name;
    hmi::param::ParamFactory *registration;
    const QString &(*typeName)();
    bool (*isOfClass)(const hmi::param::Param *);
};

template <typename T>
bool isOfClass(const hmi::param::Param *node)
{
    return dynamic_cast<const T *>(node) != nullptr;
}

#define QUILLON_REGISTRATION_ROW(Class)                                                                                \
    registration_walk::RegistrationRow{#Class, hmi::param::creatorRegistration<Class>(), &Class::typeName,             \
                                       &registration_walk::isOfClass<Class>},

// Each row's registration is named after its class's type name without the
// program's namespace and creates an object of its class under the list with
// the name asked for. It knows none of the names of the other registrations
// in known: creatorFor gives none and create throws code 5.
inline void expectEachCreatesOnlyItsClass(hmi::param::Param *list, const std::vector<RegistrationRow> &rows,
                                          const std::vector<RegistrationRow> &known)
{
    using hmi::param::Param;
    using hmi::param::ParamLocker;
    for (const RegistrationRow &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.registration, nullptr);
        EXPECT_EQ(row.registration->name(), row.typeName());
        EXPECT_FALSE(row.typeName().startsWith(QLatin1String("hmi::"))) << qPrintable(row.typeName());
        {
            ParamLocker locker;
            Param *made = row.registration->create(list, QStringLiteral("made"), row.typeName());
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(row.isOfClass(made));
            EXPECT_EQ(made->parentParam(), list);
            EXPECT_EQ(made->objectName(), QStringLiteral("made"));
            delete made;
        }
        for (const RegistrationRow &other : known) {
            if (other.registration == row.registration)
                continue;
            EXPECT_EQ(row.registration->creatorFor(other.typeName()), nullptr) << other.name;
            try {
                ParamLocker locker;
                delete row.registration->create(list, QStringLiteral("other"), other.typeName());
                ADD_FAILURE() << "created a " << other.name;
            } catch (const HException &e) {
                EXPECT_EQ(e.code(), HException::Internal) << other.name;
            }
        }
    }
    EXPECT_EQ(list->childCount(), 0);
}

} // namespace registration_walk

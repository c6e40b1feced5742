#pragma once

// The pattern of a catalogue class: the class of one parameter, derived from
// one parent class, which answers its type name, type path, translated texts,
// flags and constant limits, default, step, decimals, unit and version
// through the node base's virtual operations. A table of them is an X-macro
// list of rows X(Name, Parent, members), the members juxtaposed clauses from
// below; a member that a row leaves out is the parent's. The table's header
// declares its classes with QUILLON_CATALOGUE_CLASS inside namespace
// Parameter, its source defines them with QUILLON_CATALOGUE_CLASS_DEFINITION
// (the out-of-line destructor makes that source the one home of the class's
// virtual table). Parents with a comma in their name are given by an alias.
//
// The operations the clauses override, by their names in the node base:
// label displayName, second label translatedSecondText, description
// descriptionText, group label translatedThirdText, flags extraFlags
// (editflags.h), version, decimals, unitCode, defaultValue, minimum, maximum,
// the alternative range editMinimum/editMaximum, step singleStep. The type
// name is answered through elementTypeName, under which lists re-create the
// class.

#include "param/catalogue/editflags.h" // the flags clause
#include "param/core/typepath.h"       // the type name and type path

#include <QCoreApplication> // the texts are translated on every call

#include <type_traits>
#include <utility>

namespace hmi {
namespace param {
namespace catalogue {

// The value type of a leaf parent.
template <typename Parent>
using ValueOf = std::decay_t<decltype(std::declval<const Parent &>().value())>;

} // namespace catalogue
} // namespace param
} // namespace hmi

#define QUILLON_CATALOGUE_CLASS_BODY(Name, Parent, members, context)                                                   \
    class Name : public Parent                                                                                         \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parent)                                                                                   \
                                                                                                                       \
    public:                                                                                                            \
        using CatalogueParent = Parent;                                                                                \
        using CatalogueParent::CatalogueParent;                                                                        \
        ~Name() override;                                                                                              \
                                                                                                                       \
        QString elementTypeName() const override { return typeName(); }                                                \
        members                                                                                                        \
                                                                                                                       \
            private : static constexpr const char *catalogueContext = context;                                         \
    };

#define QUILLON_CATALOGUE_CLASS(Name, Parent, members)                                                                 \
    QUILLON_CATALOGUE_CLASS_BODY(Name, Parent, members, "Parameter::" #Name)

#define QUILLON_CATALOGUE_CLASS_DEFINITION(Name, Parent, members) Name::~Name() = default;

// A member class declared inside the class of the structure that builds it:
// its type name and translation context carry the structure's name. A
// structure's header expands its table with a macro that names the
// structure, its source likewise.
#define QUILLON_NESTED_CATALOGUE_CLASS(Outer, Name, Parent, members)                                                   \
    QUILLON_CATALOGUE_CLASS_BODY(Name, Parent, members, #Outer "::" #Name)
#define QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(Outer, Name, Parent, members) Outer::Name::~Name() = default;

// A thin class: its own type name and type path over Base, and nothing else.
#define QUILLON_THIN_PARAM(Name, Base)                                                                                 \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Base)                                                                                     \
                                                                                                                       \
    public:                                                                                                            \
        using ThinBase = Base;                                                                                         \
        using ThinBase::ThinBase;                                                                                      \
    };

// Texts, translated in the class's context "Parameter::<Name>".
#define QUILLON_LABEL(text)                                                                                            \
    QString displayName() const override                                                                               \
    {                                                                                                                  \
        return QCoreApplication::translate(catalogueContext, text);                                                    \
    }
#define QUILLON_SECOND_LABEL(text)                                                                                     \
    QString translatedSecondText() const override                                                                      \
    {                                                                                                                  \
        return QCoreApplication::translate(catalogueContext, text);                                                    \
    }
#define QUILLON_DESCRIPTION(text)                                                                                      \
    QString descriptionText() const override                                                                           \
    {                                                                                                                  \
        return QCoreApplication::translate(catalogueContext, text);                                                    \
    }
#define QUILLON_GROUP_LABEL(text)                                                                                      \
    QString translatedThirdText() const override                                                                       \
    {                                                                                                                  \
        return QCoreApplication::translate(catalogueContext, text);                                                    \
    }

// The label and the second label, one text.
#define QUILLON_LABELS(text) QUILLON_LABEL(text) QUILLON_SECOND_LABEL(text)
// A label that is not translated.
#define QUILLON_FIXED_LABEL(text)                                                                                      \
    QString displayName() const override                                                                               \
    {                                                                                                                  \
        return QStringLiteral(text);                                                                                   \
    }

// Constants.
// The bits are named edit flags, joined with |.
#define QUILLON_FLAGS(bits)                                                                                            \
    int extraFlags() const override                                                                                    \
    {                                                                                                                  \
        using namespace hmi::param;                                                                                    \
        return EditFlags(bits);                                                                                        \
    }
#define QUILLON_VERSION(number)                                                                                        \
    unsigned version() const override                                                                                  \
    {                                                                                                                  \
        return number;                                                                                                 \
    }
#define QUILLON_DECIMALS(number)                                                                                       \
    int decimals() const override                                                                                      \
    {                                                                                                                  \
        return number;                                                                                                 \
    }
#define QUILLON_UNIT(code)                                                                                             \
    int unitCode() const override                                                                                      \
    {                                                                                                                  \
        return code;                                                                                                   \
    }

#define QUILLON_CATALOGUE_VALUE_MEMBER(member, constant)                                                               \
    ::hmi::param::catalogue::ValueOf<CatalogueParent> member() const override                                          \
    {                                                                                                                  \
        return static_cast<::hmi::param::catalogue::ValueOf<CatalogueParent>>(constant);                               \
    }
#define QUILLON_DEFAULT(value) QUILLON_CATALOGUE_VALUE_MEMBER(defaultValue, value)
#define QUILLON_MINIMUM(value) QUILLON_CATALOGUE_VALUE_MEMBER(minimum, value)
#define QUILLON_MAXIMUM(value) QUILLON_CATALOGUE_VALUE_MEMBER(maximum, value)
#define QUILLON_ALTERNATIVE_MINIMUM(value) QUILLON_CATALOGUE_VALUE_MEMBER(editMinimum, value)
#define QUILLON_ALTERNATIVE_MAXIMUM(value) QUILLON_CATALOGUE_VALUE_MEMBER(editMaximum, value)
#define QUILLON_STEP(value) QUILLON_CATALOGUE_VALUE_MEMBER(singleStep, value)

// The default is a bound, asked through the virtual table: a class derived
// from this one that changes the bound changes the default.
#define QUILLON_DEFAULT_IS_MAXIMUM                                                                                     \
    ::hmi::param::catalogue::ValueOf<CatalogueParent> defaultValue() const override                                    \
    {                                                                                                                  \
        return this->maximum();                                                                                        \
    }
#define QUILLON_DEFAULT_IS_MINIMUM                                                                                     \
    ::hmi::param::catalogue::ValueOf<CatalogueParent> defaultValue() const override                                    \
    {                                                                                                                  \
        return this->minimum();                                                                                        \
    }

// The maximum is the default, asked through the virtual table.
#define QUILLON_MAXIMUM_IS_DEFAULT                                                                                     \
    ::hmi::param::catalogue::ValueOf<CatalogueParent> maximum() const override                                         \
    {                                                                                                                  \
        return this->defaultValue();                                                                                   \
    }

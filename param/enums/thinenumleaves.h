#pragma once

// The thin parameter classes over the enumeration leaf through which the
// configuration structures hold their enumerated members. Each adds its own
// type name and type path to the class it builds on and nothing else; the
// structures' member classes and the catalogue derive from them.

#include "param/core/typepath.h"  // the type name and type path
#include "param/enums/enumleaf.h" // base class

namespace hmi {
namespace param {

#define HMI_PARAM_THIN_ENUM_LEAF(Name, Base, Identity)                                                                 \
    template <typename E>                                                                                              \
    class Name : public Base<E>                                                                                        \
    {                                                                                                                  \
        Identity(Name, Base<E>)                                                                                        \
                                                                                                                       \
            public : using Base<E>::Base;                                                                              \
    };

HMI_PARAM_THIN_ENUM_LEAF(EnumParam, EnumLeaf, HMI_PARAM_TYPE)
// The thin leaf classes proper, which also report their value kind.
HMI_PARAM_THIN_ENUM_LEAF(LeafParam, EnumLeaf, HMI_PARAM_THIN_LEAF_TYPE)
HMI_PARAM_THIN_ENUM_LEAF(LeafParamAlt, EnumLeaf, HMI_PARAM_TYPE)

#undef HMI_PARAM_THIN_ENUM_LEAF

// The view options of the data views. There is no general one: each
// enumeration's is a catalogue class of its own with its option flags
// (param/catalogue/viewlayerentries.h), so that no unit can make a second,
// different class of the same name.
template <typename E>
class ViewOptionLeaf;

} // namespace param
} // namespace hmi

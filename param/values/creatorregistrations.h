#pragma once

// The creator registrations made at load for the value leaves, the list
// node and the structures that lists re-create by type name: one row per class. Each is a
// factory named after the class's type name that holds the class's creator
// alone; it is made before main and lives until the process ends.

class CreatableClassA;
class CreatableClassO;
class CreatableClassP;
class CreatableClassQ;
class CreatableClassR;
class CreatableClassT;
class ProcessingGroup;
class SmallRegisteredNodeAlpha;
class QString;

namespace hmi {
namespace param {

class DoubleValueLeafDelta;
class Param;
class ParamFactory;
class ParamList;
struct RealKindA;
struct RealKindG;
struct RealKindP;
template <typename Kind>
class ValueLeaf;

#define QUILLON_CREATOR_REGISTRATIONS(X)                                                                               \
    X(ValueLeaf<RealKindA>)                                                                                            \
    X(DoubleValueLeafDelta)                                                                                            \
    X(ValueLeaf<RealKindG>)                                                                                            \
    X(CreatableClassA)                                                                                                 \
    X(ValueLeaf<RealKindP>)                                                                                            \
    X(ParamList)                                                                                                       \
    X(::ProcessingGroup)                                                                                               \
    X(::SmallRegisteredNodeAlpha)                                                                                      \
    X(::CreatableClassO)                                                                                               \
    X(::CreatableClassP)                                                                                               \
    X(::CreatableClassQ)                                                                                               \
    X(::CreatableClassR)                                                                                               \
    X(::CreatableClassT)

// The registration of T, a row of the table.
template <typename T>
ParamFactory *creatorRegistration();

// A list made by type name has no count limits.
template <typename T>
Param *createParam(Param *parent, const QString &name);
template <>
Param *createParam<ParamList>(Param *parent, const QString &name);

} // namespace param
} // namespace hmi

#pragma once

class QStringList;
class QVariant;

namespace hmi {
namespace param {

// The process-wide map from the meta-type id of an enumeration type to its
// value labels (label i names value i). Filled during static initialisation by
// the registration objects, which own the lists; read-only afterwards, so
// lookups take no lock. No lookup may run once static destruction has begun.
class EnumTypeRegistry
{
public:
    EnumTypeRegistry() = delete;

    // Records the labels for the id, replacing the list of an earlier record.
    // Only during static initialisation, before other threads exist.
    static void registerType(const int &typeId, const QStringList *labels);

    static bool isRegistered(const int &typeId);
    static bool isRegistered(const QVariant &variant);

    // The labels recorded for the id, or null when it has none.
    static const QStringList *labels(int typeId);
};

} // namespace param
} // namespace hmi

#pragma once

#include "param/core/param.h"

#include <QSharedPointer>

class FileAccessor;

namespace hmi {
namespace param {

class UnitSystemLeaf;

// Base of the preferences object "prefs": holds the unit-system preference
// and keeps the whole preferences subtree as one XML text in the settings
// store. Failures are reported through queued message boxes, so both
// operations may run while the caller holds the parameter lock.
class PreferencesNode : public Param
{
    Q_OBJECT

public:
    PreferencesNode(Param *parent, const QString &name);
    ~PreferencesNode() override;

    UnitSystemLeaf *unitSystem() const { return m_ptrUnitSystem; }

    // Fills the subtree from the preferences file when the accessor finds it,
    // else from the settings store, and ends the pending transaction at once.
    // Nothing stored: the defaults stay. A source that cannot be read keeps
    // what was read before the failure and posts a critical message.
    void loadPreferences(const QSharedPointer<FileAccessor> &accessor);

public slots:
    // Writes the subtree to the settings store; on failure the stored text
    // stays as it was and a warning is posted.
    void savePreferences();

private:
    UnitSystemLeaf *m_ptrUnitSystem;
};

} // namespace param
} // namespace hmi

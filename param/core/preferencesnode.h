#pragma once

#include "param/core/counterholder.h" // base class

#include <QSharedPointer>

class FileAccessor;

namespace hmi {
namespace param {

// The preferences object "prefs": keeps the whole preferences subtree, the
// unit-system preference of its base among it, as one XML text in the
// settings store. Failures are reported through queued message boxes, so both
// operations may run while the caller holds the parameter lock.
class PreferencesNode : public CounterHolder
{
    Q_OBJECT

public:
    using CounterHolder::CounterHolder;

    // Fills the subtree from the preferences file when the accessor finds it,
    // else from the settings store, and ends the pending transaction at once.
    // Nothing stored: the defaults stay. A source that cannot be read keeps
    // what was read before the failure and posts a critical message naming
    // it.
    void loadPreferences(const QSharedPointer<FileAccessor> &accessor);

public slots:
    // Writes the subtree to the settings store; on failure the stored text
    // stays as it was and a warning is posted. A preferences file that could
    // not be read is left alone until the user changes a preference: the
    // next save then replaces it with the preferences as they stand, since
    // it would otherwise win over the stored text at every start.
    void savePreferences();

private:
    void replaceDamagedFile(const QByteArray &bytes);

    QSharedPointer<FileAccessor> m_damagedFileAccessor;
    quint64 m_stampAtLoad = 0;
};

} // namespace param
} // namespace hmi

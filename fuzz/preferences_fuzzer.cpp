// The preferences read from their file, as at start-up: the document goes
// through the file accessor into a fresh preferences object, whose loader
// ends the transaction itself.
#include "fuzzenvironment.h"

#include "config/preferences.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/fileaccessor.h"

#include <QByteArray>
#include <QSharedPointer>

using namespace hmi::param;

namespace {

// Serves the input as the preferences file, whatever the path.
class InputAccessor : public FileAccessor
{
public:
    explicit InputAccessor(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    bool exists(const QString &) const override { return true; }
    bool isReadableFile(const QString &) const override { return true; }
    QByteArray readAll(const QString &) override { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    PreferencesNode *prefs = nullptr;
    {
        ParamLocker locker;
        prefs = qobject_cast<PreferencesNode *>(ParamSys::rootNode()->child(StandardNames::prefs()));
    }
    if (prefs)
        prefs->loadPreferences(QSharedPointer<InputAccessor>::create(fuzzBytes(data, size)));
    destroyPreferences();
    dropUserMessages();
    return 0;
}

// The preferences read from their file, as at start-up: the document goes
// through the file accessor into a fresh preferences object, whose loader
// ends the transaction itself. Reading asks the user nothing and runs no
// command: the stand-ins of the interface's services stop the run if it
// does.
#include "fuzzenvironment.h"

#include "config/preferences.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/fileaccessor.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSharedPointer>

#include <cstdlib>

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

// Where the command stand-in leaves its mark.
QString commandMark()
{
    static const QString mark = QDir::temp().filePath(QStringLiteral("preferences_fuzzer_command_ran"));
    return mark;
}

void installCountingServices()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    DisplayHelpFlag::setConfirmation([](DisplayHelpFlag::Switch) -> bool { std::abort(); });
    // A language is loaded at every read: found for "de" only.
    LanguageChoice::setTranslationServices(
        [](const QString &code) { return code.isEmpty() || code == QLatin1String("de"); },
        [](const QString &code) { return code == QLatin1String("de"); });
    const CommandRunningFlag::Command touch{QStringLiteral("touch"), {commandMark()}};
    CommandRunningFlag::setCommands(touch, touch);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    installCountingServices();
    createPreferences(ParamSys::rootNode(), StandardNames::prefs());
    PreferencesNode *prefs = nullptr;
    {
        ParamLocker locker;
        prefs = qobject_cast<PreferencesNode *>(ParamSys::rootNode()->child(StandardNames::prefs()));
    }
    if (prefs)
        prefs->loadPreferences(QSharedPointer<InputAccessor>::create(fuzzBytes(data, size)));
    if (QFileInfo::exists(commandMark()))
        std::abort();
    destroyPreferences();
    dropUserMessages();
    return 0;
}

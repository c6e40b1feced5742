/*
 * Checks how PreferencesNode saves itself as XML text in the settings store and loads it back,
 * with a preferences file taking precedence over the store. Failures don't reach the caller as
 * exceptions; they are posted as user messages, which the tests take from the pending queue and
 * count. The unit system is the value under test: 0 is the default, and 1 shows that a text was
 * read. The settings key outlives a single test, so the fixture removes it before and after each
 * one.
 */
#include "param/core/preferencesnode.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"

#include "support/fileaccessor.h"
#include "support/hexception.h"
#include "support/usermessages.h"

#include "common/loggederrors.h"
#include "common/memoryfileaccessor.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSharedPointer>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::PreferencesNode;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

// Both names must match the ones PreferencesNode uses, or the tests would prepare texts that it
// never looks at.
const QString kKey = QStringLiteral("prefs/xml");
const QString kFile = QStringLiteral("prefs.xml");

// An accessor that knows the files it was given and nothing else.
class UnwritableNode : public Param
{
public:
    using Param::Param;
    QDomElement writeXml(hmi::param::XmlSnapshot &) override
    {
        // Fails while the parent is being written, so a save gets an exception partway through
        // building its document.
        throw HException(QStringLiteral("this node cannot be written"), HException::MissingElement);
    }
};

class PreferencesNodeTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // Text left behind by an aborted run would otherwise be loaded in place of the defaults.
        QSettings().remove(kKey);
        createPreferences();
    }

    void TearDown() override
    {
        QSettings().remove(kKey);
        // Empties the queue, so that messages a test did not look at are not counted by the next
        // one.
        takePostedMessages();
        ParamTreeTest::TearDown();
    }

    void createPreferences()
    {
        ParamLocker locker;
        m_prefs = new PreferencesNode(root(), QStringLiteral("prefs"));
    }

    void recreateTree()
    {
        // Destroying the root invalidates m_prefs and any leaf pointer taken from it.
        // createPreferences() replaces m_prefs; tests must fetch leaves again.
        hmi::param::ParamSys::destroyRoot();
        hmi::param::ParamSys::createRoot();
        createPreferences();
    }

    // The messages posted since the last call, forgotten by the queue so that
    // identical ones are posted again.
    static QList<UserMessage> takePostedMessages()
    {
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    // Each call makes its own QSettings object. Objects for the same store share their values
    // within a process, so the node sees a stored text at once.
    static void store(const QByteArray &text) { QSettings().setValue(kKey, text); }
    static QByteArray storedText() { return QSettings().value(kKey).toByteArray(); }
    static QString settingsFile() { return QSettings().fileName(); }

    int unitSystem() const { return m_prefs->unitSystem()->value(); }
    void setUnitSystem(int value) { m_prefs->unitSystem()->setValue(TwoWayChoiceY(value)); }

    QSharedPointer<MemoryFileAccessor> m_files = QSharedPointer<MemoryFileAccessor>::create();
    PreferencesNode *m_prefs = nullptr;
};

} // namespace

TEST_F(PreferencesNodeTest, PreferencesSurviveASaveAndALoadIntoAFreshTree)
{
    setUnitSystem(1);
    m_prefs->savePreferences();
    EXPECT_TRUE(takePostedMessages().isEmpty());
    EXPECT_EQ(QSettings().value(kKey).userType(), QMetaType::QByteArray);

    recreateTree();
    // The new tree must be back at the default, or the 1 expected after the load would prove
    // nothing.
    ASSERT_EQ(unitSystem(), 0);
    m_prefs->loadPreferences(m_files);
    EXPECT_EQ(unitSystem(), 1);
    EXPECT_FALSE(m_prefs->unitSystem()->isChanged()) << "the load must end its transaction";
    EXPECT_TRUE(takePostedMessages().isEmpty());
}

TEST_F(PreferencesNodeTest, LoadingUnderTheCallersLockCommitsBeforeTheCallerReleases)
{
    store("<prefs><unitSystem value=\"1\"/></prefs>");
    int changeSignals = 0;
    QObject::connect(m_prefs->unitSystem(), &Param::nodeChanged, [&] { ++changeSignals; });
    {
        // The load runs nested in a lock that the caller already holds. One nodeChanged signal
        // before callersHold is released shows that the load commits its own changes and does not
        // leave them to the outer lock.
        ParamLocker callersHold;
        m_prefs->loadPreferences(m_files);
        EXPECT_EQ(changeSignals, 1);
    }
    EXPECT_EQ(unitSystem(), 1);
}

TEST_F(PreferencesNodeTest, MissingTextLeavesTheDefaultsSilently)
{
    const quint64 stamp = m_prefs->modificationStamp(true);
    m_prefs->loadPreferences(m_files);
    // A null accessor is allowed; the node then has no file to look for and behaves as if none
    // existed.
    m_prefs->loadPreferences(QSharedPointer<FileAccessor>());
    EXPECT_EQ(unitSystem(), 0);
    // An equal stamp shows that nothing below the node was modified, which an equal value alone
    // would not.
    EXPECT_EQ(m_prefs->modificationStamp(true), stamp);
    EXPECT_TRUE(takePostedMessages().isEmpty());
}

TEST_F(PreferencesNodeTest, ReportsOfAProgramWithoutWidgetsGoToTheLogInsteadOfABox)
{
    store("unitSystem=1");
    m_prefs->loadPreferences(m_files);
    ASSERT_TRUE(hasPendingUserMessages());
    QCoreApplication::processEvents(); // would abort if a box were made
    EXPECT_FALSE(hasPendingUserMessages());

    // The same failure must be reported again. If the first report were still remembered after
    // going to the log, this identical one would be held back and the count would be 0.
    m_prefs->loadPreferences(m_files);
    EXPECT_EQ(takePostedMessages().size(), 1) << "the logged report must be forgotten";
}

struct MalformedCase
{
    // Becomes the name of the test case, so it may hold only letters, digits and underscores.
    const char *what;
    QByteArray text;
    int unitSystemAfter;
};

class MalformedPreferences : public PreferencesNodeTest, public testing::WithParamInterface<MalformedCase>
{
};

TEST_P(MalformedPreferences, AreReportedOnceAndLoadingGoesOn)
{
    {
        ParamLocker locker;
        // Gives the NewerVersion case a member to fail on: its element claims version 9, while
        // unitSystem before it is read normally and keeps 1.
        new IntLeaf(m_prefs, QStringLiteral("extra"));
    }
    store(GetParam().text);
    m_prefs->loadPreferences(m_files);

    EXPECT_EQ(unitSystem(), GetParam().unitSystemAfter);
    // The lock must be released on the failure path too, or later changes would stay inside an
    // unfinished transaction.
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
    const QList<UserMessage> messages = takePostedMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, UserMessage::Critical);
    EXPECT_TRUE(messages.first().text.contains(settingsFile())) << messages.first().text.toStdString();
    EXPECT_FALSE(messages.first().title.isEmpty());
    EXPECT_FALSE(messages.first().details.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedPreferences,
    testing::Values(MalformedCase{"NotXml", "unitSystem=1", 0},
                    MalformedCase{"Unterminated", "<prefs><unitSystem value=\"1\"/>", 0}, MalformedCase{"Empty", "", 0},
                    // The member read before the failing one keeps its value.
                    MalformedCase{"NewerVersion",
                                  "<prefs><unitSystem value=\"1\"/><extra ver=\"9\" value=\"2\"/></prefs>", 1}),
    [](const testing::TestParamInfo<MalformedCase> &info) { return info.param.what; });

TEST_F(PreferencesNodeTest, FailedSaveKeepsThePreviousStoredValue)
{
    setUnitSystem(1);
    m_prefs->savePreferences();
    const QByteArray saved = storedText();
    ASSERT_TRUE(saved.contains("unitSystem"));
    {
        ParamLocker locker;
        // Added only after the first save, so that one succeeds and leaves a text to compare with.
        new UnwritableNode(m_prefs, QStringLiteral("unwritable"));
    }
    // The tree now differs from the stored text. If the failing save wrote anything, the
    // comparison below would notice.
    setUnitSystem(0);
    m_prefs->savePreferences();

    EXPECT_EQ(storedText(), saved);
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
    const QList<UserMessage> messages = takePostedMessages();
    ASSERT_EQ(messages.size(), 1);
    // A failed save is a warning, whereas a text that can't be loaded is reported as critical.
    EXPECT_EQ(messages.first().icon, UserMessage::Warning);
    EXPECT_TRUE(messages.first().text.contains(settingsFile())) << messages.first().text.toStdString();
    EXPECT_TRUE(messages.first().text.contains(QStringLiteral("cannot be written")));
}

struct FileCase
{
    const char *what;
    // The check and the read can fail independently: a file may fail its check and still be read,
    // or pass it and then turn out to be unreadable.
    bool passesCheck;
    bool unreadable;
    int unitSystemAfter;
    int messageIcon; // NoIcon: no message
};

class PreferencesFile : public PreferencesNodeTest, public testing::WithParamInterface<FileCase>
{
};

TEST_P(PreferencesFile, WinsOverTheSettingsStore)
{
    // Read, this text would be reported.
    store("not the preferences");
    // The store holds text that would cause a message of its own. One message naming the file, or
    // none, therefore shows that the store was not consulted, even when the file can't be read.
    m_files->files.insert(kFile, "<prefs><unitSystem value=\"1\"/></prefs>");
    m_files->readableCheckPasses = GetParam().passesCheck;
    m_files->readFails = GetParam().unreadable;
    m_prefs->loadPreferences(m_files);

    EXPECT_EQ(unitSystem(), GetParam().unitSystemAfter);
    const QList<UserMessage> messages = takePostedMessages();
    if (GetParam().messageIcon == UserMessage::NoIcon) {
        EXPECT_TRUE(messages.isEmpty());
        return;
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, GetParam().messageIcon);
    EXPECT_TRUE(messages.first().text.contains(kFile)) << messages.first().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesFile,
                         testing::Values(FileCase{"Sound", true, false, 1, UserMessage::NoIcon},
                                         // The check's verdict is reported, the content used all the same.
                                         FileCase{"FailingItsCheck", false, false, 1, UserMessage::Warning},
                                         FileCase{"Unreadable", true, true, 0, UserMessage::Critical}),
                         [](const testing::TestParamInfo<FileCase> &info) { return info.param.what; });

TEST_F(PreferencesNodeTest, UnitSystemStoresOnlyChangesAndARejectionRestoresIt)
{
    hmi::param::UnitSystemLeaf *leaf = m_prefs->unitSystem();
    CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(leaf);

    // The leaf already has this value, so nothing is stored, the result is false and the observer
    // is not called.
    EXPECT_FALSE(leaf->setValue(MetricUnitSystem));
    EXPECT_FALSE(leaf->setValueText(QStringLiteral("imperial")));
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "an unknown value name is logged";
    EXPECT_EQ(observer.calls, 0);
    EXPECT_TRUE(leaf->setValueText(QStringLiteral("1"))) << "files that stored the number read back";
    EXPECT_EQ(observer.calls, 1);
    EXPECT_EQ(leaf->value(), ImperialUnitSystem);

    IntLeaf *bounded = nullptr;
    {
        // A scope of its own, so the new leaf and its range are committed before the transaction
        // that is meant to fail.
        ParamLocker locker;
        bounded = new IntLeaf(m_prefs, QStringLiteral("bounded"));
        bounded->setRange(0, 5);
    }
    {
        ParamLocker transaction;
        // Takes effect only if the whole transaction is accepted. Since 9 lies outside 0 to 5,
        // releasing the lock rejects both changes and the leaf returns to 1.
        leaf->setValue(MetricUnitSystem);
        bounded->setValue(9); // invalid: the whole transaction is rejected
    }
    EXPECT_EQ(leaf->value(), 1);
}

TEST_F(PreferencesNodeTest, SaveThatTheSettingsStoreRefusesIsReported)
{
    // A folder where the settings file belongs: nothing can be written there.
    const QString file = settingsFile();
    // Stops before anything is moved if something other than a plain file already occupies the
    // path.
    ASSERT_FALSE(QFileInfo::exists(file) && !QFileInfo(file).isFile());
    const QString moved = file + QStringLiteral(".moved");
    // QFile::rename() does not overwrite, so a copy left by an earlier run would make the next
    // step fail.
    QFile::remove(moved);
    // False when there was no settings file to move; then there is nothing to put back afterwards.
    const bool hadFile = QFile::rename(file, moved);
    ASSERT_TRUE(QDir().mkpath(file));
    m_prefs->savePreferences();
    const QList<UserMessage> messages = takePostedMessages();
    // The folder is removed and the file put back before the assertions below, because a failing
    // ASSERT leaves the test at once and would skip the cleanup.
    QDir(file).removeRecursively();
    if (hadFile)
        QFile::rename(moved, file);

    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, UserMessage::Warning);
    EXPECT_TRUE(messages.first().text.contains(file)) << messages.first().text.toStdString();
}

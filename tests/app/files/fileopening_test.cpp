// Opening a file into the list of open files: a missing or already open path
// is refused with a message; a file is loaded under the strict version check,
// a newer format refused, an older one opened only when the user agrees; a
// data file goes into analysis when its configuration passes its check, and
// the file mode of every opened file is locked.
#include "app/files/fileopening.h"

#include "document/filedataflagleaf.h"
#include "document/filelist.h"
#include "document/filemodifiedflag.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"
#include "document/files/fileopenrefusal.h"
#include "document/live/acquisitionmode.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/preferences.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/undohistory.h"

#include "support/hexception.h"
#include "support/productprofile.h"
#include "support/usermessagepresenter.h"
#include "support/usermessages.h"
#include "support/versioncheckscope.h"
#include "support/versionmismatchexception.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/filesizelimit.h"
#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/qtwarnings.h"
#include "common/refusingnode.h"
#include "common/temporaryprofilefolder.h"
#include "document/files/filefixture.h"
#include "document/testlocaldevice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPair>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::Param;
using hmi::param::ParamLocker;

// SetUp makes this the application version, so files written by the tests carry it and the "File
// Version" line of the messages can be predicted.
const char kWriterVersion[] = "7.3.1";
// A product whose instrument takes one probe: a configuration of two fails
// its check.
const char kNarrowProduct[] = "Narrow";
// The user and group "nobody", whom permission bits hold back.
constexpr uid_t kNobody = 65534;

// One posted box as the test compares it.
struct Posted
{
    int icon = UserMessage::Critical;
    QString title;
    QString text;
    QString details;
};

// All four members count, so a message with the right text but a wrong icon, title or details
// still differs.
bool operator==(const Posted &a, const Posted &b)
{
    return a.icon == b.icon && a.title == b.title && a.text == b.text && a.details == b.details;
}

// GoogleTest finds this operator for its failure messages; without it a mismatch would be printed
// as raw bytes.
std::ostream &operator<<(std::ostream &out, const Posted &p)
{
    return out << "{icon " << p.icon << ", title \"" << p.title.toStdString() << "\", text \"" << p.text.toStdString()
               << "\", details \"" << p.details.toStdString() << "\"}";
}

// Messages that name a file's node name the node the load made, whose
// number counts the nodes made before.
QString withoutNodeNumber(QString text)
{
    // The "/files/" part comes from the name SetUp gives the file list. "/files/FileNode12/config"
    // becomes "/files/FileNode/config", so texts from two loads of the same file compare equal.
    // The expression is built once and kept.
    static const QRegularExpression nodeName(QStringLiteral("/files/FileNode\\d+"));
    return text.replace(nodeName, QStringLiteral("/files/FileNode"));
}

// Takes the waiting messages in their order and finishes each one under its digest, so a case
// leaves nothing behind for the next. Only the text is rid of node numbers; title and details are
// compared as they came.
QList<Posted> takePosted()
{
    QList<Posted> posted;
    for (const UserMessage &message : takePendingUserMessages()) {
        posted << Posted{message.icon, message.title, withoutNodeNumber(message.text), message.details};
        finishUserMessage(userMessageDigest(message));
    }
    return posted;
}

// Answers the question boxes that appear with one button, as the user would,
// and keeps what they asked.
class QuestionAnswerer : public QObject
{
public:
    // A question box blocks its caller in an event loop of its own. The timer keeps firing in that
    // loop, every 5 ms, which lets the answer come from the same thread that waits for it.
    explicit QuestionAnswerer(int button)
        : m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(5);
    }

    // In the order in which the boxes were found. The tests compare the whole list, so a question
    // too many or too few fails the case.
    QList<Posted> asked;

private:
    void answer()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // A box may still be visible at the next tick after its click, so those already
            // answered are passed over; each is recorded and clicked once.
            if (!box || !box->isVisible() || m_answered.contains(box))
                continue;
            // The box is noted and its texts are copied before the click, because the click may
            // close the box and lead to its destruction.
            m_answered << box;
            asked << Posted{int(box->icon()), box->windowTitle(), box->text(), box->detailedText()};
            // A box without the wanted button is ended with -1; otherwise it would wait for ever
            // and the test would hang.
            if (QAbstractButton *button = box->button(QMessageBox::StandardButton(m_button)))
                button->click();
            else
                box->done(-1);
        }
    }

    int m_button;
    QTimer m_timer;
    // A QPointer turns null when its box is destroyed, so a later box that happens to get the same
    // address is not taken for an answered one.
    QList<QPointer<QMessageBox>> m_answered;
};

// The Qt warnings so far, without the offscreen platform's notices that
// every box shown causes.
QStringList unexpectedQtWarnings()
{
    // The list is taken, not copied, so each call reports what came since the last one. removeAll
    // drops only strings that are equal in full; any other warning stays and fails the test.
    QStringList unexpected = takeQtWarnings();
    unexpected.removeAll(QStringLiteral("This plugin does not support raise()"));
    unexpected.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return unexpected;
}

// Gives the current folder back when it ends.
class CurrentFolderScope
{
public:
    // The current folder is read in the initialiser, before setCurrent changes it.
    explicit CurrentFolderScope(const QString &folder)
        : m_saved(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolderScope() { QDir::setCurrent(m_saved); }
    // A copy would set the folder back a second time, at the end of its own life, so copying is
    // ruled out.
    CurrentFolderScope(const CurrentFolderScope &) = delete;
    CurrentFolderScope &operator=(const CurrentFolderScope &) = delete;

private:
    QString m_saved;
};

// The fixture builds a parameter tree with a local test device, the preferences "prefs" and the
// file list "files", and both names are relied on later: one to find the preferences node, the
// other in node paths within messages. Version and message presenter are process-wide, so they are
// saved and put back.
class FileOpeningTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, since root() is needed for the device, the preferences and
        // the file list below.
        ParamTreeTest::SetUp();
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QLatin1String(kWriterVersion));
        m_savedPresenter = userMessagePresenter();
        // With the widget presenter in place questions appear as real message boxes, which is what
        // QuestionAnswerer looks for among the top-level widgets.
        ASSERT_TRUE(installWidgetMessagePresenter());
        ASSERT_TRUE(m_profiles.write(currentProductId()));
        // A second product profile beside the current one. Its limit of one probe makes a written
        // configuration with two probes invalid without any damage to the file.
        ASSERT_TRUE(m_profiles.write(QLatin1String(kNarrowProduct), "maxProbes=1\n"));
        m_device.reset(new TestLocalDevice(root(), m_folder.path()));
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
    }

    // Takes down in the reverse order of SetUp: files, preferences and device go while the tree
    // still exists, and the base class ends last.
    void TearDown() override
    {
        destroyFileList();
        destroyPreferences();
        m_device.reset();
        setUserMessagePresenter(m_savedPresenter);
        QCoreApplication::setApplicationVersion(m_savedVersion);
        ParamTreeTest::TearDown();
    }

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }

    // Written by a file node of this program, gone again: a data file with
    // one frame for ".utdata", a configuration file otherwise.
    void writeFile(const QString &name, const QString &productId = QString(), int probes = 1)
    {
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ConfigRoot *config = file->configRoot();
        // The product is set before probes are added; an empty id leaves the product that a new
        // node starts with.
        if (!productId.isEmpty())
            config->productId()->setValue(productId);
        // Fills up to the wanted number and never removes: a configuration that already has one
        // probe gets none for 1 and one more for 2.
        while (config->probes()->childCount() < probes)
            config->probes()->append(ProbeConfig::typeName());
        writeFileOf(file, pathOf(name));
    }

    // Changes one property of a file on disk behind the program's back, for instance its format
    // version. The file must not be open in the list, and flush writes the change before the store
    // goes.
    void setProperty(const QString &name, const QString &key, const QVariant &value)
    {
        FrameStore store(pathOf(name), FrameStore::OpenReadWrite);
        store.setProperty(key, value);
        store.flush();
    }

    // Why the file's load fails under the strict check, as the loader says
    // it: the message, and the version that it attaches.
    static std::pair<QString, QString> loadFailure(const QString &path)
    {
        const VersionCheckScope strict(true);
        try {
            // Reaching the line after the try block means the file opened against expectation; the
            // test then fails and the pair returned is empty.
            fileList()->openFile(path);
        } catch (const VersionMismatchException &e) {
            // Handlers are tried in order, so the version mismatch is caught ahead of the general
            // exception and its attached version is kept. The other handler gives an empty version
            // and removes node numbers from its message.
            return {e.message(), e.context()};
        } catch (const HException &e) {
            return {withoutNodeNumber(e.message()), QString()};
        }
        ADD_FAILURE() << "opened " << path.toStdString();
        return {};
    }

    // The paths stand in list order, so comparing two results shows both which files are open and
    // where a new one was added.
    static QStringList openPaths()
    {
        ParamLocker locker;
        QStringList paths;
        for (const FileNode *file : fileList()->childListOf())
            paths << file->filePath();
        return paths;
    }

    // The loop ends only because each remove takes one child out of the list. It takes the lock
    // itself and may also be called while the caller holds one.
    static void closeAll()
    {
        ParamLocker locker;
        while (fileList()->childCount() > 0)
            fileList()->remove(nullptr);
    }

    // Members are destroyed in reverse order, so the folder declared first is deleted last, after
    // the device that was given its path.
    QTemporaryDir m_folder;
    TemporaryProfileFolder m_profiles;
    std::unique_ptr<TestLocalDevice> m_device;
    QString m_savedVersion;
    UserMessagePresenter *m_savedPresenter = nullptr;
};

// Each case prepares a file, opens it the way the application does, and then compares the
// questions asked, the messages posted, the outcome and the list of open files. Where a refusal
// text comes from the loader, it is fetched by a second load instead of being written out here.
TEST_F(FileOpeningTest, eachFileOpensOrIsRefusedWithItsMessage)
{
    const QString loadTitle = QStringLiteral("Error loading file");
    const QString versionLine = QStringLiteral("File Version: %1").arg(QLatin1String(kWriterVersion));
    // A question without a title shows the application's name.
    const QString questionTitle = QGuiApplication::applicationDisplayName();
    const QString olderQuestion = QStringLiteral("This file was created using an earlier version of the software.\n"
                                                 "If you proceed, review your parameters carefully.");
    // A node that fails the transaction of the opened file's analysis mode,
    // as anything changed beside it in that transaction may.
    RefusingNode *refuser = nullptr;
    {
        ParamLocker locker;
        // The node hangs in the fixture's tree and does nothing until refuseAnalysisMode connects
        // it, so the cases before that one run undisturbed.
        refuser = new RefusingNode(root(), QStringLiteral("refuser"));
    }
    // Sets a trap in two stages: the first change of the file list picks out the node just loaded,
    // and the change of that node's analysis state then makes the refuser fail the transaction.
    // The load itself is already through by then, so only the step after it is refused.
    const auto refuseAnalysisMode = [this, refuser]() {
        // The mode is set and locked in one transaction, after the load's,
        // whose end tells the list's observers.
        auto loaded = std::make_shared<QMetaObject::Connection>();
        *loaded = QObject::connect(fileList(), &Param::nodeChanged, refuser, [refuser, loaded] {
            QObject::disconnect(*loaded);
            // A loaded file is appended, so the last child is the one being opened.
            FileNode *file = fileList()->childListOf().last();
            QObject::connect(file->configRoot()->analysisState(), &Param::editStateChanged, refuser,
                             [refuser] { refuser->markChanged(false); });
        });
    };

    // Writes the file and answers its path, which the case opens.
    const auto written = [this](const QString &name) {
        // Only builds the step; nothing is written while the table is set up. The file appears
        // when the loop calls prepare, inside the case it belongs to.
        return [this, name] {
            writeFile(name);
            return pathOf(name);
        };
    };
    // Writes the file with two probes for the product that takes one.
    const auto tooManyProbes = [this](const QString &name) {
        return [this, name] {
            writeFile(name, QLatin1String(kNarrowProduct), 2);
            return pathOf(name);
        };
    };
    // Writes the file with another format version than this program's.
    const auto inFormat = [this](const QString &name, qint64 version) {
        // The file is complete and readable except for its version number, so whatever happens to
        // it is due to the version check alone.
        return [this, name, version] {
            writeFile(name);
            setProperty(name, Keys::formatVersion(), version);
            return pathOf(name);
        };
    };
    // Writes the file and opens it before the case opens it again by the path.
    const auto openedBefore = [this](const QString &name, const QString &path) {
        // The name to write and the path to open are separate, so the second opening can spell the
        // same file differently.
        return [this, name, path] {
            writeFile(name);
            EXPECT_FALSE(loadFileIntoModel(pathOf(name), nullptr).fileId.isEmpty());
            return path;
        };
    };
    const auto nothingPosted = [](const QString &) { return QList<Posted>{}; };
    // The message repeats the path as the caller spelled it, for example "dir/../x.utcfg", not the
    // absolute path under which the file is listed.
    const auto alreadyOpened = [](const QString &path) {
        return QList<Posted>{{UserMessage::Critical,
                              {},
                              QStringLiteral("File %1 or a file with the same name is already opened.").arg(path),
                              {}}};
    };
    // The loader's own message, which names the file.
    const auto loadFailed = [=](const QString &path) {
        // Loads the file again to learn the loader's words. This runs after the case's own attempt
        // but before the open files are listed, so a node left behind by either load would be
        // noticed.
        const QString failure = loadFailure(path).first;
        EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
        return QList<Posted>{{UserMessage::Critical, loadTitle, failure, {}}};
    };

    const struct
    {
        const char *name;
        // Writes the file (and may open it before); answers the path to open.
        std::function<QString()> prepare;
        // The button that answers a question; 0 when none may appear.
        int answer;
        // The posted messages, from the path opened.
        std::function<QList<Posted>(const QString &)> messages;
        // The boxes expected to be answered, compared whole with what QuestionAnswerer kept.
        QList<Posted> questions;
        // Whether the file is open afterwards, and in analysis.
        bool opened;
        // Compared only when the case opens a new file; the refused cases carry the stopped state
        // as a filler.
        int mode;
        // The reason of a data file whose configuration fails its check.
        QString invalidReason;
    } cases[] = {
        {"a missing file",
         [this] { return pathOf(QStringLiteral("gone.utcfg")); },
         0,
         [](const QString &path) {
             return QList<Posted>{{UserMessage::Critical, {}, QStringLiteral("File %1 not found.").arg(path), {}}};
         },
         {},
         false,
         StoppedAnalysisState,
         {}},
        {"a configuration file",
         written(QStringLiteral("a.utcfg")),
         0,
         nothingPosted,
         {},
         true,
         StoppedAnalysisState,
         {}},
        {"the same file twice",
         openedBefore(QStringLiteral("twice.utcfg"), pathOf(QStringLiteral("twice.utcfg"))),
         0,
         alreadyOpened,
         {},
         true,
         StoppedAnalysisState,
         {}},
        {"the same file through another spelling of its path",
         [this, openedBefore] {
             // The folder has to exist, since the system resolves "dir/.." by going through it.
             // The relative path works because the loop has already made the test's folder the
             // current one.
             EXPECT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("dir")));
             return openedBefore(QStringLiteral("x.utcfg"), QStringLiteral("dir/../x.utcfg"))();
         },
         0,
         alreadyOpened,
         {},
         true,
         StoppedAnalysisState,
         {}},
        {"a newer format",
         inFormat(QStringLiteral("newer.utcfg"), Keys::kFormatVersion + 1),
         0,
         [=](const QString &path) {
             // The strict load supplies both the details text of the box and the version that its
             // message must quote.
             const auto failure = loadFailure(path);
             EXPECT_EQ(failure.second, QLatin1String(kWriterVersion));
             return QList<Posted>{{UserMessage::Critical, loadTitle,
                                   QStringLiteral("Cannot load %1 because it was made by a future version of the "
                                                  "software\n\n%2")
                                       .arg(path, versionLine),
                                   failure.first}};
         },
         {},
         false,
         StoppedAnalysisState,
         {}},
        {"an older format declined",
         inFormat(QStringLiteral("declined.utdata"), Keys::kFormatVersion - 1),
         UserMessage::Cancel,
         nothingPosted,
         {{UserMessage::Question, questionTitle, olderQuestion, versionLine}},
         false,
         StoppedAnalysisState,
         {}},
        {"an older format accepted",
         inFormat(QStringLiteral("older.utdata"), Keys::kFormatVersion - 1),
         UserMessage::Ok,
         nothingPosted,
         {{UserMessage::Question, questionTitle, olderQuestion, versionLine}},
         true,
         AcquiringAnalysisState,
         {}},
        {"a damaged file",
         [this] {
             writeFile(QStringLiteral("damaged.utcfg"));
             // The XML breaks off inside a tag. The container around it stays valid, so the
             // failure comes from reading the configuration.
             setProperty(QStringLiteral("damaged.utcfg"), Keys::configuration(), QByteArray("<config><part"));
             return pathOf(QStringLiteral("damaged.utcfg"));
         },
         0,
         loadFailed,
         {},
         false,
         StoppedAnalysisState,
         {}},
        {"a path ending in the session suffix in capitals",
         [this] {
             writeFile(QStringLiteral("s.utcfg"));
             // The content is a good configuration under a changed name, so only the suffix can
             // cause the refusal, and capitals must not get around it.
             QFile::rename(pathOf(QStringLiteral("s.utcfg")), pathOf(QStringLiteral("s.UTSESSION")));
             return pathOf(QStringLiteral("s.UTSESSION"));
         },
         0,
         loadFailed,
         {},
         false,
         StoppedAnalysisState,
         {}},
        {"a data file", written(QStringLiteral("b.utdata")), 0, nothingPosted, {}, true, AcquiringAnalysisState, {}},
        {"a data file whose configuration fails its check",
         tooManyProbes(QStringLiteral("narrow.utdata")),
         0,
         [=](const QString &) {
             // The load posts nothing for this file. The message comes from
             // postInvalidConfigurationMessage, which the loop calls with the reason kept in the
             // outcome.
             return QList<Posted>{
                 {UserMessage::Critical,
                  loadTitle,
                  QStringLiteral("This file contains acquisition data, but its configuration is invalid. Data "
                                 "analysis features will not be available. \n\nReason: The instrument takes at "
                                 "most 1 probes."),
                  {}}};
         },
         {},
         true,
         StoppedAnalysisState,
         QStringLiteral("The instrument takes at most 1 probes.")},
        {"a configuration file whose configuration fails its check",
         tooManyProbes(QStringLiteral("narrow.utcfg")),
         0,
         nothingPosted,
         {},
         true,
         StoppedAnalysisState,
         {}},
        {"a data file whose analysis mode the transaction refuses",
         [this, refuseAnalysisMode] {
             writeFile(QStringLiteral("refused.utdata"));
             // The trap is set after the file is written. Writing also appends a node to the list,
             // and that change would use up the handler that fires only once.
             refuseAnalysisMode();
             return pathOf(QStringLiteral("refused.utdata"));
         },
         0,
         [=](const QString &) {
             // The refuser gives no reason of its own, so the text ends right after "Reason: ".
             return QList<Posted>{
                 {UserMessage::Critical,
                  loadTitle,
                  QStringLiteral("Error loading file, the configuration is invalid or corrupt.\nReason: "),
                  {}}};
         },
         {},
         false,
         StoppedAnalysisState,
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Entered before prepare so that a relative path means the same file in prepare, in the
        // opening and in absoluteFilePath.
        const CurrentFolderScope inFolder(m_folder.path());
        const QString path = c.prepare();
        // Taken after prepare, which may already have opened the file; only what the tested call
        // adds shows as a difference.
        const QStringList before = openPaths();
        // The absolute form also resolves the "dir/.." of the other spelling, so it equals the
        // path under which the file is listed and wasOpen becomes true.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        const bool wasOpen = before.contains(absolute);
        const int instruments = TestLocalDevice::profiles()->childCount();
        // In a case that expects no question the answer is Cancel. An unforeseen box is thus
        // closed and recorded, and the comparison with the empty list fails instead of the test
        // hanging.
        QuestionAnswerer answerer(c.answer ? c.answer : int(UserMessage::Cancel));

        FileLoadOutcome outcome;
        // The check posts its own message for a missing or already open file, and the load is then
        // left out. The outcome keeps its initial state, with an empty file id and no invalid
        // configuration.
        if (checkFileCanBeOpened(path))
            outcome = loadFileIntoModel(path, nullptr);
        // As the window warns once it shows the file.
        if (outcome.configurationInvalid)
            postInvalidConfigurationMessage(outcome.invalidReason);

        EXPECT_EQ(answerer.asked, c.questions);
        // Worked out only now because several cases load the file once more to get the text, which
        // must not happen before the tested opening.
        const QList<Posted> expected = c.messages(path);
        EXPECT_EQ(takePosted(), expected);
        EXPECT_EQ(outcome.configurationInvalid, !c.invalidReason.isEmpty());
        EXPECT_EQ(outcome.invalidReason, c.invalidReason);
        const QStringList after = openPaths();
        // For a file that was open already, "opened" in the table means that it stays open; the
        // second attempt still gives no id and leaves the list as it was.
        if (wasOpen || !c.opened) {
            EXPECT_TRUE(outcome.fileId.isEmpty());
            EXPECT_EQ(after, before);
            // A data file refused or declined leaves no recorded instrument.
            EXPECT_EQ(TestLocalDevice::profiles()->childCount(), instruments);
        } else {
            // The list must be the old one with exactly one path at its end.
            EXPECT_EQ(after, before + QStringList{absolute});
            ParamLocker locker;
            ASSERT_TRUE(fileList()->hasChild(outcome.fileId));
            FileNode *file = fileList()->typedChild(outcome.fileId);
            EXPECT_EQ(file->filePath(), absolute);
            AnalysisStateLeaf *mode = file->configRoot()->analysisState();
            EXPECT_EQ(qint32(mode->value()), c.mode);
            // The user may not change the mode of an opened file, and the lock must come from
            // another transaction than the one this block has just begun.
            EXPECT_EQ(mode->editState(), Param::LockedEdit);
            EXPECT_TRUE(mode->isLockedByOtherTransaction());
        }
        // The lock taken in the branch above has ended. Closing here gives the next case an empty
        // list, while the written files stay in the folder, so each case uses its own file name.
        closeAll();
        EXPECT_EQ(unexpectedQtWarnings(), QStringList());
    }
}

// What the user is told when opening, saving or exporting a file, or saving
// the preferences, fails: the file, what failed and why, in words.
enum class FileAct {
    Open,
    Save,
    Export,
    // Reported like Open, by a posted message with a title; Save and Export throw, and the caller
    // shows the text.
    SavePreferences
};

// The settings of new QSettings objects under another folder for a scope;
// the folder of the test's own settings is two levels above their file
// (<folder>/<organisation>/<application>.conf).
class SettingsFolderScope
{
public:
    // Two steps up from the settings file: "/base/Org/App.conf" gives "/base/Org" and then
    // "/base", the form that setPath expects. It is read before setPath changes where new
    // QSettings objects look.
    explicit SettingsFolderScope(const QString &folder)
        : m_saved(QFileInfo(QFileInfo(QSettings().fileName()).path()).path())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    // Only settings objects made after this call use the old folder again, as setPath does not
    // touch existing ones.
    ~SettingsFolderScope() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_saved); }
    SettingsFolderScope(const SettingsFolderScope &) = delete;
    SettingsFolderScope &operator=(const SettingsFolderScope &) = delete;

private:
    QString m_saved;
};

// Each case makes a path that must fail, performs one act on it and compares the whole text the
// user gets. Beyond the words, a refusal must leave the list of open files alone and must not
// mention node paths or device modes.
TEST_F(FileOpeningTest, aFileThatCannotBeOpenedOrSavedIsNamedAndToldWhyInWordsOfTheUser)
{
    // Opening for writing creates the file even when there are no bytes, which is how the empty
    // file comes about. The file object closes it when the step returns.
    const auto withBytes = [this](const QString &name, const QByteArray &bytes) {
        return [this, name, bytes] {
            QFile file(pathOf(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            return pathOf(name);
        };
    };
    // Only forms the path and creates nothing, for targets that do not exist before the act.
    const auto named = [this](const QString &name) { return [this, name] { return pathOf(name); }; };
    const auto folderAt = [this](const QString &name) {
        return [this, name] {
            EXPECT_TRUE(QDir().mkpath(pathOf(name)));
            return pathOf(name);
        };
    };
    // The settings file of a settings folder in the test's folder.
    const QString settingsFile =
        pathOf(QStringLiteral("settings/%1/%2.conf")
                   .arg(QCoreApplication::organizationName(), QCoreApplication::applicationName()));
    // "plain" is made as an ordinary file by its case, so no folder can be created beneath it and
    // the settings folder fails at that point.
    const QString underAFile =
        pathOf(QStringLiteral("plain/settings/%1/%2.conf")
                   .arg(QCoreApplication::organizationName(), QCoreApplication::applicationName()));
    const QString notOfThisProgram = QStringLiteral("it is not a data or configuration file of this program.");
    // Taken from the system's own text for "file too large", the error of a write beyond the size
    // limit, so the expectation follows the C library's wording.
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    const struct
    {
        const char *name;
        std::function<QString()> prepare;
        // The words after the file's name; a prefix for the refusals that
        // end with the container's own detail.
        QString why;
        // When set, the text only has to begin with the expected words; otherwise it must equal
        // them.
        bool prefixOnly;
        FileAct act = FileAct::Open;
        // A file-size limit while the act runs, as a full disk gives; none
        // when 0.
        rlim_t sizeLimit = 0;
    } cases[] = {
        {"an empty file", withBytes(QStringLiteral("empty.utcfg"), QByteArray()), QStringLiteral("the file is empty."),
         false},
        {"a pipe",
         [this] {
             // Opening a pipe for reading blocks until something opens it for writing. It has to
             // be refused by its kind before it is opened, or this case would never end.
             const QString path = pathOf(QStringLiteral("pipe.utdata"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         },
         notOfThisProgram, false},
        {"a device",
         [this] {
             // The name is a symbolic link with a valid suffix, so the refusal has to look at what
             // it points to. Reading the device would never reach an end.
             const QString path = pathOf(QStringLiteral("random.utdata"));
             EXPECT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), path));
             return path;
         },
         notOfThisProgram, false},
        {"a folder", folderAt(QStringLiteral("folder.utcfg")), QStringLiteral("it is a folder, not a file."), false},
        {"a file its user may not read",
         [this] {
             writeFile(QStringLiteral("secret.utcfg"));
             // Write permission alone is left, so an ordinary user cannot read the file. Root
             // still can, which the loop treats separately.
             EXPECT_TRUE(QFile::setPermissions(pathOf(QStringLiteral("secret.utcfg")), QFileDevice::WriteOwner));
             return pathOf(QStringLiteral("secret.utcfg"));
         },
         QStringLiteral("you have no permission to read it."), false},
        {"a suffix of another kind",
         [this] {
             // A good configuration is written first and renamed afterwards, so the content gives
             // no cause for refusal and the suffix alone does.
             writeFile(QStringLiteral("notes.utcfg"));
             EXPECT_TRUE(QFile::rename(pathOf(QStringLiteral("notes.utcfg")), pathOf(QStringLiteral("notes.txt"))));
             return pathOf(QStringLiteral("notes.txt"));
         },
         QStringLiteral("its suffix is neither \".utcfg\" (configuration files) nor \".utdata\" (data files)."), false},
        {"text", withBytes(QStringLiteral("text.utcfg"), QByteArray(100, 'x')),
         QStringLiteral("it is not a data or configuration file that this program reads. The file is not a frame "
                        "container"),
         true},
        {"a container of no configuration",
         [this] {
             // A real container with one foreign property: it opens as a container and fails only
             // because no configuration is in it.
             FrameStore store(pathOf(QStringLiteral("other.utdata")), FrameStore::OpenReadWrite);
             store.setProperty(QStringLiteral("another program's"), 1);
             store.flush();
             return pathOf(QStringLiteral("other.utdata"));
         },
         QStringLiteral("it is not a data or configuration file of this program (it holds no configuration)."), false},
        {"a save of a file without a name", [] { return QString(); }, QStringLiteral("it has no file name yet."), false,
         FileAct::Save},
        {"a save into a folder that does not exist", named(QStringLiteral("nowhere/new.utcfg")),
         QStringLiteral("The file cannot be opened for reading and writing: No such file or directory."), false,
         FileAct::Save},
        {"a save over a folder", folderAt(QStringLiteral("taken.utcfg")), QStringLiteral("It is a folder, not a file."),
         false, FileAct::Save},
        {"a save on a full disk", named(QStringLiteral("full.utcfg")),
         QStringLiteral("Cannot write the header at offset 0: %1").arg(tooLarge), false, FileAct::Save, 16},
        {"an export whose every numbered name is taken",
         [this] {
             // Takes every name an export could choose. The number is padded to four digits, so 7
             // gives "rec_0007.utdata" and the last is "rec_9999.utdata".
             for (int n = 0; n < 10000; ++n) {
                 QFile taken(pathOf(QStringLiteral("rec_%1.utdata").arg(n, 4, 10, QLatin1Char('0'))));
                 EXPECT_TRUE(taken.open(QIODevice::WriteOnly));
             }
             return pathOf(QStringLiteral("rec.utdata"));
         },
         QStringLiteral("the names from %1 to %2 are all taken.")
             .arg(pathOf(QStringLiteral("rec_0000.utdata")), pathOf(QStringLiteral("rec_9999.utdata"))),
         false, FileAct::Export},
        {"preferences whose folder lies under a file",
         [&] {
             // The temporary file object creates "plain" and closes it at once; only its existence
             // as a file matters.
             EXPECT_TRUE(QFile(pathOf(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
             return underAFile;
         },
         QStringLiteral("the folder \"%1\" cannot be made: \"%2\" is a file.")
             .arg(QFileInfo(underAFile).path(), pathOf(QStringLiteral("plain"))),
         false, FileAct::SavePreferences},
        {"preferences whose file is a folder",
         [&] {
             // mkpath treats the whole path as folders, so a folder now stands where the settings
             // file belongs.
             EXPECT_TRUE(QDir().mkpath(settingsFile));
             return settingsFile;
         },
         QStringLiteral("\"%1\" is a folder, not a file.").arg(settingsFile), false, FileAct::SavePreferences},
        {"preferences on a full disk",
         [&] {
             // Clears away the folder that the previous case put in the file's place; the two
             // cases have to stay in this order. Without it the act would fail for the folder and
             // not for the size limit.
             QDir(settingsFile).removeRecursively();
             return settingsFile;
         },
         QStringLiteral("\"%1\" cannot be written: %2.").arg(settingsFile, tooLarge), false, FileAct::SavePreferences,
         64},
    };
    // The text the user reads when the act fails on the path, and the title
    // of its box (empty for a failure that the caller shows); a null text
    // when it succeeds.
    const auto failure = [](FileAct act, const QString &path) -> std::pair<QString, QString> {
        // Opening and saving the preferences report through posted messages, while saving and
        // exporting a file report through an exception. The two branches bring both into one pair
        // of text and title.
        if (act == FileAct::Open || act == FileAct::SavePreferences) {
            if (act == FileAct::Open) {
                // The same two steps as in the application. The pair returned on success holds
                // null strings, which the caller reads as "not refused".
                if (checkFileCanBeOpened(path) && !loadFileIntoModel(path, nullptr).fileId.isEmpty())
                    return {};
            } else {
                // <folder>/<organisation>/<application>.conf
                const SettingsFolderScope settings(QFileInfo(QFileInfo(path).path()).path());
                ParamLocker locker;
                // The node is found by the name SetUp gave it. Both the lock and the changed
                // settings folder end with this block, before the messages are read.
                qobject_cast<Preferences *>(hmi::param::ParamSys::rootNode()->findChild(QStringLiteral("prefs")))
                    ->savePreferences();
            }
            const QList<UserMessage> posted = takePendingUserMessages();
            // Any other number of messages, none included, is returned as a text such as "0
            // messages". It matches no expectation, so the case fails and shows the count.
            if (posted.size() != 1)
                return {QStringLiteral("%1 messages").arg(posted.size()), QString()};
            finishUserMessage(userMessageDigest(posted.first()));
            return {posted.first().text, posted.first().title};
        }
        // Held until the node is removed again, so that creating, naming, saving and removing it
        // all happen under one lock.
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        std::pair<QString, QString> said;
        try {
            // An empty path leaves the node unnamed, which is the case of a new file that was
            // never given a name.
            if (!path.isEmpty())
                file->setFilePath(path);
            if (act == FileAct::Save)
                file->save();
            else
                file->openExportStore(QString());
        } catch (const HException &e) {
            // Set only when the act throws; otherwise the text stays null and counts as success.
            said.first = e.message();
        }
        // Runs after success and failure alike, so the list of open files is the same as before
        // the act.
        fileList()->remove(file);
        return said;
    };
    const auto expectedText = [](FileAct act, const QString &path, const QString &why) {
        switch (act) {
        case FileAct::Open:
            return QStringLiteral("Cannot open \"%1\": %2").arg(path, why);
        case FileAct::Save:
            // A file without a name cannot be named in the message, so its sentence calls it the
            // new file.
            return path.isEmpty() ? QStringLiteral("The new file was not saved: %1").arg(why)
                                  : QStringLiteral("The file \"%1\" was not saved: %2").arg(path, why);
        case FileAct::Export:
            return QStringLiteral("No export file of \"%1\" was made: %2").arg(path, why);
        case FileAct::SavePreferences:
            // Leaves the switch for the return below, so the lambda gives a text on every path.
            break;
        }
        return QStringLiteral("The preferences could not be saved to %1: %2").arg(path, why);
    };
    // Empty for Save and Export, whose failures arrive as exceptions without a title.
    const auto expectedTitle = [](FileAct act) {
        return act == FileAct::Open           ? QStringLiteral("Error loading file")
            : act == FileAct::SavePreferences ? QStringLiteral("Saving the preferences failed")
                                              : QString();
    };
    // What is wrong with the refusal of the path; empty when it is as the
    // case says.
    const auto mismatch = [&](FileAct act, const QString &path, const QString &why, bool prefixOnly) {
        // Returns a description in place of failing at once, so a single EXPECT in the loop covers
        // title, text and open files and prints the first thing that differs.
        const QStringList before = openPaths();
        const std::pair<QString, QString> said = failure(act, path);
        // Null stands for success and differs from an empty text, which would go on and fail the
        // comparison.
        if (said.first.isNull())
            return QStringLiteral("not refused");
        const QString expected = expectedText(act, path, why);
        if (said.second != expectedTitle(act))
            return QStringLiteral("the title %1").arg(said.second);
        if (prefixOnly ? !said.first.startsWith(expected) : said.first != expected)
            return QStringLiteral("the text %1").arg(said.first);
        // Nothing of the tree or of the device reaches the user.
        if (said.first.contains(QLatin1String("/files/")) || said.first.contains(QLatin1String("device mode")))
            return QStringLiteral("the text %1").arg(said.first);
        if (openPaths() != before)
            return QStringLiteral("the open files changed");
        return QString();
    };
    const QString ownSettings = QSettings().fileName();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.prepare();
        // The trial opening succeeds for a user whom permission bits do not stop. Any other user
        // goes on to the ordinary check below.
        if (c.why.startsWith(QLatin1String("you have no permission")) && QFile(path).open(QIODevice::ReadOnly)) {
            // Permission bits do not stop root: the refusal is asked for in
            // a child process as the user nobody, who may enter the folder.
            // Forked without a new start, so that the folder is this one's.
            const std::string style = GTEST_FLAG_GET(death_test_style);
            GTEST_FLAG_SET(death_test_style, "fast");
            // The child gives up the group before the user, because it may no longer change its
            // group once it is not root. It exits with 0 for the right text, 1 for another and 2
            // when it cannot change user. _Exit skips destructors, so the child does not delete
            // the folder that the parent still uses.
            EXPECT_EXIT(
                {
                    QFile::setPermissions(m_folder.path(),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther);
                    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                        std::_Exit(2);
                    const QString refusal = fileOpenRefusal(path);
                    std::fprintf(stderr, "%s\n", qPrintable(refusal));
                    std::_Exit(refusal == QStringLiteral("Cannot open \"%1\": %2").arg(path, c.why) ? 0 : 1);
                },
                testing::ExitedWithCode(0), "");
            // The style is a global flag of GoogleTest, so it is put back before the next case.
            GTEST_FLAG_SET(death_test_style, style);
            continue;
        }
        // The limit is set after prepare, which must be able to write its files, and only for
        // cases that ask for one.
        std::unique_ptr<FileSizeLimit> limit;
        if (c.sizeLimit != 0) {
            limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
            ASSERT_TRUE(limit->ok());
        }
        EXPECT_EQ(mismatch(c.act, path, c.why, c.prefixOnly), QString());
        // Lifted as soon as the act is over, so that it does not hinder later writes, such as the
        // next case's files.
        limit.reset();
        EXPECT_EQ(unexpectedQtWarnings(), QStringList());
    }
    EXPECT_EQ(QSettings().fileName(), ownSettings) << "the test's own settings are used again";
}

// The configuration of a written file with the value of each named element
// (its first in the file) replaced by a text.
void replaceValues(const QString &path, const QList<QPair<QString, QString>> &values)
{
    // Edits the stored XML as text, which lets a test put in values that the program's own setters
    // might not accept. The file must not be open in the list.
    FrameStore store(path, FrameStore::OpenReadWrite);
    QString xml = QString::fromUtf8(store.property(Keys::configuration()).toByteArray());
    for (const auto &value : values) {
        // For "thickness" and "nan", <thickness unit="mm" value="10"/> becomes <thickness
        // unit="mm" value="nan"/>. The word boundary keeps longer names out and [^>]* stays within
        // one tag; the part up to the opening quote is captured and put back.
        const QRegularExpression element(QStringLiteral("(<%1\\b[^>]*\\bvalue=\")[^\"]*\"").arg(value.first));
        const QRegularExpressionMatch match = element.match(xml);
        // Leaves only this helper, before anything is stored; the caller has to ask
        // HasFatalFailure.
        ASSERT_TRUE(match.hasMatch()) << qPrintable(value.first);
        // Each replacement works on the text left by the one before, so positions are found anew
        // for every element.
        xml.replace(match.capturedStart(), match.capturedLength(), match.captured(1) + value.second + QLatin1Char('"'));
    }
    store.setProperty(Keys::configuration(), xml.toUtf8());
    store.flush();
}

TEST_F(FileOpeningTest, aFileWhoseValuesWereRefusedOpensWithOneWarningThatListsThem)
{
    using Values = QList<QPair<QString, QString>>;
    // Texts that give no finite number: "nan", both infinities, and "1e999", which is beyond the
    // range of a double.
    const Values four{{QStringLiteral("thickness"), QStringLiteral("nan")},
                      {QStringLiteral("longWaveVelocity"), QStringLiteral("inf")},
                      {QStringLiteral("shearWaveVelocity"), QStringLiteral("-inf")},
                      {QStringLiteral("extraLength"), QStringLiteral("1e999")}};
    // Two more than the ten that the warning lists, to reach its shortened form.
    Values twelve;
    for (const char *name :
         {"thickness", "longWaveVelocity", "shearWaveVelocity", "extraLength", "surfaceTemperature", "voltagePA",
          "startAngle", "stopAngleUser", "startPath", "rangePath", "windowStart", "windowWidth"})
        twelve.append({QLatin1String(name), QStringLiteral("nan")});
    const struct
    {
        const char *name;
        Values values;
        // The lines after the first, which names the file and the count.
        QStringList lines;
    } cases[] = {
        {"four values of the part",
         four,
         {QStringLiteral("config/part/longWaveVelocity: \"inf\""),
          QStringLiteral("config/part/shearWaveVelocity: \"-inf\""),
          QStringLiteral("config/part/extraLength: \"1e999\""), QStringLiteral("config/part/thickness: \"nan\"")}},
        {"twelve values", twelve, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("refused.utcfg"));
        const QString path = pathOf(QStringLiteral("refused.utcfg"));
        replaceValues(path, c.values);
        // A fatal failure in replaceValues ends that function alone, so the test stops here itself
        // and does not load an unchanged file.
        if (HasFatalFailure())
            return;

        const FileLoadOutcome outcome = loadFileIntoModel(path, nullptr);
        // The load stays as it was: the file opens, each refused leaf with
        // its error line and its default.
        EXPECT_FALSE(outcome.fileId.isEmpty());
        const QStringList errors = takeLoggedErrors();
        // One logged error for each replaced value. Taking them also clears the log of these
        // expected errors.
        EXPECT_EQ(errors.size(), c.values.size()) << qPrintable(errors.join(QLatin1Char('\n')));
        for (const QString &error : errors)
            EXPECT_TRUE(error.startsWith(QLatin1String("Cannot set "))) << qPrintable(error);
        const QList<UserMessage> posted = takePendingUserMessages();
        // Fatal because first() below needs an entry; it also says that all refused values share a
        // single warning.
        ASSERT_EQ(posted.size(), 1);
        const UserMessage &warning = posted.first();
        finishUserMessage(userMessageDigest(warning));
        EXPECT_EQ(warning.icon, int(UserMessage::Warning));
        EXPECT_EQ(warning.title, QStringLiteral("Values refused"));
        // The first line is removed by the next check, so the remaining lines are the listed
        // values alone.
        QStringList lines = warning.text.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.takeFirst(),
                  QStringLiteral("%1 values in \"%2\" could not be read; their settings hold the "
                                 "default values instead, which the next save writes:")
                      .arg(c.values.size())
                      .arg(path));
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
        } else {
            // The first ten by name, then how many more.
            ASSERT_EQ(lines.size(), 11);
            EXPECT_EQ(lines.takeLast(), QStringLiteral("and 2 more."));
            // A set drops repeats, so ten entries prove that ten different values are listed.
            EXPECT_EQ(QSet<QString>(lines.cbegin(), lines.cend()).size(), 10);
            for (const QString &line : lines) {
                EXPECT_TRUE(line.startsWith(QLatin1String("config/"))) << qPrintable(line);
                EXPECT_TRUE(line.endsWith(QLatin1String(": \"nan\""))) << qPrintable(line);
            }
        }
        closeAll();
        EXPECT_EQ(unexpectedQtWarnings(), QStringList());
    }
}

// The state a file opens in, its analysis mode with it, is the first one its
// undo returns to and the one on disk; an edit after it is undone back to it.
TEST_F(FileOpeningTest, anOpenedFileIsTheStateItsUndoReturnsToAndTheSavedOne)
{
    // The three ways in which a file gets its mode at opening: a configuration stays stopped, a
    // data file goes into analysis, and a data file that fails its check stays stopped. A null
    // product means the current one.
    const struct
    {
        const char *name;
        const char *file;
        const char *product;
        int probes;
        int mode;
    } cases[] = {
        {"a configuration file", "setup.utcfg", nullptr, 1, StoppedAnalysisState},
        {"a data file, which opens in analysis", "scan.utdata", nullptr, 1, AcquiringAnalysisState},
        {"a data file whose configuration fails its check", "narrow.utdata", kNarrowProduct, 2, StoppedAnalysisState},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.file);
        writeFile(name, c.product ? QLatin1String(c.product) : QString(), c.probes);
        const FileLoadOutcome outcome = loadFileIntoModel(pathOf(name), nullptr);
        ASSERT_FALSE(outcome.fileId.isEmpty());
        // Kept across the separate locks below; the pointer stays valid because the node remains
        // in the list until closeAll.
        FileNode *file = nullptr;
        double opened = 0.0;
        {
            ParamLocker locker;
            file = fileList()->typedChild(outcome.fileId);
            ConfigRoot *config = file->configRoot();
            EXPECT_EQ(qint32(config->analysisState()->value()), c.mode);
            // Setting the mode follows the load in a transaction of its own, yet the history must
            // hold just one state. Otherwise an undo could take an opened file back to before its
            // mode was set.
            EXPECT_EQ(hmi::param::ParamSys::undoHistoryCount(config), 1);
            EXPECT_FALSE(hmi::param::ParamSys::undoLastChange(config)) << "nothing before the opened state";
            EXPECT_FALSE(file->modifiedState()->value());
            EXPECT_FALSE(file->closeGuardState()->value());
            opened = config->part()->thickness()->value();
        }
        {
            ParamLocker locker;
            // The edit has its own lock scope so that it is complete, and a step of its own in the
            // history, before the modified flag is read and the undo is asked for.
            file->configRoot()->part()->thickness()->setValue(opened + 1.0);
        }
        {
            ParamLocker locker;
            EXPECT_TRUE(file->modifiedState()->value());
            // The undo runs in this scope and its effect is read under the next lock.
            EXPECT_TRUE(hmi::param::ParamSys::undoLastChange(file->configRoot()));
        }
        // Held to the end of the round; closeAll takes the lock once more inside it on the same
        // thread.
        ParamLocker locker;
        ConfigRoot *config = file->configRoot();
        // The thickness is back at the opened value and the mode was not undone with it. The file
        // counts as unmodified again, so undoing back to the opened state also clears the flag.
        EXPECT_DOUBLE_EQ(config->part()->thickness()->value(), opened);
        EXPECT_EQ(qint32(config->analysisState()->value()), c.mode);
        EXPECT_FALSE(file->modifiedState()->value());
        EXPECT_FALSE(file->closeGuardState()->value());
        closeAll();
        EXPECT_EQ(unexpectedQtWarnings(), QStringList());
    }
}

} // namespace

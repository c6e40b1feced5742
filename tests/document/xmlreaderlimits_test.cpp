// Every reader of an XML document from a file, a store property or a
// settings text refuses one nested too deep or holding too many elements
// before it builds or reads anything, names where the document came from,
// and still reads a document of the program's own size.
#include "document/files/documentpropertykeys.h"
#include "document/files/filefixture.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "param/core/preferencesnode.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"

#include "support/hexception.h"
#include "support/usermessages.h"
#include "support/xmlnestingcheck.h"

#include "common/memoryfileaccessor.h"
#include "common/nesteddocuments.h"

#include <QFile>
#include <QSettings>
#include <QSharedPointer>

#include <functional>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;
using hmi::param::PreferencesNode;
using hmi::param::XmlSnapshot;

enum Shape {
    Normal,
    Deep,
    Wide
};

// The document with a chain one level beyond the depth limit, or a row of
// siblings one beyond the element limit, before the root's closing tag.
QByteArray shaped(const QByteArray &normal, Shape shape)
{
    if (shape == Normal)
        return normal;
    const int close = normal.lastIndexOf("</");
    const QByteArray inner = shape == Deep ? nestedDocument("n", XmlNestingCheck::kMaxDepth)
                                           : wideDocument("n", XmlNestingCheck::kMaxElements);
    return normal.left(close) + inner + normal.mid(close);
}

const QByteArray kPreferences = QByteArrayLiteral("<prefs><unitSystem value=\"1\"/></prefs>");

struct Reader
{
    const char *name;
    // The document the reader takes when it is of normal size.
    std::function<QByteArray()> normal;
    // Reads the bytes; the refusal's text, or an empty text when they were read.
    std::function<QString(const QByteArray &)> read;
    // The name of the source the refusal must give.
    QString source;
    // True when the reading took effect; false when all is as before it.
    std::function<bool()> readIn;
};

class XmlReaderLimitsTest : public FileFixture
{
protected:
    void TearDown() override
    {
        QSettings().remove(QStringLiteral("prefs/xml"));
        FileFixture::TearDown();
    }

    PreferencesNode *prefs() const
    {
        ParamLocker locker;
        return static_cast<PreferencesNode *>(root()->child(QStringLiteral("prefs")));
    }

    int unitSystem() const
    {
        ParamLocker locker;
        return prefs()->unitSystem()->value();
    }

    void resetUnitSystem()
    {
        ParamLocker locker;
        prefs()->unitSystem()->setValue(MetricUnitSystem);
    }

    // The details of the one message the preferences loader posted.
    static QString postedDetails()
    {
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages.isEmpty() ? QString() : messages.first().details;
    }

    // Saves a file of the name; the property of the key as it was saved.
    QByteArray savedProperty(const QString &name, const QString &key)
    {
        writeValidFile(name);
        return FrameStore(pathOf(name), FrameStore::OpenReadOnly).property(key).toByteArray();
    }

    void replaceProperty(const QString &name, const QString &key, const QByteArray &bytes)
    {
        FrameStore store(pathOf(name), FrameStore::OpenReadWrite);
        store.setProperty(key, bytes);
        store.flush();
    }

    // Opens the file; the refusal's text, or empty when it opened (and is
    // closed again). A refusal leaves the list, the instruments and the file
    // as they were.
    QString openText(const QString &name)
    {
        const QByteArray before = fileBytes(pathOf(name));
        const int instruments = TestLocalDevice::profiles()->childCount();
        ParamLocker locker;
        m_opened = false;
        try {
            fileList()->remove(fileList()->openFile(pathOf(name)));
            m_opened = true;
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_EQ(fileList()->childCount(), 0);
            EXPECT_EQ(TestLocalDevice::profiles()->childCount(), instruments);
            EXPECT_EQ(fileBytes(pathOf(name)), before);
            return e.message();
        }
        return QString();
    }

    Reader fileReader(const char *what, const QString &name, const QString &key)
    {
        return {what, [this, name, key] { return savedProperty(name, key); },
                [this, name, key](const QByteArray &bytes) {
                    replaceProperty(name, key, bytes);
                    return openText(name);
                },
                pathOf(name), [this] { return m_opened; }};
    }

    XmlSnapshot m_kept;
    bool m_opened = false;
};

TEST_F(XmlReaderLimitsTest, everyReaderRefusesDocumentsBeyondTheLimitsNamingTheirSource)
{
    const QString snapshotFile = pathOf(QStringLiteral("subtree.xml"));
    const auto keptRead = [this] { return m_kept.rootTagName() == QLatin1String("prefs"); };
    const Reader readers[] = {
        {"a snapshot of a text from a store property", [] { return kPreferences; },
         [this](const QByteArray &bytes) {
             m_kept.setContent("<kept/>");
             try {
                 m_kept.setContent(bytes, QStringLiteral("the store property \"layout\""));
             } catch (const HException &e) {
                 EXPECT_EQ(e.code(), HException::FileFormat);
                 return e.message();
             }
             return QString();
         },
         QStringLiteral("the store property \"layout\""), keptRead},
        {"a snapshot of a file", [] { return kPreferences; },
         [this, snapshotFile](const QByteArray &bytes) {
             QFile file(snapshotFile);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(bytes);
             file.close();
             m_kept.setContent("<kept/>");
             try {
                 m_kept.loadFile(snapshotFile);
             } catch (const HException &e) {
                 EXPECT_EQ(e.code(), HException::FileFormat);
                 return e.message();
             }
             return QString();
         },
         snapshotFile, keptRead},
        {"the preferences file", [] { return kPreferences; },
         [this](const QByteArray &bytes) {
             auto accessor = QSharedPointer<MemoryFileAccessor>::create();
             accessor->files.insert(QStringLiteral("prefs.xml"), bytes);
             resetUnitSystem();
             prefs()->loadPreferences(accessor);
             return postedDetails();
         },
         QStringLiteral("prefs.xml"), [this] { return unitSystem() == 1; }},
        {"the preferences in the settings store", [] { return kPreferences; },
         [this](const QByteArray &bytes) {
             QSettings().setValue(QStringLiteral("prefs/xml"), bytes);
             resetUnitSystem();
             prefs()->loadPreferences(QSharedPointer<MemoryFileAccessor>::create());
             return postedDetails();
         },
         QStringLiteral("the settings key prefs/xml of ") + QSettings().fileName(),
         [this] { return unitSystem() == 1; }},
        fileReader("the configuration of a configuration file", QStringLiteral("limits.utcfg"), Keys::configuration()),
        fileReader("the instrument settings of a data file", QStringLiteral("limits.utdata"),
                   Keys::instrumentSettings()),
    };
    const struct
    {
        Shape shape;
        const char *refusal;
    } shapes[] = {{Deep, "nests elements deeper than 256 levels"}, {Wide, "holds more than 2000000 elements"}};
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.name);
        const QByteArray normal = reader.normal();
        for (const auto &shape : shapes) {
            SCOPED_TRACE(shape.refusal);
            const QString text = reader.read(shaped(normal, shape.shape));
            EXPECT_TRUE(text.contains(QLatin1String(shape.refusal))) << qPrintable(text);
            EXPECT_TRUE(text.contains(reader.source)) << qPrintable(text);
            EXPECT_FALSE(reader.readIn()) << "nothing of a refused document is read";
        }
        EXPECT_EQ(reader.read(normal), QString());
        EXPECT_TRUE(reader.readIn());
    }
}

} // namespace

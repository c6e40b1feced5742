// A write that fails midway (here: every write beyond a size limit fails, as
// on a full disk) leaves a container that opens with its content from before
// the failed step or after it, never a file without a valid index.
#include "storetestfiles.h"

#include "document/store/framestore.h"

#include "support/hfileexception.h"

#include "common/filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

using namespace storetest;

namespace {

struct StoreContent
{
    std::map<qint64, QByteArray> frames;
    QVariant doc;
    bool operator==(const StoreContent &other) const { return frames == other.frames && doc == other.doc; }
};

StoreContent storeContentOf(const QString &file)
{
    // Opening for writing writes nothing, and accepts the empty file that a
    // new container is before its first write.
    FrameStore store(file, FrameStore::OpenReadWrite);
    StoreContent content;
    for (const qint64 key : store.frameKeys())
        content.frames[key] = store.readFrame(key);
    content.doc = store.property(QStringLiteral("doc"));
    return content;
}

struct InterruptedScenario
{
    const char *name;
    // The file before the scenario; null for a file that does not exist.
    bool startsWithSmallContainer;
    std::function<void(FrameStore &)> run;
};

class InterruptedWriteTest : public testing::Test
{
protected:
    QString file() const { return m_dir.filePath(QStringLiteral("store.utdata")); }

    void prepare(const InterruptedScenario &scenario)
    {
        QFile::remove(file());
        if (scenario.startsWithSmallContainer)
            writeSmallContainer(file(), QStringLiteral("old"));
    }

    // Runs the scenario with writes limited; the store is then dropped
    // without a flush, as when the program ends there. True when it failed.
    bool runLimited(const InterruptedScenario &scenario, qint64 limit)
    {
        prepare(scenario);
        bool failed = false;
        FileSizeLimit writeLimit{rlim_t(limit)};
        EXPECT_TRUE(writeLimit.ok());
        FrameStore store;
        try {
            store.open(file(), FrameStore::OpenReadWrite);
            scenario.run(store);
        } catch (const HFileException &) {
            failed = true;
        }
        store.close(false);
        return failed;
    }

    // The sizes that the file passes through: after each step of the
    // scenario without a limit.
    QList<qint64> sizesOnTheWay(const InterruptedScenario &scenario)
    {
        prepare(scenario);
        QList<qint64> sizes{QFileInfo(file()).size()};
        FrameStore store(file(), FrameStore::OpenReadWrite);
        store.writeFrame(1000, frameBytes(1000, 100));
        sizes << QFileInfo(file()).size();
        store.close(false);
        prepare(scenario);
        {
            FrameStore full(file(), FrameStore::OpenReadWrite);
            scenario.run(full);
        }
        sizes << QFileInfo(file()).size();
        return sizes;
    }

    QTemporaryDir m_dir;
};

TEST_F(InterruptedWriteTest, aFailedWriteLeavesTheOldOrTheNewContent)
{
    const auto appendFrames = [](FrameStore &store) {
        for (qint64 key = 10; key < 15; ++key)
            store.writeFrame(key, frameBytes(key, 100));
        store.setProperty(QStringLiteral("doc"), QStringLiteral("new"));
        store.flush();
    };
    const InterruptedScenario scenarios[] = {
        {"frames appended to a container", true, appendFrames},
        {"a property changed in a container", true,
         [](FrameStore &store) {
             store.setProperty(QStringLiteral("doc"), QStringLiteral("new"));
             store.flush();
         }},
        {"a new container", false, appendFrames},
    };
    for (const InterruptedScenario &scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        prepare(scenario);
        const StoreContent old = scenario.startsWithSmallContainer ? storeContentOf(file()) : StoreContent();
        prepare(scenario);
        {
            FrameStore store(file(), FrameStore::OpenReadWrite);
            scenario.run(store);
        }
        const StoreContent renewed = storeContentOf(file());
        ASSERT_FALSE(old == renewed);

        // Limits through every region that the scenario writes: the frames,
        // the tables, the header, the moved copy of the old tables.
        const QList<qint64> sizes = sizesOnTheWay(scenario);
        QList<qint64> limits;
        for (qint64 limit = 0; limit < sizes.last() + 100; limit += 29)
            limits << limit;
        for (qint64 limit = sizes[1] - 180; limit < sizes[1] + 20; limit += 11)
            limits << limit;
        int oldSeen = 0;
        int newSeen = 0;
        for (const qint64 limit : qAsConst(limits)) {
            SCOPED_TRACE(testing::Message() << "limit " << limit);
            const bool failed = runLimited(scenario, limit);
            const StoreContent content = storeContentOf(file());
            if (content == old) {
                ++oldSeen;
            } else {
                EXPECT_EQ(content, renewed) << (failed ? "after a failure" : "after success");
                ++newSeen;
            }
        }
        // The limits reached both outcomes.
        EXPECT_GT(oldSeen, 10);
        EXPECT_GT(newSeen, 0);
    }
}

} // namespace

TEST_F(InterruptedWriteTest, aFailedWriteNamesTheSystemsReason)
{
    // The messages of the store reach the user (the TFM result, the saves):
    // a full disk must be told as such.
    QFile::remove(file());
    QString message;
    {
        FileSizeLimit writeLimit{rlim_t(100)};
        ASSERT_TRUE(writeLimit.ok());
        FrameStore store;
        try {
            store.open(file(), FrameStore::OpenReadWrite);
            store.writeFrame(1, frameBytes(1, 1000));
            store.flush();
        } catch (const HFileException &error) {
            message = error.message();
        }
        store.close(false);
    }
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Unknown error"))) << message.toStdString();
}

// The 2D container's picture and reference A-scan commands in a real window
// over a data file of the program's writers: the picture is written under
// the name the user typed, made a picture name, in the format its suffix
// names; the A-scan is written as a file that the import reads back to the
// samples the file holds, and added to the file's references; the envelope
// adds one reference, or two for signed samples; the view shows the first
// one added unless another transaction holds its choice; a list without
// room is refused before anything is written.
#include "ascanwindowfixture.h"

#include "app/containers/imageexportreaction.h"
#include "app/containers/referenceascansavereaction.h"
#include "app/window/referenceascanimportreaction.h"

#include "views/framework/rectificationmode.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"

#include "common/filedialoganswer.h"
#include "common/loggederrors.h"
#include "common/qtwarnings.h"
#include "common/screenshots.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QTimer>

namespace {

using Samples = ReferenceAScan::Samples;

// Each test works on one A-scan view hosted in the window and on the folder "out", where the
// commands are told to write. The helpers read the results from three places: the folder, the
// pending user messages and the file's list of references.
class ViewExportsWindowTest : public AScanWindowFixture
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the view is asked for.
        AScanWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        view = hostAScan();
        ASSERT_NE(view, nullptr);
        // The folder must exist and be empty when a command starts, because runCommand takes a
        // file in it as the sign that the command has written.
        ASSERT_TRUE(QDir().mkpath(pathOf(QStringLiteral("out"))));
    }

    // The action triggered, its dialog answered with the path (empty:
    // cancelled) unless it asks none; returns once the command has run.
    enum class Asks {
        Path,
        Nothing,
    };
    void runCommand(const char *name, const QString &path, SeenFileDialog *seen = nullptr, Asks asks = Asks::Path)
    {
        // The answer is prepared before the trigger, since a modal dialog would otherwise wait for
        // a user. With Asks::Nothing none is prepared, so no answer is left over for a later
        // dialog.
        if (asks == Asks::Path)
            answerNextFileDialog(path, seen);
        action(name)->trigger();
        const int before = referenceCount();
        // The wait ends on a changed reference count, a pending message or, when a path was given,
        // a file in "out". A cancelled command gives none of these, so its wait runs to the 3000
        // limit before the caller checks that nothing happened.
        waitUntil(
            [&] {
                QCoreApplication::processEvents();
                return referenceCount() != before || hasPendingUserMessages()
                    || (!path.isEmpty() && !QDir(pathOf(QStringLiteral("out"))).isEmpty());
            },
            3000);
    }

    // Call this after each command: a message left pending would end the wait of the next
    // runCommand at once. It also checks the Qt warnings collected so far.
    static QList<UserMessage> takeMessages()
    {
        expectOnlyDialogFocusWarnings();
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    QStringList writtenFiles() const { return QDir(pathOf(QStringLiteral("out"))).entryList(QDir::Files); }

    hmi::param::Leaf *referenceOption() const
    {
        return qobject_cast<hmi::param::Leaf *>(
            view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::referenceAScan)));
    }
    // Gives the object name of the shown reference, not its label, so tests compare it with
    // objectName().
    QString shownReference() const
    {
        hmi::param::ParamLocker locker;
        return referenceOption()->variantValue().toString();
    }
    QStringList referenceLabels() const
    {
        QStringList labels;
        hmi::param::ParamLocker locker;
        for (int i = 0; i < referenceCount(); ++i)
            labels << reference(i)->label();
        return labels;
    }

    HViewAlpha *view = nullptr;
};

} // namespace

TEST_F(ViewExportsWindowTest, thePictureIsWrittenUnderAPictureNameInTheFormatOfItsSuffix)
{
    ASSERT_TRUE(action("view_exportToPNG")->isEnabled());
    // Both pictures are brought to the same format before they are compared, because QImage treats
    // images of different formats as unequal.
    const QImage shown = container->renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // A name with an offered suffix is kept, whatever its case. Another suffix is not replaced but
    // counts as part of the name, so "bitmap.bmp" becomes "bitmap.bmp.png", just as "plain"
    // becomes "plain.png".
    const struct
    {
        const char *typed;
        const char *written;
        const char *format;
    } cases[] = {
        {"capitals.JPG", "capitals.JPG", "jpeg"},
        {"plain", "plain.png", "png"},
        {"bitmap.bmp", "bitmap.bmp.png", "png"},
        {"lower.png", "lower.png", "png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = pathOf(QStringLiteral("out/") + QLatin1String(c.typed));
        SeenFileDialog seen;
        runCommand("view_exportToPNG", typed, &seen);
        EXPECT_EQ(seen.caption, QStringLiteral("Save to PNG file"));
        EXPECT_EQ(seen.filters, QStringList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}));
        EXPECT_TRUE(takeMessages().isEmpty());
        const QString written = pathOf(QStringLiteral("out/") + QLatin1String(c.written));
        ASSERT_TRUE(QFile::exists(written)) << writtenFiles().join(QLatin1Char(' ')).toStdString();
        QImageReader reader(written);
        // The format has to be asked before read(), since the reader reports none once the image
        // has been read.
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), container->size());
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('_') + QLatin1String(c.format));
        // JPEG loses detail, so for that case only the format and the size are checked; the PNG
        // cases must match pixel for pixel.
        if (QByteArray(c.format) == "png") {
            EXPECT_EQ(image, shown) << "the container's picture, without loss";
        }
        // The folder is emptied for the next case, whose wait would otherwise end on this file
        // before its own is written.
        QFile::remove(written);
    }
}

TEST_F(ViewExportsWindowTest, aCancelledPictureDialogWritesNothingAndAFailedWriteIsToldWithTheFile)
{
    runCommand("view_exportToPNG", QString());
    EXPECT_EQ(writtenFiles(), QStringList());
    EXPECT_TRUE(takeMessages().isEmpty());

    const QString unwritable = pathOf(QStringLiteral("no/such/folder/view"));
    // The writer is called directly, without a dialog, on a path whose folder was never made. The
    // message must name the file as it would have been written, with ".png" added to the typed
    // name.
    EXPECT_FALSE(ImageExportReaction::writeImage(*container, unwritable));
    const QList<UserMessage> messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, int(UserMessage::Warning));
    EXPECT_TRUE(messages.first().text.contains(unwritable + QStringLiteral(".png")))
        << messages.first().text.toStdString();
}

TEST_F(ViewExportsWindowTest, theSavedAScanHoldsTheFilesSamplesAndImportsBackToThem)
{
    ASSERT_TRUE(action("view_saveReferenceAScan")->isEnabled());
    Samples shownSamples;
    view->currentAScanSamples(&shownSamples);
    // The file's numbers: the shown beam's peak at its sample, low elsewhere.
    Samples expected(sectorscandatafile::kSamples, sectorscandatafile::kLowLevel);
    expected[sectorscandatafile::peakSample(view->shownBeam(), view->shownFrame())] = sectorscandatafile::kPeakLevel;
    // The view is checked against the data file's known numbers first, so the later comparisons
    // with the same samples tell whether saving or importing changed them.
    ASSERT_EQ(shownSamples, expected);

    const QString path = pathOf(QStringLiteral("out/saved.csv"));
    SeenFileDialog seen;
    runCommand("view_saveReferenceAScan", path, &seen);
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(seen.proposedName, QStringLiteral("refAScan.csv"));
    // The folder of the chosen file is remembered, not the path of the file itself.
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectoryrefascan")).toString(),
              pathOf(QStringLiteral("out")));
    ASSERT_EQ(referenceCount(), 1);
    // The name is copied out of the locked block because shownReference takes a locker of its own.
    QString name;
    {
        hmi::param::ParamLocker locker;
        // The label is the file name without folder and suffix: "out/saved.csv" gives "saved".
        EXPECT_EQ(reference(0)->label(), QStringLiteral("saved"));
        EXPECT_EQ(reference(0)->samples(), expected);
        name = reference(0)->objectName();
    }
    EXPECT_EQ(shownReference(), name);

    // Importing the file just saved adds a second reference instead of replacing the equal one, so
    // the samples read back are at index 1.
    ASSERT_TRUE(ReferenceAScanImportReaction::importFile(window.get(), fileKey, path));
    ASSERT_EQ(referenceCount(), 2);
    hmi::param::ParamLocker locker;
    EXPECT_EQ(reference(1)->samples(), expected);
}

TEST_F(ViewExportsWindowTest, theEnvelopeAddsTheMinimumToForSignedSamplesAndShowsTheMaximum)
{
    ASSERT_TRUE(action("view_saveEnvelopeToRefAScan")->isEnabled());
    // Signed samples have a separate lower edge, so they give two references, the maximum first;
    // rectified samples give the maximum alone.
    const struct
    {
        qint32 rectification;
        QStringList labels;
    } cases[] = {
        {SignedRectification, {QStringLiteral("Envelope"), QStringLiteral("Envelope Minimum")}},
        {FirstRectifiedMode, {QStringLiteral("Envelope")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rectification);
        {
            // The references of the previous case are dropped, or the second case would find its
            // single envelope behind the two of the first.
            hmi::param::ParamLocker locker;
            // The view shows none before they go.
            referenceOption()->setVariant(DataViewOptions::noReferenceText());
            references()->resize(0, ReferenceAScan::typeName());
        }
        // The mode is set before both the expected maximum and the command, so that both are
        // worked out from the same kind of samples.
        view->dataMapping().rectified = c.rectification;
        Samples maximum;
        view->envelopeSamples(&maximum, true);
        runCommand("view_saveEnvelopeToRefAScan", QString(), nullptr, Asks::Nothing);
        EXPECT_TRUE(takeMessages().isEmpty());
        EXPECT_EQ(referenceLabels(), c.labels);
        hmi::param::ParamLocker locker;
        ASSERT_GE(references()->count(), 1);
        EXPECT_EQ(reference(0)->samples(), maximum);
        // The choice names the first reference even when two were added, so the signed case must
        // not end up showing the minimum.
        EXPECT_EQ(referenceOption()->variantValue().toString(), reference(0)->objectName());
    }
}

TEST_F(ViewExportsWindowTest, aChoiceHeldByAnotherTransactionIsLeftAsItIs)
{
    const QString before = shownReference();
    {
        // The claim is made in a transaction that ends with this block but leaves the option
        // locked. The next locker opens another transaction, and the assertion there proves that
        // the option counts as held before the command is tried.
        hmi::param::ParamLocker locker;
        referenceOption()->setEditState(hmi::param::Param::LockedEdit);
        referenceOption()->claimForCurrentTransaction();
    }
    {
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(referenceOption()->isLockedByOtherTransaction());
    }
    view->dataMapping().rectified = FirstRectifiedMode;
    runCommand("view_saveEnvelopeToRefAScan", QString(), nullptr, Asks::Nothing);
    // The held choice does not stop the command: the envelope is still added, and only the switch
    // to it is left out.
    EXPECT_EQ(referenceLabels(), QStringList{QStringLiteral("Envelope")});
    EXPECT_EQ(shownReference(), before);
    hmi::param::ParamLocker locker;
    // The option is taken out of LockedEdit again before the fixture tears the window down.
    referenceOption()->setEditState(hmi::param::Param::InheritEdit);
}

TEST_F(ViewExportsWindowTest, aListWithoutRoomIsRefusedWithItsLimitAndNothingIsWritten)
{
    const QString limit = QStringLiteral("References A-Scan files imported limit (100) is already reached.");
    // The check counts what the command would add. With 99 filled, a signed envelope needs two
    // places and would reach 101, so it is refused although one would fit; with 100 filled, even a
    // single reference is too many.
    const struct
    {
        const char *name;
        int filled;
        qint32 rectification;
    } cases[] = {
        // Both envelopes or none.
        {"view_saveEnvelopeToRefAScan", 99, SignedRectification},
        {"view_saveReferenceAScan", 100, SignedRectification},
        {"view_saveEnvelopeToRefAScan", 100, FirstRectifiedMode},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.filled);
        fillReferences(c.filled);
        view->dataMapping().rectified = c.rectification;
        // Any file dialog that opens is noted and closed.
        int dialogs = 0;
        // A modal dialog runs its own event loop inside trigger(), where this timer still fires.
        // An unexpected dialog is therefore counted and closed instead of blocking the test.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&dialogs] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                ++dialogs;
                dialog->reject();
            }
        });
        poll.start(10);
        action(c.name)->trigger();
        waitUntil([] {
            QCoreApplication::processEvents();
            return hasPendingUserMessages();
        });
        poll.stop();
        const QList<UserMessage> messages = takeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().text, limit);
        EXPECT_EQ(dialogs, 0);
        // The count is still the filled one, so at 99 not even the first of the two envelopes was
        // added.
        EXPECT_EQ(referenceCount(), c.filled);
        EXPECT_EQ(writtenFiles(), QStringList());
    }
}

// Configuration and data files opened into a file node of the list of open
// files: the first byte chooses the kind (even: configuration, odd: data),
// the rest is the file. A refused file must leave the list and the local
// device's instruments as they were; an opened one must save and open again,
// and its removal takes the instrument it recorded away. Opening, refused or
// not, leaves the file as it was, but for the one rewrite that loading an
// older encoded recording may make: its frames keyed anew, none of them
// altered or invented, and its properties with the mark of that rewrite.
// The summary of an opened file holds no markup but its line builders':
// the file's texts are escaped.
#include "fuzzenvironment.h"
#include "openfileenvironment.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "layout/summary/composesummary.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/hardwareentrylist.h"

#include "support/hexception.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cstdlib>

namespace {

// Every "<" of the summary opens or closes one of the builders' elements.
bool onlyBuildersMarkup(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("^</?(h3|p|b|i)[ >]"));
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        if (!tag.match(html.mid(at, 5)).hasMatch())
            return false;
    }
    return true;
}

int instrumentCount()
{
    return hmi::param::ParamSys::localDevice()->hardwareEntries()->childCount();
}

QByteArray documentFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The newest format version whose encoded frames loading keys anew.
constexpr int kLastRekeyedFormat = 4;

bool isRekeyingOf(const QString &path, const QByteArray &input)
{
    namespace Keys = DocumentPropertyKeys;
    const QString inputPath = QDir(fuzzScratchFolder()).filePath(QStringLiteral("rekeyed-input.utdata"));
    {
        QFile file(inputPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
            return false;
    }
    try {
        const FrameStore before(inputPath, FrameStore::OpenReadOnly);
        const FrameStore after(path, FrameStore::OpenReadOnly);
        const int version = before.property(Keys::formatVersion(), 1).toInt();
        if (version < 0 || version > kLastRekeyedFormat || before.property(Keys::framesRekeyed(), false).toBool())
            return false;
        FrameStore::PropertyTable expected = before.propertiesCopy();
        FrameStore::PropertyTable written = after.propertiesCopy();
        expected.insert(Keys::framesRekeyed(), true);
        // What the store itself writes on every flush.
        for (const QString &key : {FrameStore::saveDateKey(), FrameStore::recordSizeKey()}) {
            expected.remove(key);
            written.remove(key);
        }
        if (written != expected)
            return false;
        // Frames of one grid cell keep one of them.
        QSet<QByteArray> frames;
        for (const qint64 key : before.frameKeys())
            frames.insert(before.readFrame(key));
        if (after.frameCount() == 0 || after.frameCount() > before.frameCount())
            return false;
        for (const qint64 key : after.frameKeys()) {
            if (!frames.contains(after.readFrame(key)))
                return false;
        }
    } catch (const HException &) {
        return false;
    }
    return true;
}

// The file as it was, or re-keyed soundly.
bool keptOrRekeyed(const QString &path, const QByteArray &input)
{
    const QByteArray now = documentFileBytes(path);
    return now == input || isRekeyingOf(path, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    setUpOpenFileEnvironment();
    if (size == 0)
        return 0;
    const QString path = QDir(fuzzScratchFolder())
                             .filePath((data[0] % 2) ? QStringLiteral("input.utdata") : QStringLiteral("input.utcfg"));
    const QByteArray input = fuzzBytes(data + 1, size - 1);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(input);
    }
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    const int instruments = instrumentCount();
    FileNode *file = nullptr;
    try {
        file = files->openFile(path);
    } catch (const HException &) {
        if (files->childCount() != 0 || instrumentCount() != instruments || !keptOrRekeyed(path, input))
            std::abort();
        dropUserMessages();
        return 0;
    }
    if (!keptOrRekeyed(path, input) || !onlyBuildersMarkup(composeSummary(file)))
        std::abort();
    try {
        file->save();
        files->remove(files->openFile(path));
    } catch (const HException &) {
        // A file that opened once may still be refused on saving (a
        // configuration the tree does not hold as a whole) or reopening.
    }
    files->remove(file);
    if (instrumentCount() != instruments)
        std::abort();
    dropUserMessages();
    return 0;
}

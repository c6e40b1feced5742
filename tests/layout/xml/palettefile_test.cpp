// Palette files: what the reader takes and refuses, the writer's form, the
// file operations and the start-up load of a folder into the palette table.
#include "layout/xml/hxmldoc.h"
#include "layout/xml/loadpalettefiles.h"
#include "layout/xml/palettefile.h"

#include "param/catalogue/palettenames.h"
#include "support/hexception.h"
#include "views/framework/paletteregistry.h"

#include "common/loggederrors.h"
#include "common/loggedtext.h"

#include <QDir>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The root name fills both the start and the end tag, so a test can change it and the text stays
// well formed.
QString paletteText(const QString &body, const QString &root = QStringLiteral("palette"))
{
    return QStringLiteral("<%1 name=\"Test\" version=\"1\">%2</%1>").arg(root, body);
}

// Position and colour are taken as text, so that values which are no number or no colour can be
// passed as well.
QString point(const QString &position, const QString &color = QStringLiteral("#102030"))
{
    return QStringLiteral("<point position=\"%1\" color=\"%2\"/>").arg(position, color);
}

// An ASSERT returns only from this helper, so a test goes on after a failed open, with the failure
// recorded. The file is closed on return, which makes the bytes visible to the reader that opens
// it next.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Parses and reads without a file. An exception from either step passes on to the caller, and
// refusalOf relies on that.
PaletteRecord readText(const QString &text)
{
    HXmlDoc document;
    document.setContentFromText(text);
    PaletteRecord record;
    readPaletteElement(document.documentElement(), record);
    return record;
}

// Returns the message of the refusal, or an empty string if the text was accepted. Callers
// therefore have to check that the result is not empty before they compare messages.
QString refusalOf(const QString &text)
{
    try {
        readText(text);
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::FileFormat);
        return error.message();
    }
    return QString();
}

// A missing key gives an invalid colour, which equals none of the valid colours the tests expect.
QColor named(const PaletteRecord &record, PaletteRecord::SpecialColor color)
{
    return record.namedColors.value(PaletteRecord::specialColorName(color));
}

TEST(PaletteFileTest, readsPositionsOnTheBoundsColoursByNameAndTheRootInAnyCase)
{
    const PaletteRecord record =
        readText(paletteText(point(QStringLiteral("-1"), QStringLiteral("#FFaa00"))
                                 + point(QStringLiteral("0.5"), QStringLiteral("Dark-Red"))
                                 + point(QStringLiteral("0.75"), QStringLiteral("#ff4d0ff00"))
                                 + point(QStringLiteral("0.8"), QStringLiteral("#80102030"))
                                 + point(QStringLiteral("1"), QStringLiteral("light blue"))
                                 + QStringLiteral("<namedColor key=\"spare\" color=\"Navy\"/>"),
                             QStringLiteral("PaLeTtE")));
    EXPECT_EQ(record.name, QStringLiteral("Test"));
    ASSERT_EQ(record.colorPoints.size(), 5);
    // Files hold positions from -1 to 1 and the record holds 0 to 1, so a position p becomes (p +
    // 1) / 2: -1 is stored as 0.0, 0.5 as 0.75 and 1 as 1.0.
    EXPECT_EQ(record.colorPoints.at(0), PalettePoint(0.0, QColor(0xff, 0xaa, 0x00)));
    // Colour names are matched without regard to case, hyphens and spaces: "Dark-Red" is read as
    // darkred, and "light blue" further down as lightblue.
    EXPECT_EQ(record.colorPoints.at(1), PalettePoint(0.75, QColor(QStringLiteral("darkred"))));
    // Colours of 12 bits a channel, or with an alpha, are kept as the 8-bit
    // opaque colour that a palette file writes back.
    for (int index : {2, 3}) {
        // The name of a colour has two digits a channel and no alpha, so a colour rebuilt from it
        // equals the stored one only if no finer bits and no transparency were kept.
        const QColor color = record.colorPoints.at(index).second;
        EXPECT_EQ(color, QColor(color.name())) << index;
    }
    // The text was #80102030. Its alpha of 80 is replaced by ff and the other channels stay.
    EXPECT_EQ(record.colorPoints.at(3).second.name(QColor::HexArgb), QStringLiteral("#ff102030"));
    EXPECT_EQ(record.colorPoints.at(4), PalettePoint(1.0, QColor(QStringLiteral("lightblue"))));
    // The text names only the spare colour. The other three special colours must be there all the
    // same, with these defaults, which makes four in total.
    EXPECT_EQ(named(record, PaletteRecord::NoDataColor), QColor(Qt::red));
    EXPECT_EQ(named(record, PaletteRecord::UncoveredColor), QColor(Qt::yellow));
    EXPECT_EQ(named(record, PaletteRecord::NoDetectionColor), QColor(Qt::black));
    EXPECT_EQ(named(record, PaletteRecord::SpareColor), QColor(QStringLiteral("navy")));
    EXPECT_EQ(record.namedColors.size(), 4);
}

TEST(PaletteFileTest, eachRefusalHasAMessageOfItsOwnAndLeavesNoNameAndNoPoints)
{
    // A valid point goes in front of most of the bad parts, so the reader has already stored
    // something when it refuses.
    const QString good = point(QStringLiteral("0"));
    struct Case
    {
        const char *what;
        QString text;
    };
    // The order matters: the checks after the loop take the messages at index 3, not a number, and
    // index 4, out of range.
    const Case cases[] = {
        {"wrong root", paletteText(good, QStringLiteral("palettes"))},
        {"no name", QStringLiteral("<palette>%1</palette>").arg(good)},
        {"no position", paletteText(good + QStringLiteral("<point color=\"#000000\"/>"))},
        {"not a number", paletteText(good + point(QStringLiteral("0.5abc")))},
        {"just above", paletteText(good + point(QStringLiteral("1.000001")))},
        {"not a colour", paletteText(good + point(QStringLiteral("0"), QStringLiteral("#12345")))},
        {"no key", paletteText(good + QStringLiteral("<namedColor color=\"#000000\"/>"))},
        {"named not a colour", paletteText(good + QStringLiteral("<namedColor key=\"noData\" color=\"nocolour\"/>"))},
        {"unlisted key", paletteText(good + QStringLiteral("<namedColor key=\"other\" color=\"#000000\"/>"))},
    };
    QStringList messages;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = refusalOf(c.text);
        EXPECT_FALSE(message.isEmpty());
        // Two cases with one message would mean that a user could not tell the two mistakes apart.
        EXPECT_FALSE(messages.contains(message)) << qPrintable(message);
        messages << message;
    }
    // Other texts of the same refusals.
    const QString range = messages.at(4);
    // These may fail either as a number or by the range, so both messages are accepted. NaN is the
    // case to watch: it compares false with both bounds, so a test for "below -1 or above 1" alone
    // would let it through. 1e400 is too large for a double.
    for (const char *position : {"-1.000001", "nan", "NaN", "inf", "-inf", "1e400"}) {
        SCOPED_TRACE(position);
        const QString message = refusalOf(paletteText(point(QLatin1String(position))));
        EXPECT_TRUE(message == range || message == messages.at(3)) << qPrintable(message);
    }
    // A decimal comma must be refused whatever the locale of the machine, or the same file would
    // read differently from one user to the next.
    EXPECT_EQ(refusalOf(paletteText(point(QStringLiteral("1,0")))), messages.at(3)) << "no locale separators";

    // A refused record keeps the named colours read before the refusal.
    HXmlDoc document;
    // One valid point and the spare colour are read before the unlisted key x is met, so the
    // record is partly filled at the moment of the refusal.
    document.setContentFromText(
        paletteText(good
                    + QStringLiteral("<namedColor key=\"spare\" color=\"#0000ff\"/><namedColor key=\"x\" "
                                     "color=\"#000000\"/>")));
    PaletteRecord record;
    EXPECT_THROW(readPaletteElement(document.documentElement(), record), HException);
    EXPECT_TRUE(record.name.isEmpty());
    EXPECT_TRUE(record.colorPoints.isEmpty());
    EXPECT_EQ(named(record, PaletteRecord::SpareColor), QColor(Qt::blue));
}

TEST(PaletteFileTest, aSavedPaletteReadsBackAndEveryFileErrorNamesTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PaletteRecord saved;
    saved.name = QStringLiteral("Round trip");
    // One third has no exact decimal form, so it shows how much precision the text of a position
    // keeps. The other two points are the ends of the range.
    saved.colorPoints = {{0.0, QColor(1, 2, 3)}, {1.0 / 3.0, QColor(0xab, 0xcd, 0xef)}, {1.0, QColor(Qt::white)}};
    saved.namedColors[PaletteRecord::specialColorName(PaletteRecord::UncoveredColor)] = QColor(9, 8, 7);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("round.xml"));
    HXmlDoc().saveFileFrom(saved, path);
    PaletteRecord read;
    HXmlDoc().loadFileInto(read, path);
    EXPECT_EQ(read.name, saved.name);
    EXPECT_EQ(read.namedColors, saved.namedColors);
    // Stops the test on a mismatch, because the loop below indexes both lists with one counter.
    ASSERT_EQ(read.colorPoints.size(), saved.colorPoints.size());
    for (int index = 0; index < read.colorPoints.size(); ++index) {
        EXPECT_EQ(read.colorPoints.at(index).second, saved.colorPoints.at(index).second);
        // Colours have to come back exactly, but positions pass through decimal text and are
        // compared with a tolerance.
        EXPECT_NEAR(read.colorPoints.at(index).first, saved.colorPoints.at(index).first, 1e-6);
    }

    const QString refused = QDir(folder.path()).filePath(QStringLiteral("refused.xml"));
    writeFile(refused, paletteText(point(QStringLiteral("2"))));
    const QString malformed = QDir(folder.path()).filePath(QStringLiteral("malformed.xml"));
    writeFile(malformed, QStringLiteral("<palette name=\"x\">"));
    // Three different stages fail here: the content is refused, the XML does not parse, and the
    // file does not exist. All three must end in the same error code, with the path in the
    // message.
    for (const QString &bad : {refused, malformed, QDir(folder.path()).filePath(QStringLiteral("missing.xml"))}) {
        SCOPED_TRACE(qPrintable(bad));
        try {
            HXmlDoc().loadFileInto(read, bad);
            ADD_FAILURE() << "read";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::FileFormat);
            EXPECT_TRUE(error.message().contains(bad)) << qPrintable(error.message());
        }
    }
    // The parent folders do not exist and saving does not create them, so the file cannot be
    // opened for writing.
    const QString unwritable = QDir(folder.path()).filePath(QStringLiteral("no/such/folder.xml"));
    try {
        HXmlDoc().saveFileFrom(saved, unwritable);
        ADD_FAILURE() << "written";
    } catch (const HException &error) {
        EXPECT_TRUE(error.message().contains(unwritable)) << qPrintable(error.message());
    }
}

// The map is sorted by attribute name, so two elements compare equal whatever order their
// attributes have in the document.
QMap<QString, QString> attributesOf(const QDomElement &element)
{
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int index = 0; index < map.length(); ++index)
        attributes.insert(map.item(index).nodeName(), map.item(index).nodeValue());
    return attributes;
}

TEST(PaletteFileTest, theShippedPalettesAreWhatTheWriterWritesAndRainbowIsTheProgramsOwn)
{
    const QStringList files = QDir(QStringLiteral(":/palettes")).entryList(QDir::Files);
    // Ends the test if the resources are absent; an empty list would otherwise run through the
    // loop without a single check.
    ASSERT_TRUE(files.contains(QStringLiteral("rainbow.xml")));
    for (const QString &name : files) {
        SCOPED_TRACE(qPrintable(name));
        const QString path = QStringLiteral(":/palettes/") + name;
        PaletteRecord record;
        HXmlDoc shipped;
        // One load fills both sides of the comparison: the record gets the values, while the
        // document keeps the parsed tree that the writer's output is held against.
        shipped.loadFileInto(record, path);
        EXPECT_EQ(shipped.doctype().name(), PaletteFile::elementName());
        QDomDocument written(PaletteFile::elementName());
        written.appendChild(writePaletteElement(written, record));
        QDomElement a = shipped.documentElement();
        QDomElement b = written.documentElement();
        EXPECT_EQ(attributesOf(a), attributesOf(b));
        // Runs until both lists are used up. If one has more children, the other side is a null
        // element with an empty tag name, so the difference shows up as a failure.
        for (a = a.firstChildElement(), b = b.firstChildElement(); !a.isNull() || !b.isNull();
             a = a.nextSiblingElement(), b = b.nextSiblingElement()) {
            EXPECT_EQ(a.tagName(), b.tagName());
            EXPECT_EQ(attributesOf(a), attributesOf(b));
        }
        if (name == QStringLiteral("rainbow.xml")) {
            // The default palette exists in the program as well as in this file, and the two must
            // not drift apart. The positions are compared exactly here, without a tolerance.
            const PaletteRecord own = paletteRegistry().defaultPalette();
            EXPECT_EQ(record.name, own.name);
            EXPECT_EQ(record.colorPoints, own.colorPoints);
            EXPECT_EQ(record.namedColors, own.namedColors);
        }
    }
}

TEST(PaletteFileTest, aFolderLoadSkipsWhatDoesNotReadAndKeepsBuiltInPalettesFirst)
{
    QTemporaryDir builtIn;
    QTemporaryDir user;
    ASSERT_TRUE(builtIn.isValid() && user.isValid());
    const QString shared = QStringLiteral("Folder test shared");
    const auto fileOf = [](const QString &name, const QString &color) {
        return QStringLiteral("<palette name=\"%1\">%2</palette>").arg(name, point(QStringLiteral("0"), color));
    };
    // Of two built-in files of one name, the one whose name sorts last wins.
    writeFile(QDir(builtIn.path()).filePath(QStringLiteral("a.xml")), fileOf(shared, QStringLiteral("#000001")));
    // The capital letter is deliberate. Without regard to case, B.xml sorts after a.xml and its
    // colour wins; by character code B comes before a, and the colour of a.xml would win instead.
    writeFile(QDir(builtIn.path()).filePath(QStringLiteral("B.xml")), fileOf(shared, QStringLiteral("#000002")));
    // A user's palette with the name of a built-in one. It must not replace the built-in palette,
    // and the log has to mention the file.
    writeFile(QDir(user.path()).filePath(QStringLiteral("mine.xml")), fileOf(shared, QStringLiteral("#000003")));
    writeFile(QDir(user.path()).filePath(QStringLiteral("own.xml")),
              fileOf(QStringLiteral("Folder test own"), QStringLiteral("#000004")));
    const QString damaged = QDir(user.path()).filePath(QStringLiteral("damaged.xml"));
    // The colour has five digits, which is no valid form, so this file is skipped while the others
    // in the folder still load.
    writeFile(damaged, fileOf(QStringLiteral("Folder test damaged"), QStringLiteral("#00000")));
    // The content is a valid palette; only the file's extension keeps it out.
    writeFile(QDir(user.path()).filePath(QStringLiteral("other.txt")),
              fileOf(QStringLiteral("Folder test text"), QStringLiteral("#000005")));

    // The built-in folder is loaded first, so that the shared name is already taken when the
    // user's folder follows.
    loadPaletteFiles(builtIn.path(), true);
    const std::string log = loggedText(3, [&user] { loadPaletteFiles(user.path(), false); });
    EXPECT_NE(log.find(damaged.toStdString()), std::string::npos) << log;
    EXPECT_NE(log.find(QDir(user.path()).filePath(QStringLiteral("mine.xml")).toStdString()), std::string::npos) << log;
    // A folder that does not exist must be passed over without an exception.
    loadPaletteFiles(user.path() + QStringLiteral("/missing"), false);

    const std::optional<PaletteRecord> kept = paletteRegistry().find(shared);
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->builtIn);
    // The blue value tells which file won: 1 for a.xml, 2 for B.xml and 3 for the user's mine.xml.
    EXPECT_EQ(kept->colorPoints.first().second, QColor(0, 0, 2));
    EXPECT_EQ(kept->filePath, builtIn.path() + QDir::separator() + QStringLiteral("B.xml"));
    const std::optional<PaletteRecord> own = paletteRegistry().find(QStringLiteral("Folder test own"));
    ASSERT_TRUE(own.has_value());
    EXPECT_FALSE(own->builtIn);
    EXPECT_EQ(own->auxValue, PaletteRecord::defaultAuxValue);
    EXPECT_FALSE(paletteRegistry().contains(QStringLiteral("Folder test damaged")));
    EXPECT_FALSE(paletteRegistry().contains(QStringLiteral("Folder test text")));
    // The list of names that the parameters offer has to match the registry in content and order
    // after the loads.
    EXPECT_EQ(paletteRegistry().names(), hmi::param::registeredPaletteNames());
    // The registry is shared by the whole process, so the palettes added here are taken out again
    // before other tests see them.
    paletteRegistry().remove(shared);
    paletteRegistry().remove(QStringLiteral("Folder test own"));
}

TEST(PaletteFileTest, aFolderWithoutANameReadsNothingOfTheWorkingFolder)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    writeFile(QDir(working.path()).filePath(QStringLiteral("here.xml")),
              QStringLiteral("<palette name=\"Working folder\">%1</palette>")
                  .arg(point(QStringLiteral("0"), QStringLiteral("#000006"))));
    const QString before = QDir::currentPath();
    // An empty path makes QDir stand for the working folder, so a loader that does not check for
    // it would pick up here.xml. Moving into a folder with a valid palette makes such a read
    // visible.
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    loadPaletteFiles(QString(), false);
    // Restored before the check and before the temporary folder is removed, since some platforms
    // cannot delete a folder that is the current one.
    QDir::setCurrent(before);
    EXPECT_FALSE(paletteRegistry().contains(QStringLiteral("Working folder")));
}

} // namespace

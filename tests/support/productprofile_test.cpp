/*
 * Checks how product profiles, small ini-style files named after a product id, are parsed, found,
 * cached and turned into settings. The fixture points the process-wide profile folder at an empty
 * temporary directory, and the parameterised suites derive from it to write their files there. A
 * typical test writes a file, calls the profile function, then compares the returned values or the
 * HException that thrownBy caught. Two states outlive a single call: the cache of profiles,
 * dropped whenever the folder is set, and the list of product choices, built once per process, so
 * just one test may ask for it.
 */
#include "support/hexception.h"
#include "support/productprofile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace {

// Points the profile functions at a fresh temporary folder for each test.
class ProductProfileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Saved before the folder is replaced, because the folder is shared by the whole process
        // and TearDown has to put it back.
        m_previousFolder = productProfileFolder();
        setProductProfileFolder(m_dir.path());
    }
    // Setting the folder also empties the profile cache, so a profile read in one test is not
    // served to the next.
    void TearDown() override { setProductProfileFolder(m_previousFolder); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes the profile file of the id; returns its path.
    QString writeProfile(const QString &id, const QByteArray &text) const
    {
        // The id "tellio" becomes "tellio.ini". An id with a slash, such as "sub/inner", lands in
        // a subfolder, which the test must have created first.
        return writeFile(id + QStringLiteral(".ini"), text);
    }
    QString writeFile(const QString &name, const QByteArray &text) const
    {
        QFile file(path(name));
        // WriteOnly truncates, so a test can replace a profile by writing it again. EXPECT is used
        // because the ASSERT macros return without a value and do not compile in a function that
        // returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(text);
        // The QFile destructor closes and flushes the file on return, so the caller can have it
        // read at once.
        return file.fileName();
    }

    // Deletes the folder with the fixture object, after TearDown has already pointed the profile
    // functions elsewhere.
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

// The HException that code throws; code -1 when it throws none.
struct Thrown
{
    int code = -1;
    QString message;
};
// Catches HException alone. Any other exception passes through to the test framework and fails the
// test instead of being mistaken for code -1.
Thrown thrownBy(const std::function<void()> &code)
{
    Thrown thrown;
    try {
        code();
    } catch (const HException &e) {
        thrown.code = e.code();
        thrown.message = e.message();
    }
    return thrown;
}

struct ParseCase
{
    const char *what;
    QByteArray text;
    QVariantHash expected;
};

class ProfileSyntax : public ProductProfileTest, public testing::WithParamInterface<ParseCase>
{
};

// Keys are given as the loader stores them, "section/key" or the bare key. Both parts are decoded
// as UTF-8, so the bytes C2 B5 become one character.
QVariantHash entries(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QVariantHash hash;
    for (const auto &pair : pairs)
        hash.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    return hash;
}

struct BadCase
{
    const char *what;
    QByteArray text;
    // The text of the faulty line, which the error message has to quote.
    const char *offendingLine;
};

class MalformedProfile : public ProductProfileTest, public testing::WithParamInterface<BadCase>
{
};

struct FlagCase
{
    // Appended after a [s] section, so a line that sets the flag has to bring its own [General]
    // header.
    QByteArray line; // empty: the key is absent
    bool expected;
};

class CurrentProductFlag : public ProductProfileTest, public testing::WithParamInterface<FlagCase>
{
};

// The only caller in this process: the list is built on first use.
TEST_F(ProductProfileTest, productChoicesLabelEveryReadableProfile)
{
    // Two labelled profiles, an empty one that still gets an entry with an empty label, and a
    // malformed one that must be left out without failing the whole list.
    writeProfile(QStringLiteral("A1"), "productLabel=Alpha\n");
    writeProfile(QStringLiteral("B2"), "productLabel=Beta\n");
    writeProfile(QStringLiteral("C3"), "");
    writeProfile(QStringLiteral("D4"), "a line without the sign\n");
    QList<ProductNameChoice> expected;
    // Follows the order in which the ids are reported, so the test demands that the choices keep
    // that order without fixing what it is.
    for (const QString &id : knownProductIds()) {
        if (id == QLatin1String("A1"))
            expected.append({QStringLiteral("Alpha"), id});
        else if (id == QLatin1String("B2"))
            expected.append({QStringLiteral("Beta"), id});
        else if (id == QLatin1String("C3"))
            expected.append({QString(), id});
    }
    // Proves that the loop met all three readable ids; otherwise a short expected list could match
    // a short result.
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(productNameChoices(), expected);
    // E5 is a valid profile, so its absence from the second result can only mean that the first
    // list was kept.
    writeProfile(QStringLiteral("E5"), "productLabel=Late\n");
    EXPECT_EQ(productNameChoices(), expected) << "built once";
}

} // namespace

TEST_P(ProfileSyntax, storesKeysUnderTheirSection)
{
    const QString file = writeFile(QStringLiteral("p.ini"), GetParam().text);
    EXPECT_EQ(loadProfileFile(file), GetParam().expected) << GetParam().what;
}

// The first equals sign splits a line: "url=a=b==c" gives the key "url" and the value "a=b==c".
// Keys under [General] are stored bare, like those before any header, while [general] is an
// ordinary section and gives "general/b". Nothing is trimmed except the line end, so " key = value
// " keeps its blanks, and "b=" stores an empty value rather than no entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSyntax,
    testing::Values(
        ParseCase{"comment, header, key", "; remark\n[limits]\nmaxProbes=4\n", entries({{"limits/maxProbes", "4"}})},
        ParseCase{"key before any header", "uiName=Arko\n[limits]\n", entries({{"uiName", "Arko"}})},
        ParseCase{"general section resets", "[limits]\na=1\n[General]\nb=2\n",
                  entries({{"limits/a", "1"}, {"b", "2"}})},
        ParseCase{"section name is case-sensitive", "[general]\nb=2\n", entries({{"general/b", "2"}})},
        ParseCase{"text after the closer is ignored", "[limits] ; old\na=1\n", entries({{"limits/a", "1"}})},
        ParseCase{"value keeps further separators", "url=a=b==c\n", entries({{"url", "a=b==c"}})},
        ParseCase{"blanks belong to key and value", " key = value \n", entries({{" key ", " value "}})},
        ParseCase{"only a first-column semicolon comments", " ;x=1\n", entries({{" ;x", "1"}})},
        ParseCase{"a repeated key keeps the later value", "[s]\nk=1\nk=2\n", entries({{"s/k", "2"}})},
        ParseCase{"empty lines and CRLF line ends", "\r\na=1\r\n\r\nb=\r\n", entries({{"a", "1"}, {"b", ""}})},
        ParseCase{"UTF-8 with byte-order mark",
                  "\xEF\xBB\xBF"
                  "unit=\xC2\xB5s\n",
                  entries({{"unit", "\xC2\xB5s"}})},
        ParseCase{"empty file", "", QVariantHash()}));

// A malformed line makes the whole load throw; it is not skipped. The message must carry both the
// path and the line, so that a user can find the fault.
TEST_P(MalformedProfile, failsWithTheFileAndTheLine)
{
    const QString file = writeFile(QStringLiteral("bad.ini"), GetParam().text);
    const Thrown thrown = thrownBy([&] { loadProfileFile(file); });
    EXPECT_EQ(thrown.code, 5) << GetParam().what;
    EXPECT_TRUE(thrown.message.contains(file)) << thrown.message.toStdString();
    EXPECT_TRUE(thrown.message.contains(QLatin1String(GetParam().offendingLine))) << thrown.message.toStdString();
}

// In both cases the bad line follows a valid one, so good entries before it do not save the file.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedProfile,
                         testing::Values(BadCase{"header without closer", "a=1\n[limits\nb=2\n", "[limits"},
                                         BadCase{"key line without separator", "[s]\nkeyonly\n", "keyonly"}));

TEST_F(ProductProfileTest, unreadableFileFailsNamingIt)
{
    const QString missing = path(QStringLiteral("missing.ini"));
    const Thrown thrown = thrownBy([&] { loadProfileFile(missing); });
    EXPECT_EQ(thrown.code, 5);
    EXPECT_TRUE(thrown.message.contains(missing)) << thrown.message.toStdString();
}

TEST_F(ProductProfileTest, profileIsReadOnceAndThenServedFromTheCache)
{
    writeProfile(QStringLiteral("tellio"), "uiName=Tellio\n");
    EXPECT_EQ(productProfile(QStringLiteral("tellio")).value(QStringLiteral("uiName")), QStringLiteral("Tellio"));
    // The file on disk now differs from what was read, so getting the old name again shows that
    // the second request did not read it.
    writeProfile(QStringLiteral("tellio"), "uiName=Changed\n");
    EXPECT_EQ(productProfile(QStringLiteral("tellio")).value(QStringLiteral("uiName")), QStringLiteral("Tellio"));
}

TEST_F(ProductProfileTest, failedProfileIsNotCachedSoTheNextRequestReadsAgain)
{
    const QString file = writeProfile(QStringLiteral("arko3"), "[limits\n");
    const Thrown thrown = thrownBy([] { productProfile(QStringLiteral("arko3")); });
    EXPECT_EQ(thrown.code, 5);
    EXPECT_TRUE(thrown.message.contains(file)) << thrown.message.toStdString();

    // Same id and same folder as the failed request. If the failure had been remembered, the
    // corrected file would not be seen.
    writeProfile(QStringLiteral("arko3"), "[limits]\nmaxScans=8\n");
    EXPECT_EQ(productProfile(QStringLiteral("arko3")).value(QStringLiteral("limits/maxScans")), QStringLiteral("8"));
}

TEST_F(ProductProfileTest, profileOfAnIdWithoutFileFailsNamingThePath)
{
    const Thrown thrown = thrownBy([] { productProfile(QStringLiteral("nosuch")); });
    EXPECT_EQ(thrown.code, 5);
    EXPECT_TRUE(thrown.message.contains(productProfilePath(QStringLiteral("nosuch")))) << thrown.message.toStdString();
}

TEST_F(ProductProfileTest, idsThatReachOutsideTheFolderNameNoProfile)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    // QFile creates no folders, hence the mkdir first. The file really exists, so "sub/inner" can
    // only be refused because of the id itself, not because nothing is found.
    writeProfile(QStringLiteral("sub/inner"), "a=1\n");
    for (const QString &id : {QStringLiteral("sub/inner"), QStringLiteral("sub\\inner"), QString()}) {
        EXPECT_FALSE(productProfileExists(id)) << id.toStdString();
        EXPECT_EQ(thrownBy([&] { productProfile(id); }).code, 5) << id.toStdString();
    }
}

TEST_F(ProductProfileTest, existenceAsksForAFileWithoutReadingIt)
{
    // This text would throw if it were parsed, so the plain true expected below shows that
    // existence does not depend on the content.
    writeProfile(QStringLiteral("broken"), "no separator\n");
    // A directory with a fitting name must not count as a profile.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));
    EXPECT_TRUE(productProfileExists(QStringLiteral("broken")));
    EXPECT_FALSE(productProfileExists(QStringLiteral("folder")));
    EXPECT_FALSE(productProfileExists(QStringLiteral("absent")));
}

TEST_F(ProductProfileTest, knownIdsAreTheProfileFilesOfTheFolderOnly)
{
    EXPECT_EQ(knownProductIds(), QStringList());

    writeProfile(QStringLiteral("arkoplus"), "a=1\n");
    writeProfile(QStringLiteral("tellio"), "a=1\n");
    // Only the last suffix is removed, so "tellio.v2.ini" gives the id "tellio.v2" and not
    // "tellio".
    writeProfile(QStringLiteral("tellio.v2"), "a=1\n");
    writeFile(QStringLiteral("notes.txt"), "a=1\n");
    // The suffix is matched case-sensitively, so this file is not a profile.
    writeFile(QStringLiteral("UPPER.INI"), "a=1\n");
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("folder.ini")));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
    writeProfile(QStringLiteral("sub/nested"), "a=1\n");

    QStringList ids = knownProductIds();
    // Sorted because the test does not rely on the order in which the folder is listed.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("arkoplus"), QStringLiteral("tellio"), QStringLiteral("tellio.v2")}));
    // Every id found names its own file.
    for (const QString &id : ids)
        EXPECT_EQ(productProfile(id).value(QStringLiteral("a")), QStringLiteral("1")) << id.toStdString();
}

TEST_P(CurrentProductFlag, isFalseOnlyWhenAbsentEmptyZeroOrFalse)
{
    // The entry under [s] is stored as "s/advanced". It would read as true if sections were
    // ignored, which the case with the empty line would reveal.
    writeProfile(currentProductId(), "[s]\nadvanced=wrong section\n" + GetParam().line);
    EXPECT_EQ(currentProductFlag(), GetParam().expected) << GetParam().line.toStdString();
}

// Anything but an absent, empty, "0" or "false" value counts as true, with "false" matched in any
// letter case. So "no" is true, and " 0" is too, because its blank is kept and it no longer equals
// "0".
INSTANTIATE_TEST_SUITE_P(
    Values, CurrentProductFlag,
    testing::Values(FlagCase{"", false}, FlagCase{"[General]\nadvanced=", false},
                    FlagCase{"[General]\nadvanced=0", false}, FlagCase{"[General]\nadvanced=false", false},
                    FlagCase{"[General]\nadvanced=FaLsE", false}, FlagCase{"[General]\nadvanced=1", true},
                    FlagCase{"[General]\nadvanced=true", true}, FlagCase{"[General]\nadvanced=no", true},
                    FlagCase{"[General]\nadvanced= 0", true}));

TEST_F(ProductProfileTest, currentProductTextIsTheValueOrEmpty)
{
    writeProfile(currentProductId(), "productLabel=Quillon+ desktop\n");
    EXPECT_EQ(currentProductText(), QStringLiteral("Quillon+ desktop"));

    // Setting the same path again is enough to clear the cache; without this call the old label
    // would be returned although the file has changed.
    setProductProfileFolder(m_dir.path()); // forget the cached profile
    writeProfile(currentProductId(), "uiName=x\n");
    EXPECT_EQ(currentProductText(), QString());
}

// The temporary folder is empty here, so both functions must pass on the load failure instead of
// falling back to false or an empty text.
TEST_F(ProductProfileTest, currentProductSettingsFailWithoutTheCurrentProfile)
{
    EXPECT_EQ(thrownBy([] { currentProductFlag(); }).code, 5);
    EXPECT_EQ(thrownBy([] { currentProductText(); }).code, 5);
}

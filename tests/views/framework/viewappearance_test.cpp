/*
 * Checks the starting values of the appearance record, the exact bytes of the built-in settings
 * resource, and what loading makes of various settings texts. Expected records are built from the
 * loading defaults with the differing fields changed, then both sides are turned into lists of
 * strings and compared whole. The loading test runs a table: a text is written to a temporary file
 * and loaded from its path, while a null text stands for the resource itself.
 */
#include "views/framework/viewappearance.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sixteen fields in their order, for one comparison that names the
// field that differs.
QStringList fieldsOf(const ViewAppearance &a)
{
    // All values are widened to qint64, since a braced list needs one type and the fields mix
    // bool, numbers and unsigned colours. A mismatch is reported by its place in the list: index
    // 8, for instance, is envelopeLineColor. A field left out here is not compared by any test.
    QStringList fields;
    for (qint64 value :
         {qint64(a.targetPixelSize), qint64(a.targetStyle), qint64(a.cursorLineWidth), qint64(a.autoShowPosition),
          qint64(a.aScanLineWidth), qint64(a.aScanLineColor), qint64(a.aScanLineHighContrastColor),
          qint64(a.envelopeLineWidth), qint64(a.envelopeLineColor), qint64(a.amplitudeAxisBackgroundColor),
          qint64(a.xAxisBackgroundColor), qint64(a.yAxisBackgroundColor), qint64(a.zAxisBackgroundColor),
          qint64(a.metalPathAxisBackgroundColor), qint64(a.focalLawAxisBackgroundColor), qint64(a.gridColor)})
        fields.append(QString::number(value));
    return fields;
}

// What loading gives for a file without any of the keys.
ViewAppearance builtInDefaults()
{
    ViewAppearance a;
    a.targetPixelSize = 5;
    a.targetStyle = 1;
    a.cursorLineWidth = 1;
    a.autoShowPosition = true;
    a.aScanLineWidth = 1;
    a.aScanLineColor = 65280;
    a.aScanLineHighContrastColor = 0;
    a.envelopeLineWidth = 2;
    // Differs from the resource, which has 16711680 here; the other fifteen values agree with it.
    // In the resource case this field shows that the value was read and not filled in.
    a.envelopeLineColor = 65280;
    a.amplitudeAxisBackgroundColor = 5397971;
    a.xAxisBackgroundColor = 12866259;
    a.yAxisBackgroundColor = 14510874;
    a.zAxisBackgroundColor = 1714909;
    a.metalPathAxisBackgroundColor = 5223712;
    a.focalLawAxisBackgroundColor = 14865457;
    a.gridColor = 9668744;
    return a;
}

const char kResourceText[] = "[general]\n"
                             "amplitudeAxisBackgroundColor=5397971\n"
                             "xAxisBackgroundColor=12866259\n"
                             "yAxisBackgroundColor=14510874\n"
                             "zAxisBackgroundColor=1714909\n"
                             "metalPathAxisBackgroundColor=5223712\n"
                             "focalLawAxisBackgroundColor=14865457\n"
                             "gridColor=9668744\n"
                             "\n"
                             "[cursor]\n"
                             "targetPixelSize=5\n"
                             "targetStyle=1\n"
                             "lineWidth=1\n"
                             "autoShowPosition=true\n"
                             "\n"
                             "[envelope]\n"
                             "lineWidth=2\n"
                             "lineColor=16711680\n"
                             "\n"
                             "[aScan]\n"
                             "lineWidth=1\n"
                             "lineColor=65280\n"
                             "lineHighContrastColor=0\n";

TEST(ViewAppearanceTest, theRecordStartsMagentaWithNoTargetSize)
{
    const ViewAppearance initial;
    // The style, the three line widths and autoShowPosition start as loading would set them, so
    // just the target size and the ten colours are replaced.
    ViewAppearance expected = builtInDefaults();
    expected.targetPixelSize = 0;
    for (quint32 ViewAppearance::*color :
         {&ViewAppearance::aScanLineColor, &ViewAppearance::aScanLineHighContrastColor,
          &ViewAppearance::envelopeLineColor, &ViewAppearance::amplitudeAxisBackgroundColor,
          &ViewAppearance::xAxisBackgroundColor, &ViewAppearance::yAxisBackgroundColor,
          &ViewAppearance::zAxisBackgroundColor, &ViewAppearance::metalPathAxisBackgroundColor,
          &ViewAppearance::focalLawAxisBackgroundColor, &ViewAppearance::gridColor})
        expected.*color = 0xFF00FF;
    EXPECT_EQ(fieldsOf(initial), fieldsOf(expected));
    // Addresses are compared, so two equal copies would fail.
    EXPECT_EQ(&viewAppearance(), &viewAppearance()) << "one record for the process";
}

TEST(ViewAppearanceTest, theResourceHoldsExactlyTheSettingsLines)
{
    QFile resource(QString::fromLatin1(viewAppearanceResource));
    // Opened without QIODevice::Text, so line ends are compared as bytes: the 23 lines ending in
    // \r\n would make 431 bytes, not 408.
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray text = resource.readAll();
    EXPECT_EQ(text, QByteArray(kResourceText));
    EXPECT_EQ(text.size(), 408);
}

TEST(ViewAppearanceTest, loadingTakesEachKeyOrItsBuiltInDefault)
{
    struct Case
    {
        const char *name;
        // Null: the resource.
        const char *text;
        // Edits a record that already holds the defaults, so a case states just what its text
        // changes.
        void (*expect)(ViewAppearance &);
    };
    // Also serves texts that load the same value as the default, such as autoShowPosition=1.
    const auto unchanged = [](ViewAppearance &) {};
    const Case cases[] = {
        {"the resource", nullptr, [](ViewAppearance &a) { a.envelopeLineColor = 16711680; }},
        {"an empty text", "", unchanged},
        {"general keys before any section", "gridColor=255\nxAxisBackgroundColor=1\n[cursor]\nlineWidth=3\n",
         [](ViewAppearance &a) {
             a.gridColor = 255;
             a.xAxisBackgroundColor = 1;
             a.cursorLineWidth = 3;
         }},
        {"the general section in capitals", "[GENERAL]\ngridColor=255\n", [](ViewAppearance &a) { a.gridColor = 255; }},
        {"keys in the wrong section",
         "[other]\ngridColor=255\ntargetPixelSize=9\n[aScan]\ntargetPixelSize=9\n[cursor]\nlineColor=7\n", unchanged},
        {"a text where a number belongs", "gridColor=grey\n[cursor]\ntargetPixelSize=big\n[envelope]\nlineWidth=-1\n",
         [](ViewAppearance &a) {
             // A key that is present but holds no usable number gives 0, not its default; for the
             // line width, -1 counts as such.
             a.gridColor = 0;
             a.targetPixelSize = 0;
             a.envelopeLineWidth = 0;
         }},
        {"false", "[cursor]\nautoShowPosition=false\n", [](ViewAppearance &a) { a.autoShowPosition = false; }},
        {"FALSE", "[cursor]\nautoShowPosition=FALSE\n", [](ViewAppearance &a) { a.autoShowPosition = false; }},
        {"0", "[cursor]\nautoShowPosition=0\n", [](ViewAppearance &a) { a.autoShowPosition = false; }},
        {"empty", "[cursor]\nautoShowPosition=\n", [](ViewAppearance &a) { a.autoShowPosition = false; }},
        {"no", "[cursor]\nautoShowPosition=no\n", unchanged},
        {"1", "[cursor]\nautoShowPosition=1\n", unchanged},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int written = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString path = QString::fromLatin1(viewAppearanceResource);
        // The pointer is tested, not the length: the empty text still gets a file.
        if (c.text) {
            path = folder.filePath(QStringLiteral("appearance%1.ini").arg(++written));
            // Flushed and closed by its destructor at the end of this block, before load() is
            // given the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        ViewAppearance loaded;
        // Every field is overwritten, the unloaded values included.
        loaded.targetStyle = 77;
        loaded.load(path);
        ViewAppearance expected = builtInDefaults();
        c.expect(expected);
        EXPECT_EQ(fieldsOf(loaded), fieldsOf(expected));
    }
    // A fresh record has target size 0 and magenta colours, so equality shows that load() filled
    // in the defaults although there was nothing to read.
    ViewAppearance missing;
    missing.load(folder.filePath(QStringLiteral("absent.ini")));
    EXPECT_EQ(fieldsOf(missing), fieldsOf(builtInDefaults())) << "a missing file";
}

} // namespace

// The settings and layers of one single-view layout carried onto another's
// views: the target keeps the layout of its data directions (with the
// rulers renamed to stay at their data edges), its depth path and its
// reference A-scan; the placement options go unless kept; layers land on
// the target's of their kind, list by list, or are added with fresh ids
// unless only their own view can make them; views correspond by type and
// by the kind of their scan. Contexts are read from layout text.
#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnametable.h"

#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/layerkind.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "../../config/views/viewcollectionfixture.h"

#include <QDomElement>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace keys = dataviewoptionkeys;

// Small builders compose layout text from options, layers and views, layoutOf reads it into a
// context, and applySettingsFrom is called on the target with the source. Its first flag asks for
// the layers too, its second for keeping the placement options. settingOf and layersText turn the
// result back into short texts that the tables of expected values can hold. Layer ids come from a
// counter that all contexts share, so a test reads it after its contexts are loaded and counts on
// from there. The last test calls mergeItemSettings with the options of real views instead of
// text.
QString key(const char *text)
{
    return QString::fromLatin1(text);
}

// The tables count orientations as 0 to 3, while the layout text holds names, so each number goes
// through this before it is written or compared.
QString orientationName(int value)
{
    return hmi::param::enumValueName<FourWayChoiceD>(value);
}

QString depthPathName(int value)
{
    return hmi::param::enumValueName<TwoWayChoiceH>(value);
}

// An "options" element of the settings, each a key and its value text; an
// empty version writes none.
QString optionsXml(const QList<QPair<QString, QString>> &settings, const QString &version = QStringLiteral("3"))
{
    // An empty version leaves the attribute out altogether, which is a case of its own in the
    // transfer. Keys become tag names and values go in unescaped, so callers must pass text that
    // is valid inside an attribute.
    QString text =
        version.isEmpty() ? QStringLiteral("<options>") : QStringLiteral("<options ver=\"%1\">").arg(version);
    for (const auto &setting : settings)
        text += QStringLiteral("<%1 value=\"%2\"/>").arg(setting.first, setting.second);
    return text + QStringLiteral("</options>");
}

QString layerXml(const char *element, int kind, int id, const QString &state = QString())
{
    // The element name fills both places of %1. The state is put in last, so a percent sign in it
    // would not be taken for a place to fill. An empty state gives a layer without a saved state.
    return QStringLiteral("<%1 type=\"%2\" id=\"%3\">%4</%1>")
        .arg(QLatin1String(element), LayoutNameTable::layerKindNames().nameOf(kind))
        .arg(id)
        .arg(state);
}

QString viewXml(int viewType, int scanId, const QString &inner = QString())
{
    // The inner text holds the options element followed by the layers, in the order in which the
    // item is to have them.
    return QStringLiteral("<Item type=\"HViewFrame\" subtype=\"%1\" scanId=\"%2\" columnExtent=\"1\">%3</Item>")
        .arg(LayoutNameTable::viewTypeNames().nameOf(viewType))
        .arg(scanId)
        .arg(inner);
}

// One sheet of the items side by side.
LayoutContext layoutOf(const QStringList &items)
{
    // The text has no file table, yet the context read from it has one file record, whose scan
    // kinds follow from the views. The matching of views relies on that record.
    const QString text = QStringLiteral("<QuillonLayout version=\"1\"><SheetGroup><Sheet name=\"s\">"
                                        "<Row rowExtent=\"100\">%1</Row></Sheet></SheetGroup></QuillonLayout>")
                             .arg(items.join(QString()));
    LayoutContext context;
    context.loadFromXmlText(text.toUtf8());
    return context;
}

const LayoutDocItem &itemOf(const LayoutContext &context, std::size_t index)
{
    // The reference points into the context, so the context must be a named one that outlives it;
    // a temporary from layoutOf would be gone after the statement.
    return context.sheets.front().front().items.at(index);
}

// The value text of the setting in the item's options; "-" when absent.
QString settingOf(const LayoutDocItem &item, const char *name)
{
    // Absent and empty are told apart: a missing setting gives "-", one with an empty value gives
    // an empty text.
    const QDomElement element = item.content.documentElement().firstChildElement(key(name));
    return element.isNull() ? QStringLiteral("-") : element.attribute(QStringLiteral("value"));
}

// Kind, id and the tag of the saved state of each layer.
QString layersText(const std::vector<LayoutDocLayer> &layers)
{
    // A gate cursor of id 21 with the state <gate/> reads "5/21/gate", and the same cursor without
    // a state "5/21/-". Layers are listed in their stored order, so the order is compared too.
    QStringList parts;
    for (const LayoutDocLayer &layer : layers) {
        const QDomElement state = layer.content.documentElement();
        parts << QStringLiteral("%1/%2/%3")
                     .arg(layer.kind)
                     .arg(layer.id)
                     .arg(state.isNull() ? QStringLiteral("-") : state.tagName());
    }
    return parts.join(QLatin1Char(' '));
}

TEST(LayoutContextTransferTest, theTargetKeepsTheDirectionsOfItsDataAndItsRulersFollowThem)
{
    // Both markers lie outside the orientations 0 to 3. The first leaves the setting out, the
    // second writes a name that the enum does not have.
    const int absent = -1;
    const int unknown = -2;
    struct Row
    {
        const char *what;
        int source;
        int target;
        int result;
        // What the top, bottom, left and right rulers hold afterwards: the
        // source's rulers hold 1 to 4 in that order.
        const char *rulers;
    };
    // The result takes the lowest bit from the source and the next bit, the exchange of
    // directions, from the target: source 1 and target 2 give 1 + 2 = 3, source 3 and target 0
    // give 1. The rulers move only when the exchange bits differ. Going into it, the source's top
    // ruler becomes the left one and its right ruler the top one, hence "4 3 1 2"; going out of
    // it, "3 4 2 1" is the reverse of that move.
    const Row rows[] = {
        {"into exchanged directions", 1, 2, 3, "4 3 1 2"},
        {"out of exchanged directions", 3, 0, 1, "3 4 2 1"},
        {"both exchanged", 2, 3, 2, "1 2 3 4"},
        {"into them from 0", 0, 2, 2, "4 3 1 2"},
        // Read as the view reads them, as 0.
        {"a target without an orientation", 3, absent, 1, "3 4 2 1"},
        {"a source of an unknown name", unknown, 2, 2, "4 3 1 2"},
        {"neither has one", absent, absent, 0, "1 2 3 4"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        QList<QPair<QString, QString>> source = {{key(keys::rulerFlagA), QStringLiteral("1")},
                                                 {key(keys::rulerFlagB), QStringLiteral("2")},
                                                 {key(keys::rulerFlagC), QStringLiteral("3")},
                                                 {key(keys::rulerFlagD), QStringLiteral("4")}};
        if (row.source != absent)
            source.prepend({key(keys::orientation),
                            row.source == unknown ? QStringLiteral("Sideways") : orientationName(row.source)});
        // The target's own ruler value appears in no expected row, so it would show up if the
        // transfer left it in place.
        QList<QPair<QString, QString>> target = {{key(keys::rulerFlagA), QStringLiteral("target")}};
        if (row.target != absent)
            target.prepend({key(keys::orientation), orientationName(row.target)});
        const LayoutContext from = layoutOf({viewXml(AScanViewType, 0, optionsXml(source))});
        LayoutContext onto = layoutOf({viewXml(AScanViewType, 0, optionsXml(target))});

        onto.applySettingsFrom(from, false, false);

        const LayoutDocItem &item = itemOf(onto, 0);
        // The orientation is expected in the options even if neither side had one; the last row
        // wants the name of 0, not "-".
        EXPECT_EQ(settingOf(item, keys::orientation), orientationName(row.result));
        const QStringList rulers = {settingOf(item, keys::rulerFlagA), settingOf(item, keys::rulerFlagB),
                                    settingOf(item, keys::rulerFlagC), settingOf(item, keys::rulerFlagD)};
        EXPECT_EQ(rulers.join(QLatin1Char(' ')), QLatin1String(row.rulers));
    }
}

TEST(LayoutContextTransferTest, theTargetKeepsItsDepthPathAndReferenceAndThePlacementGoesUnlessKept)
{
    struct Row
    {
        const char *what;
        bool keepPlacement;
        // The target's reference A-scan; null when it has none.
        const char *targetReference;
        bool targetDepthPath;
        const char *sourceVersion;
        const char *reference;
        const char *zoom;
        const char *depthPath;
        const char *version;
    };
    const QString source1 = depthPathName(1);
    const QString target0 = depthPathName(0);
    // The first row expects no zoom at all: the source's 4 is dropped and the target's own 1 does
    // not come back. In the second row the target's reference is present but empty, and that
    // removes the source's reference. The third target lacks both settings, so the source's stay.
    // The last row ends without a version although the target had "3", since the version comes
    // with the source's settings.
    const Row rows[] = {
        {"placement dropped, the target's reference", false, "target scan", true, "3", "target scan", "-", "0", "3"},
        {"placement kept, an empty reference goes", true, "", true, "3", "-", "4", "0", "3"},
        {"a target without them takes the source's", false, nullptr, false, "3", "source scan", "-", "1", "3"},
        {"a source of no version gives none", true, "target scan", true, "", "target scan", "4", "0", "-"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // optionsXml writes flat settings only, so the grids setting with its nested part is put
        // in before the closing tag. It shows that a setting is carried over with its children.
        const QString source = optionsXml({{key(keys::depthPath), source1},
                                           {key(keys::referenceAScan), QStringLiteral("source scan")},
                                           {key(keys::zoom), QStringLiteral("4")},
                                           {key(keys::visibleFrameCount), QStringLiteral("7")},
                                           {key(keys::frameStart), QStringLiteral("12")},
                                           {key(keys::auxPair), QStringLiteral("1 2")},
                                           {key(keys::palette), QStringLiteral("Rainbow")}},
                                          QLatin1String(row.sourceVersion))
                                   .replace(QStringLiteral("</options>"),
                                            QStringLiteral("<grids value=\"5\"><part on=\"1\"/></grids></options>"));
        QList<QPair<QString, QString>> target = {{key(keys::zoom), QStringLiteral("1")},
                                                 {key(keys::palette), QStringLiteral("Grey")}};
        // A null pointer leaves the setting out, while an empty text writes it with an empty
        // value; the two lead to different results.
        if (row.targetReference)
            target << qMakePair(key(keys::referenceAScan), QString::fromLatin1(row.targetReference));
        if (row.targetDepthPath)
            target << qMakePair(key(keys::depthPath), target0);
        const LayoutContext from = layoutOf({viewXml(AScanViewType, 0, source)});
        LayoutContext onto = layoutOf({viewXml(AScanViewType, 0, optionsXml(target))});

        onto.applySettingsFrom(from, false, row.keepPlacement);

        const LayoutDocItem &item = itemOf(onto, 0);
        EXPECT_EQ(item.content.doctype().name(), QStringLiteral("options"));
        EXPECT_EQ(settingOf(item, keys::referenceAScan), QLatin1String(row.reference));
        // The row's "1" stands for the source's depth path, and anything else for the target's.
        EXPECT_EQ(settingOf(item, keys::depthPath),
                  QString::fromLatin1(row.depthPath) == QLatin1String("1") ? source1 : target0);
        // Only the source has these three settings, so they are present exactly when the placement
        // is kept.
        for (const char *placement : {keys::visibleFrameCount, keys::frameStart, keys::auxPair}) {
            EXPECT_EQ(settingOf(item, placement) != QLatin1String("-"), row.keepPlacement) << placement;
        }
        EXPECT_EQ(settingOf(item, keys::zoom), QLatin1String(row.zoom));
        EXPECT_EQ(settingOf(item, keys::palette), QStringLiteral("Rainbow"));
        const QDomElement grids = item.content.documentElement().firstChildElement(key(keys::grids));
        EXPECT_EQ(grids.firstChildElement(QStringLiteral("part")).attribute(QStringLiteral("on")), QStringLiteral("1"));
        // A missing attribute is turned into "-" to tell it from an empty version.
        const QDomElement options = item.content.documentElement();
        EXPECT_EQ(options.hasAttribute(QStringLiteral("ver")) ? options.attribute(QStringLiteral("ver"))
                                                              : QStringLiteral("-"),
                  QLatin1String(row.version));
    }
}

// The target's order stays and each of its layers is used once. Its gate, Cartesian and freehand
// cursors take the first of their kind from the source. The second Cartesian and the second gate
// cursor find no partner left and are added at the end. The data source, angular, box and
// interface gate cursors have no partner and are left out. Among the annotations the first box is
// matched, the second is left out, and the freehand one is added although the target has a
// freehand cursor, because the lists are matched separately.
TEST(LayoutContextTransferTest, layersLandOnTheTargetsOfTheirKindListByListOrAreAddedUnlessOnlyTheirViewMakesThem)
{
    const auto cursor = [](int kind, int id, const char *state = "") {
        return layerXml("Cursor", kind, id, QString::fromLatin1(state));
    };
    const auto annotation = [](int kind, int id, const char *state = "") {
        return layerXml("Annotation", kind, id, QString::fromLatin1(state));
    };
    const QString source = cursor(CartesianLayerKind, 1, "<first/>") + cursor(GateLayerKind, 2, "<gate/>")
        + cursor(FreehandLayerKind, 3) + cursor(DataSourceLayerKind, 4) + cursor(AngularLayerKind, 5)
        + cursor(RectangleBoxLayerKind, 6) + cursor(InterfaceGateLayerKind, 7)
        + cursor(CartesianLayerKind, 8, "<second/>") + cursor(GateLayerKind, 9)
        + annotation(RectangleBoxLayerKind, 10, "<box/>") + annotation(RectangleBoxLayerKind, 11)
        + annotation(FreehandLayerKind, 12, "<line/>");
    const QString target = cursor(GateLayerKind, 1, "<old/>") + cursor(CartesianLayerKind, 2)
        + cursor(FreehandLayerKind, 3, "<old/>") + annotation(RectangleBoxLayerKind, 4, "<old/>");
    const LayoutContext from = layoutOf({viewXml(AScanViewType, 0, optionsXml({}) + source)});
    LayoutContext onto = layoutOf({viewXml(AScanViewType, 0, optionsXml({}) + target)});
    // Reading gives the layers ids of their own.
    std::vector<int> ids;
    for (const LayoutDocLayer &layer : itemOf(onto, 0).cursors)
        ids.push_back(layer.id);
    ids.push_back(itemOf(onto, 0).secondLayers.at(0).id);
    // Read after both contexts are loaded, because loading draws ids as well. The three added
    // layers then get last + 1 to last + 3, the cursors before the annotation.
    const int last = LayerProperties::layerIdCounter();

    onto.applySettingsFrom(from, true, false);

    const LayoutDocItem &item = itemOf(onto, 0);
    // The freehand cursor matched without a state keeps the one it had.
    EXPECT_EQ(layersText(item.cursors),
              QStringLiteral("5/%1/gate 1/%2/first 4/%3/old 1/%4/second 5/%5/-")
                  .arg(ids.at(0))
                  .arg(ids.at(1))
                  .arg(ids.at(2))
                  .arg(last + 1)
                  .arg(last + 2));
    EXPECT_EQ(layersText(item.secondLayers), QStringLiteral("6/%1/box 4/%2/line").arg(ids.at(3)).arg(last + 3));
    EXPECT_EQ(item.cursors.at(0).content.doctype().name(), QStringLiteral("Cursor"));
    EXPECT_EQ(item.secondLayers.at(0).content.doctype().name(), QStringLiteral("Annotation"));
    // Three steps for three added layers: a matched or left-out layer uses up no id.
    EXPECT_EQ(LayerProperties::layerIdCounter(), last + 3);

    // A second target is read only now, as its layers move the counter checked above. Its text is
    // taken before the call, since its ids differ from those of the first target.
    LayoutContext settingsOnly = layoutOf({viewXml(AScanViewType, 0, optionsXml({}) + target)});
    const QString untouched = layersText(itemOf(settingsOnly, 0).cursors);
    settingsOnly.applySettingsFrom(from, false, false);
    EXPECT_EQ(layersText(itemOf(settingsOnly, 0).cursors), untouched);
}

TEST(LayoutContextTransferTest, viewsCorrespondByTypeAndByTheKindOfTheirScan)
{
    const auto options = [](const char *palette) { return optionsXml({{key(keys::palette), QLatin1String(palette)}}); };
    // Scan 0 shows any kind, scan 1 a TOFD scan in the source; the other way
    // round in the target. The second A-scan of the source finds no view left.
    const LayoutContext from =
        layoutOf({viewXml(AScanViewType, 0, options("a")), viewXml(FixedScaleDepthViewType, 1, options("tofd")),
                  viewXml(AScanViewType, 0, options("again")), viewXml(TopViewType, 0, options("top"))});
    LayoutContext onto =
        layoutOf({viewXml(FixedScaleDepthViewType, 0, options("-")), viewXml(AScanViewType, 0, options("-")),
                  viewXml(AScanViewType, 1, options("-")), viewXml(EndViewType, 1, options("-"))});
    // The kinds come from the views alone: the fixed-scale depth view makes its scan a TOFD scan.
    // The brackets around the hash keep the macro from splitting it at its commas.
    ASSERT_EQ(from.files.front().scanKinds, (QHash<int, int>{{0, PlainScanKind}, {1, TofdScanKind}}));
    ASSERT_EQ(onto.files.front().scanKinds, (QHash<int, int>{{0, TofdScanKind}, {1, PlainScanKind}}));

    onto.applySettingsFrom(from, false, false);

    QStringList palettes;
    for (const LayoutDocItem &item : onto.sheets.front().front().items)
        palettes << settingOf(item, keys::palette);
    // The depth view of source scan 1 lands on target scan 0, as both are TOFD scans. The first
    // A-scan passes over the target's A-scan on the TOFD scan and takes the one on scan 1; "again"
    // must not overwrite it. The end view has no partner, since a top view is another type. An
    // untouched view still has its palette "-".
    EXPECT_EQ(palettes, QStringList({"tofd", "-", "a", "-"}));
}

TEST(LayoutContextTransferTest, nothingChangesOnItselfOrWithALayoutOfSeveralFilesOrSheets)
{
    const QString item = viewXml(AScanViewType, 0,
                                 optionsXml({{key(keys::palette), QStringLiteral("Rainbow")}})
                                     + layerXml("Cursor", CartesianLayerKind, 1));
    // The file index is inserted before the first closing bracket of the item's text, which ends
    // its start tag. With the file table this makes the layout one of several files, even though
    // it lists a single file.
    const QByteArray severalFiles =
        QStringLiteral("<QuillonLayout version=\"1\"><FileTable><File path=\"/data/a.utdata\" number=\"0\"/>"
                       "</FileTable><SheetGroup><Sheet name=\"s\">%1</Sheet></SheetGroup></QuillonLayout>")
            .arg(item.left(item.indexOf(QLatin1Char('>'))) + QStringLiteral(" fileIndex=\"0\"")
                 + item.mid(item.indexOf(QLatin1Char('>'))))
            .toUtf8();
    const QByteArray twoSheets =
        QStringLiteral("<QuillonLayout version=\"1\"><SheetGroup><Sheet name=\"s\">%1</Sheet><Sheet name=\"t\">%2"
                       "</Sheet></SheetGroup></QuillonLayout>")
            .arg(item, viewXml(AScanViewType, 0))
            .toUtf8();
    const LayoutContext files(severalFiles);
    ASSERT_EQ(files.kind, LayoutContext::MultiFile);
    const LayoutContext sheets(twoSheets);
    ASSERT_EQ(sheets.sheets.front().size(), 2u);
    // This layout has neither a palette nor a layer, so a transfer in either direction would
    // change the written text.
    const LayoutContext plain = layoutOf({viewXml(AScanViewType, 0, optionsXml({}))});
    ASSERT_TRUE(plain.isSingleView());
    struct Row
    {
        // The target is held by value because the call is made on it, the source by pointer
        // because it is only read.
        const char *what;
        LayoutContext target;
        const LayoutContext *source;
    };
    Row rows[] = {
        {"from a layout of several files", plain, &files},
        {"onto a layout of several files", files, &plain},
        {"from a layout of two sheets", plain, &sheets},
        {"onto a layout of two sheets", sheets, &plain},
    };
    for (Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The whole layout is compared as text, so a change to any part that is written would be
        // found, not only one in the settings.
        const QByteArray before = row.target.toXmlText();
        row.target.applySettingsFrom(*row.source, true, false);
        EXPECT_EQ(row.target.toXmlText(), before);
    }
    // Source and target are the same object here. The cursor in the item would show a transfer of
    // layers, and the counter would show ids drawn for layers even if the text came out the same.
    LayoutContext self = layoutOf({item});
    const QByteArray before = self.toXmlText();
    const int last = LayerProperties::layerIdCounter();
    self.applySettingsFrom(self, true, false);
    EXPECT_EQ(self.toXmlText(), before);
    EXPECT_EQ(LayerProperties::layerIdCounter(), last);
}

// Works on the options of real views, where a value must be accepted by its parameter, while the
// tests above accept any text. Items made here hold a content only, which is all that
// mergeItemSettings is given to work with.
class LayoutContextTransferOptionsTest : public ViewCollectionTest
{
protected:
    // The item of a view's options as a view frame saves it.
    static LayoutDocItem itemOfOptions(DataViewParams *view)
    {
        LayoutDocItem item;
        item.content = hmi::param::XmlSnapshot(view->options());
        return item;
    }

    // The assertion needs a function that returns nothing and leaves this helper only. The value
    // is set by its text, as it stands in a layout, and a text that the leaf refuses is reported
    // with the setting's name.
    static void set(DataViewParams *view, const char *name, const QString &text)
    {
        auto *leaf = qobject_cast<hmi::param::Leaf *>(view->options()->findChild(key(name)));
        ASSERT_NE(leaf, nullptr) << name;
        EXPECT_TRUE(leaf->setValueText(text)) << name;
    }

    static QString valueOf(DataViewParams *view, const char *name)
    {
        // The name must be that of a leaf among the view's options.
        return qobject_cast<hmi::param::Leaf *>(view->options()->findChild(key(name)))->valueText();
    }
};

// What the transfer writes reads back into the options of a real view.
TEST_F(LayoutContextTransferOptionsTest, theMergedSettingsReadIntoAView)
{
    hmi::param::ParamLocker locker;
    DataViewParams *source = appendDataView(QStringLiteral("source"), AScanViewType);
    set(source, keys::orientation, orientationName(1));
    set(source, keys::rulerFlagA, QStringLiteral("true"));
    set(source, keys::depthPath, depthPathName(1));
    set(source, keys::zoom, QStringLiteral("3"));
    set(source, keys::palette, QStringLiteral("Rainbow"));
    DataViewParams *target = appendDataView(QStringLiteral("target"), AScanViewType);
    set(target, keys::orientation, orientationName(2));
    // The snapshot is taken after the target's orientation is set, since later changes to the view
    // are not to be part of it.
    LayoutDocItem item = itemOfOptions(target);

    LayoutContext::mergeItemSettings(itemOfOptions(source), item, false);

    // A new view, so a setting that the merged content leaves out keeps its default and can be
    // told from one that was carried over.
    DataViewParams *read = appendDataView(QStringLiteral("read"), AScanViewType);
    read->options()->readXml(item.content.documentElement());
    // Source 1 gives the lowest bit and target 2 the exchange of directions, so the result is 3.
    EXPECT_EQ(valueOf(read, keys::orientation), orientationName(3));
    EXPECT_EQ(valueOf(read, keys::rulerFlagA), valueOf(target, keys::rulerFlagA));
    // Only the target has its directions exchanged, so the source's top ruler, set to true, has
    // become the left one. The top now holds the source's right ruler, which was not set, and so
    // equals the target's untouched top ruler.
    EXPECT_EQ(valueOf(read, keys::rulerFlagC), valueOf(source, keys::rulerFlagA));
    EXPECT_EQ(valueOf(read, keys::depthPath), valueOf(target, keys::depthPath));
    // The source's zoom of 3 was dropped with the placement, so the new view shows the same
    // default as the target, whose zoom was never set.
    EXPECT_EQ(valueOf(read, keys::zoom), valueOf(target, keys::zoom));
    EXPECT_EQ(valueOf(read, keys::palette), QStringLiteral("Rainbow"));
}

} // namespace

// The views that a 2D view's context menu offers to extract, by the view's
// type, its scan's kind, the encoder set-up and the cursor under the mouse.
#include "app/containers/extractionoffer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

ExtractionSource source(int viewCode, int scanKind, bool twoAxis, int hitType = -1, bool annotation = false)
{
    ExtractionSource made;
    made.viewCode = viewCode;
    made.scanKind = scanKind;
    made.twoAxisSetup = twoAxis;
    made.cursorHit = hitType >= 0;
    made.cursorType = hitType;
    made.annotation = annotation;
    return made;
}

// "text:type" for each entry.
QStringList itemsOf(const ExtractionOffer &offer)
{
    QStringList items;
    for (const ExtractionOffer::Item &item : offer.items)
        items << QStringLiteral("%1:%2").arg(QLatin1String(item.entry->text)).arg(item.cursorType);
    return items;
}

TEST(ExtractionOfferTest, theViewAndTheCursorUnderTheMouseDecideWhatCanBeExtracted)
{
    const QStringList none;
    const struct
    {
        const char *what;
        ExtractionSource from;
        ExtractionOffer::Kind kind;
        QStringList items;
    } cases[] = {
        {"a B-scan of a kind-2 scan, no cursor", source(2, 2, false), ExtractionOffer::NewCursor, {"A-Scan:10"}},
        {"a view of type 7, a kind-3 scan, a frame extractor",
         source(7, 3, false, 10),
         ExtractionOffer::CurrentCursor,
         {"A-Scan:10"}},
        {"a view of type 24, the fixed cursor",
         source(24, 2, false, 11),
         ExtractionOffer::CurrentCursor,
         {"A-Scan:11"}},
        {"a B-scan, a cartesian cursor", source(2, 2, false, 1), ExtractionOffer::None, none},
        {"a B-scan of a kind-1 scan", source(2, 1, false), ExtractionOffer::None, none},
        {"a sector view, no cursor",
         source(0, 0, false),
         ExtractionOffer::NewCursor,
         {"A-Scan:3", "B-Scan:3", "Top View:6", "End View:6"}},
        {"a sector view of a two-axis set-up, no cursor",
         source(0, 4, true),
         ExtractionOffer::NewCursor,
         {"A-Scan:3", "B-Scan:3", "Top View:6", "Merged Top View:6", "End View:6"}},
        {"a sector view, an angular cursor",
         source(0, 1, false, 3),
         ExtractionOffer::CurrentCursor,
         {"A-Scan:3", "B-Scan:3"}},
        {"a sector view, a box",
         source(0, 1, true, 6),
         ExtractionOffer::CurrentCursor,
         {"Top View:6", "Merged Top View:6", "End View:6"}},
        {"a sector view, an annotation box", source(0, 1, true, 6, true), ExtractionOffer::None, none},
        {"a sector view, a gate", source(0, 1, false, 5), ExtractionOffer::None, none},
        {"a view of type 32, no cursor", source(32, 6, false), ExtractionOffer::NewCursor, {"A-Scan:3"}},
        {"a view of type 32, an angular cursor", source(32, 6, false, 3), ExtractionOffer::None, none},
        {"an A-scan of a kind-1 scan, a gate", source(1, 1, false, 5), ExtractionOffer::CurrentCursor, {"C-Scan:5"}},
        {"an A-scan of a two-axis kind-5 scan, a gate",
         source(23, 5, true, 5),
         ExtractionOffer::CurrentCursor,
         {"C-Scan:5", "Merged C-Scan:5"}},
        {"an A-scan of a kind-2 scan, no cursor", source(1, 2, false), ExtractionOffer::NewCursor, {"C-Scan:5"}},
        {"an A-scan of a kind-0 scan", source(1, 0, false), ExtractionOffer::None, none},
        {"an A-scan of a kind-2 scan, a cartesian cursor", source(1, 2, false, 1), ExtractionOffer::None, none},
        {"a top view", source(9, 1, true), ExtractionOffer::None, none},
    };
    for (const auto &c : cases) {
        const ExtractionOffer offer = extractionOffer(c.from);
        EXPECT_EQ(offer.kind, c.kind) << c.what;
        EXPECT_EQ(itemsOf(offer), c.items) << c.what;
    }
}

} // namespace

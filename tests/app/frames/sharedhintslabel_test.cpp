// The label whose size hints are shared between labels of the same text and
// look: it gives what a plain label of that text and look gives, for every
// text, wrap, font and width, also after its text or font changed, so that
// no label is laid out by the hints of another.
#include "app/frames/sharedhintslabel.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

#include <string>

namespace {

struct Look
{
    QString text;
    bool wordWrap;
    bool bold;
    int margin;
};

void giveLook(QLabel &label, const Look &look)
{
    label.setText(look.text);
    label.setWordWrap(look.wordWrap);
    label.setAlignment(Qt::AlignCenter);
    label.setMargin(look.margin);
    QFont font = QLabel().font();
    font.setBold(look.bold);
    label.setFont(font);
}

void expectSameHints(const QLabel &shared, const QLabel &plain)
{
    EXPECT_EQ(shared.sizeHint(), plain.sizeHint());
    EXPECT_EQ(shared.minimumSizeHint(), plain.minimumSizeHint());
    for (int width : {40, 120, 600})
        EXPECT_EQ(shared.heightForWidth(width), plain.heightForWidth(width)) << "width " << width;
}

TEST(SharedHintsLabelTest, givesThePlainLabelsHintsForEveryTextAndLookAlsoAfterAChange)
{
    const QString hint = QStringLiteral("Drag-and-drop view here ...");
    const QString title = QStringLiteral("No view");
    const QString longTitle = QStringLiteral("A B-scan of the second weld seen from the far side of the plate");
    const Look looks[] = {
        {hint, true, true, 0},       {hint, false, true, 0},       {hint, true, false, 0},
        {hint, true, true, 4},       {title, false, false, 0},     {title, true, false, 0},
        {longTitle, true, false, 0}, {longTitle, false, false, 0}, {QString(), false, false, 0},
    };
    // Two shared labels of each look, the second asking after the first
    // filled the shared hints.
    for (const Look &look : looks) {
        SCOPED_TRACE(look.text.toStdString() + (look.wordWrap ? ", wrapped" : "") + (look.bold ? ", bold" : "")
                     + ", margin " + std::to_string(look.margin));
        QLabel plain;
        giveLook(plain, look);
        for (int copy = 0; copy < 2; ++copy) {
            SharedHintsLabel shared;
            giveLook(shared, look);
            expectSameHints(shared, plain);
        }
    }
    // One label changed from each look to the next.
    SharedHintsLabel changing;
    for (const Look &look : looks) {
        SCOPED_TRACE("changed to " + look.text.toStdString() + (look.wordWrap ? ", wrapped" : "")
                     + (look.bold ? ", bold" : "") + ", margin " + std::to_string(look.margin));
        QLabel plain;
        giveLook(plain, look);
        giveLook(changing, look);
        expectSameHints(changing, plain);
    }
}

// Fonts alike but for what only stretches or changes the letters: each
// shared label asks after one of the plain font filled the shared hints.
TEST(SharedHintsLabelTest, fontsThatDifferInSpacingOrCaseAloneGetTheirOwnHints)
{
    const QString text = QStringLiteral("No view in this pane");
    const struct
    {
        const char *what;
        void (*change)(QFont &);
    } rows[] = {
        {"letter spacing", [](QFont &font) { font.setLetterSpacing(QFont::PercentageSpacing, 150); }},
        {"word spacing", [](QFont &font) { font.setWordSpacing(12); }},
        {"capitals", [](QFont &font) { font.setCapitalization(QFont::AllUppercase); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QLabel plainBase(text);
        SharedHintsLabel sharedBase(text);
        expectSameHints(sharedBase, plainBase);
        QFont font = plainBase.font();
        row.change(font);
        QLabel plain(text);
        plain.setFont(font);
        ASSERT_NE(plain.sizeHint(), plainBase.sizeHint()) << "the change counts for the text's size";
        SharedHintsLabel shared(text);
        shared.setFont(font);
        expectSameHints(shared, plain);
    }
}

TEST(SharedHintsLabelTest, aNarrowerMaximumWidthGivesTheWrappedLabelItsOwnHint)
{
    const QString text = QStringLiteral("Drag-and-drop view here ... and a little more to wrap it");
    QLabel plainWide;
    SharedHintsLabel sharedWide;
    QLabel plainNarrow;
    SharedHintsLabel sharedNarrow;
    for (QLabel *label : {static_cast<QLabel *>(&plainWide), static_cast<QLabel *>(&sharedWide),
                          static_cast<QLabel *>(&plainNarrow), static_cast<QLabel *>(&sharedNarrow)}) {
        label->setText(text);
        label->setWordWrap(true);
    }
    plainNarrow.setMaximumWidth(60);
    sharedNarrow.setMaximumWidth(60);
    expectSameHints(sharedWide, plainWide);
    expectSameHints(sharedNarrow, plainNarrow);
    EXPECT_NE(plainWide.sizeHint(), plainNarrow.sizeHint()) << "the maximum width counts";
}

} // namespace

#include "handbuch/Seitenaufteilung.h"

#include <gtest/gtest.h>

namespace trv::handbuch {
namespace {

using Anfaenge = QList<qreal>;

// Lines of the given height, one below the other, from oben to unten.
QList<Bereich> Zeilen(qreal oben, qreal unten, qreal hoehe) {
    QList<Bereich> zeilen;
    for (qreal y = oben; y + hoehe <= unten; y += hoehe) {
        zeilen.append({y, y + hoehe});
    }
    return zeilen;
}

TEST(Seitenanfaenge, FullPagesWithoutLinesAndTheRestOnTheLast) {
    EXPECT_EQ(Seitenanfaenge({}, {}, {}, 100, 250), (Anfaenge{0, 100, 200, 250}));
}

TEST(Seitenanfaenge, AnEmptyDocumentHasOnePage) {
    EXPECT_EQ(Seitenanfaenge({}, {}, {}, 100, 0), (Anfaenge{0, 0}));
}

TEST(Seitenanfaenge, APageEndsAboveTheLineThatCrossesItsBottom) {
    // Lines 0-15, 15-30, ...: 90-105 crosses 100 and 180-195 crosses 190.
    const QList<Bereich> zeilen = Zeilen(0, 210, 15);
    EXPECT_EQ(Seitenanfaenge(zeilen, {}, {}, 100, 210), (Anfaenge{0, 90, 180, 210}));
}

TEST(Seitenanfaenge, ACutAtALineBoundaryStaysThere) {
    const QList<Bereich> zeilen = Zeilen(0, 200, 20);
    EXPECT_EQ(Seitenanfaenge(zeilen, {}, {}, 100, 200), (Anfaenge{0, 100, 200}));
}

TEST(Seitenanfaenge, AHeaderRowStaysWithTheFirstRowOfItsTable) {
    // A table from 60: header 60-80, first row 80-110; the cut goes above the header.
    const QList<Bereich> zeilen = Zeilen(0, 200, 10);
    EXPECT_EQ(Seitenanfaenge(zeilen, {{60, 80}, {80, 110}, {60, 110}}, {}, 100, 200),
              (Anfaenge{0, 60, 160, 200}));
}

TEST(Seitenanfaenge, AStretchTallerThanAPageIsCutBetweenItsLines) {
    // A table row of 240 from 10 cannot move whole and leave the page before it empty; its
    // lines of 14 decide: the one at 94-108 moves.
    const QList<Bereich> zeilen = Zeilen(10, 250, 14);
    EXPECT_EQ(Seitenanfaenge(zeilen, {{10, 250}}, {}, 100, 250).at(1), 94);
}

TEST(Seitenanfaenge, ALineTallerThanAPageIsCutAtThePageHeight) {
    EXPECT_EQ(Seitenanfaenge({{0, 300}}, {}, {}, 100, 300), (Anfaenge{0, 100, 200, 300}));
}

TEST(Seitenanfaenge, ABreakStartsANewPageButNotAnEmptyFirstOne) {
    const QList<Bereich> zeilen = Zeilen(0, 300, 10);
    EXPECT_EQ(Seitenanfaenge(zeilen, {}, {0, 50, 230}, 100, 300), (Anfaenge{0, 50, 150, 230, 300}));
}

} // namespace
} // namespace trv::handbuch

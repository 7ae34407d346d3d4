/*
 * Splits a text document laid out as one long page into page-high slices and finds the page and
 * offset of each anchor. GliederungLesen collects every text line, the stretches that should stay
 * on one page (paragraphs with a picture, table rows, a table's frame with its first two rows) and
 * the tops of blocks that force a page break. Seitenanfaenge walks down from 0, ending each page
 * at a forced break or at the highest cut above its bottom that crosses no stretch. The
 * constructor keeps those starts in anfaenge_, and StelleVon finds a y's page by binary search
 * over them, so anfaenge_ must stay ascending and end with the document's height.
 */
#include "Seitenaufteilung.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <iterator>
#include <optional>

namespace trv::handbuch {

namespace {

// A stretch that only touches a cut or a page start within this tolerance does not count as
// crossing it, so rounding in the layout cannot move a cut.
constexpr qreal Genauigkeit = 0.01; // px

// The highest cut at or above grenze that crosses none of the stretches, or nothing when only
// cuts at or above anfang would do.
std::optional<qreal> SchnittUeber(const QList<Bereich>& bereiche, qreal anfang, qreal grenze) {
    // Each stretch that crosses the cut pulls it up to that stretch's top, and the outer loop
    // repeats until a whole pass moves nothing, because a raised cut can cross a stretch it missed
    // before. Example: grenze 100 with [90, 110] and [80, 95]: the cut goes to 90, then to 80, and
    // the next pass keeps 80.
    qreal schnitt = grenze;
    for (bool verschoben = true; verschoben;) {
        verschoben = false;
        for (const Bereich& b : bereiche) {
            if (b.Oben < schnitt - Genauigkeit && b.Unten > schnitt + Genauigkeit) {
                schnitt = b.Oben;
                verschoben = true;
            }
        }
        // A cut at the page's start would leave an empty page and no progress, so the caller is
        // left to try a weaker rule.
        if (schnitt <= anfang + Genauigkeit) {
            return std::nullopt;
        }
    }
    return schnitt;
}

// All in document coordinates: every text line, the stretches kept together, and the tops of
// blocks that force a break.
struct Gliederung {
    QList<Bereich> Zeilen;
    QList<Bereich> Zusammen;
    QList<qreal> Umbrueche;
};

bool HatBild(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat()) {
            return true;
        }
    }
    return false;
}

// A table row from the top of its cells' first lines to the bottom of their last, with the
// padding and border around.
Bereich Zeilenbereich(const QTextTable& tabelle, int zeile) {
    const QAbstractTextDocumentLayout* layout = tabelle.document()->documentLayout();
    const qreal rand = tabelle.format().cellPadding() + tabelle.format().border();
    // Starts inverted so the first cell's values replace it; with zero columns this pair comes
    // back unchanged.
    Bereich b{1e12, -1e12};
    for (int spalte = 0; spalte < tabelle.columns(); ++spalte) {
        const QTextTableCell zelle = tabelle.cellAt(zeile, spalte);
        const QRectF erste = layout->blockBoundingRect(zelle.firstCursorPosition().block());
        const QRectF letzte = layout->blockBoundingRect(zelle.lastCursorPosition().block());
        // A cell may hold several blocks: its top comes from its first block and its bottom from
        // its last.
        b.Oben = std::min(b.Oben, erste.top() - rand);
        b.Unten = std::max(b.Unten, letzte.bottom() + rand);
    }
    return b;
}

// Recurses into every child frame, so tables nested in cells or other frames are collected too.
void TabellenSammeln(const QTextFrame& rahmen, QList<Bereich>& zusammen) {
    for (const QTextFrame* kind : rahmen.childFrames()) {
        if (const auto* tabelle = qobject_cast<const QTextTable*>(kind)) {
            for (int zeile = 0; zeile < tabelle->rows(); ++zeile) {
                zusammen.append(Zeilenbereich(*tabelle, zeile));
            }
            // The header row goes with the first row of the body, and the table's frame above
            // it with both.
            const QTextTableFormat format = tabelle->format();
            const qreal rahmen = format.topMargin() + format.border() + format.cellSpacing();
            // min(1, rows - 1) keeps a one-row table in range: there the stretch is row 0 with the
            // frame above it.
            zusammen.append({Zeilenbereich(*tabelle, 0).Oben - rahmen,
                             Zeilenbereich(*tabelle, std::min(1, tabelle->rows() - 1)).Unten});
        }
        TabellenSammeln(*kind, zusammen);
    }
}

Gliederung GliederungLesen(const QTextDocument& dok) {
    Gliederung g;
    const QAbstractTextDocumentLayout* layout = dok.documentLayout();
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        const QRectF r = layout->blockBoundingRect(b);
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            g.Umbrueche.append(r.top());
        }
        if (HatBild(b)) {
            g.Zusammen.append({r.top(), r.bottom()});
        }
        const QTextLayout* zeilen = b.layout();
        for (int i = 0; i < zeilen->lineCount(); ++i) {
            const QTextLine zeile = zeilen->lineAt(i);
            // QTextLine's y is relative to its block, so the block's top is added.
            g.Zeilen.append({r.top() + zeile.y(), r.top() + zeile.y() + zeile.height()});
        }
    }
    TabellenSammeln(*dok.rootFrame(), g.Zusammen);
    // Sorted so that find_if in Seitenanfaenge meets the earliest break below a page start first.
    std::sort(g.Umbrueche.begin(), g.Umbrueche.end());
    return g;
}

} // namespace

QList<qreal> Seitenanfaenge(const QList<Bereich>& zeilen, const QList<Bereich>& zusammen,
                            const QList<qreal>& umbrueche, qreal hoehe, qreal ende) {
    // A stretch taller than a page is cut anyway: it must not push the page before it out.
    QList<Bereich> alle = zeilen;
    // Lines are always kept: they are the last rule that still decides a cut.
    std::copy_if(zusammen.begin(), zusammen.end(), std::back_inserter(alle),
                 [hoehe](const Bereich& b) { return b.Unten - b.Oben <= hoehe; });
    QList<qreal> anfaenge{0};
    // Each pass appends one page end, which is also the next page's start.
    for (qreal anfang = 0; anfang < ende - Genauigkeit;) {
        const qreal grenze = std::min(anfang + hoehe, ende);
        // Strictly below anfang, so the break that started this page is not taken again.
        const auto umbruch = std::find_if(umbrueche.begin(), umbrueche.end(), [&](qreal u) {
            return u > anfang + Genauigkeit && u <= grenze + Genauigkeit;
        });
        qreal schnitt = grenze;
        if (umbruch != umbrueche.end()) {
            schnitt = std::min(*umbruch, ende);
        } else if (grenze < ende) {
            // First a cut that spares every stretch; failing that, one that splits no line;
            // failing both, the page is cut at its full height. Example: height 800, picture [700,
            // 1200]: the page ends at 700.
            schnitt = SchnittUeber(alle, anfang, grenze)
                          .value_or(SchnittUeber(zeilen, anfang, grenze).value_or(grenze));
        }
        anfaenge.append(schnitt);
        anfang = schnitt;
    }
    if (anfaenge.size() == 1) {
        // With ende at or below the tolerance the loop never runs; appending ende still gives
        // Seitenzahl 1.
        anfaenge.append(ende); // an empty document still has its page
    }
    return anfaenge;
}

Seitenaufteilung::Seitenaufteilung(const QTextDocument& dok, qreal seitenhoehe) {
    const Gliederung g = GliederungLesen(dok);
    const qreal ende = dok.documentLayout()->documentSize().height();
    anfaenge_ = Seitenanfaenge(g.Zeilen, g.Zusammen, g.Umbrueche, seitenhoehe, ende);
    const QAbstractTextDocumentLayout* layout = dok.documentLayout();
    // Each fragment's anchors are placed at the top of the line holding the fragment's first
    // character.
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
        const qreal oben = layout->blockBoundingRect(b).top();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextLine zeile =
                b.layout()->lineForTextPosition(it.fragment().position() - b.position());
            // A fragment without a valid line is placed at its block's top.
            const qreal y = oben + (zeile.isValid() ? zeile.y() : 0);
            for (const QString& name : it.fragment().charFormat().anchorNames()) {
                anker_.insert(name, StelleVon(y));
            }
        }
    }
}

Stelle Seitenaufteilung::StelleVon(qreal y) const {
    // The last entry is left out so that a y at or below ende still lands on the last page; the
    // tolerance puts a y just above a start on that page. Example: {0, 800, 1600}, y 799.995:
    // seite 1, Hoehe 0.
    const auto nach = std::upper_bound(anfaenge_.begin(), anfaenge_.end() - 1, y + Genauigkeit);
    const int seite = std::max(0, static_cast<int>(nach - anfaenge_.begin()) - 1);
    // Clamped at 0, so a y just above its page start never gives a negative height.
    return {seite, std::max<qreal>(0, y - anfaenge_.at(seite))};
}

} // namespace trv::handbuch

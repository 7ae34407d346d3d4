#pragma once

// The pages of a manual laid out in one piece (a document without page size): each page ends at
// a line boundary, a table row, a table's first two rows and a paragraph with a picture stay on
// one page when they fit, and a block that asks for a page break starts a new page.

#include <QHash>
#include <QList>
#include <QString>

class QTextDocument;

namespace trv::handbuch {

// A place on a page: the page (from 0) and the distance from the top of its text area.
struct Stelle {
    int Seite = 0;
    qreal Hoehe = 0;
};

// Unbreakable stretches of a document, from top to bottom.
struct Bereich {
    qreal Oben = 0;
    qreal Unten = 0;
};

// Where the pages begin: pages of at most hoehe from 0 to ende. A page ends above the first
// Umbruch after its start, else at the top of the stretches of zeilen and of those of zusammen
// no taller than a page that cross its bottom; the last entry is ende.
QList<qreal> Seitenanfaenge(const QList<Bereich>& zeilen, const QList<Bereich>& zusammen,
                            const QList<qreal>& umbrueche, qreal hoehe, qreal ende);

class Seitenaufteilung {
public:
    Seitenaufteilung(const QTextDocument& dok, qreal seitenhoehe);

    int Seitenzahl() const { return static_cast<int>(anfaenge_.size()) - 1; }
    // The part of the document on the page, in the document's coordinates.
    qreal Anfang(int seite) const { return anfaenge_.at(seite); }
    qreal Ende(int seite) const { return anfaenge_.at(seite + 1); }
    Stelle StelleVon(qreal y) const;
    // The place of every anchor of the document.
    QHash<QString, Stelle> Anker() const { return anker_; }

private:
    QList<qreal> anfaenge_;
    QHash<QString, Stelle> anker_;
};

} // namespace trv::handbuch

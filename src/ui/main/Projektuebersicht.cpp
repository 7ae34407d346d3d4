/*
 * Keeps one cached row per position of the project, read through Projektbefehle by ZeileLesen, and
 * shows those rows as a table. The constructor connects to the command signals and to the view's
 * change signal, then updates single rows, inserts or removes rows, or rebuilds everything when
 * the row count no longer matches the project. While inactive, Folgen skips each signal and marks
 * the table stale, and SetAktiv rebuilds it once it is shown again. Schedule membership is worked
 * out apart from the other row values by StuecklisteNeu. The proxy filter sorts on SortierRolle
 * and filters on ZustandRolle and the display texts.
 */
#include "ui/main/Projektuebersicht.h"

#include "calculation/Katalog.h"
#include "model/Modell.h"
#include "model/Textlisten.h"
#include "model/Zahlen.h"
#include "schedule/Stuecklistenregeln.h"
#include "ui/main/Projektbefehle.h"

#include <algorithm>
#include <unordered_set>

namespace trv {

namespace {

QString AlsText(const std::string& s) {
    return QString::fromStdString(s);
}

// The highest design load along the joint: the point load, the larger end of a line load, or
// the highest point of an arbitrary profile.
double HoechsteLast(const TKBelastung& b) {
    // A constant line load reports its left value only, and any case besides the three named ones
    // is read as an arbitrary profile.
    switch (b.Belastungsfall()) {
    case TBelastungsfall::Punktlast:
        return b.Punktlast().Fd();
    case TBelastungsfall::Konstant:
        return b.LinienLastLinks().Fd();
    case TBelastungsfall::LinearVeraenderlich:
        return std::max(b.LinienLastLinks().Fd(), b.LinienLastRechts().Fd());
    default: {
        const std::vector<TKPunkt>& punkte = b.beliebigeLast();
        double hoechste = 0;
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            // The first point seeds the maximum, so an all-negative profile gives its largest
            // value rather than 0; an empty profile gives 0.
            hoechste = i == 0 ? punkte[i].y : std::max(hoechste, punkte[i].y);
        }
        return hoechste;
    }
    }
}

} // namespace

TProjektuebersichtModell::TProjektuebersichtModell(Projektbefehle& befehle, QObject* eltern)
    : QAbstractTableModel(eltern), befehle_(befehle) {
    connect(&befehle_, &Projektbefehle::ProjektErsetzt, this, [this] {
        if (Folgen()) {
            Zuruecksetzen();
        }
    });
    connect(&befehle_, &Projektbefehle::PositionHinzugefuegt, this, [this](int nr) {
        if (!Folgen()) {
            return;
        }
        // nr is 1-based and is clamped to the rows that exist, so a number past the end appends:
        // with 3 rows, nr 7 gives r = 3, and position 4 is read.
        const int r = std::clamp(nr - 1, 0, static_cast<int>(zeilen_.size()));
        beginInsertRows({}, r, r);
        zeilen_.insert(zeilen_.begin() + r, ZeileLesen(r + 1));
        endInsertRows();
        // The new row starts with InStueckliste false, and the positions after it changed numbers,
        // so membership is worked out again for all rows.
        StuecklisteNeu();
    });
    connect(&befehle_, &Projektbefehle::PositionGeloescht, this, [this](int nr) {
        const int r = nr - 1;
        // A number outside the cached rows is ignored rather than removing a wrong row.
        if (!Folgen() || r < 0 || r >= static_cast<int>(zeilen_.size())) {
            return;
        }
        beginRemoveRows({}, r, r);
        zeilen_.erase(zeilen_.begin() + r);
        endRemoveRows();
        // The numbers after it moved up, and with them the schedule entries they match.
        StuecklisteNeu();
        // The Nr column is the row index plus one, so every row from r on now shows a different
        // number; nothing needs repainting when the last row went.
        if (r < static_cast<int>(zeilen_.size())) {
            emit dataChanged(index(r, 0), index(rowCount() - 1, AnzSpalten - 1));
        }
    });
    connect(&befehle_, &Projektbefehle::PositionGewechselt, this, [this] {
        if (!Folgen()) {
            return;
        }
        // The previous current row is kept so that both it and the new current row are read again.
        const int vorher = aktuell_;
        aktuell_ = befehle_.Zustand().Modell().AktAnwendung();
        // Positions taken over from another file arrive without a signal of their own.
        if (static_cast<int>(zeilen_.size()) != befehle_.Zustand().Modell().AnzAnwendung()) {
            Zuruecksetzen();
            return;
        }
        ZeileNeu(vorher);
        ZeileNeu(aktuell_);
    });
    // Any change of the view state reads the current position's row again.
    connect(&befehle_.Zustand().Ansicht(), &Ansichtszustand::Geaendert, this, [this] {
        if (Folgen()) {
            ZeileNeu(befehle_.Zustand().Modell().AktAnwendung());
        }
    });
    connect(&befehle_, &Projektbefehle::PositionGeaendert, this, [this](int nr) {
        if (Folgen()) {
            ZeileNeu(nr);
            // The change may have touched schedule entries, so membership is recomputed as well.
            StuecklisteNeu();
        }
    });
    // The table is filled directly here; the reset signals are only needed once the model already
    // has rows.
    AllesNeu();
}

void TProjektuebersichtModell::SetAktiv(bool aktiv) {
    aktiv_ = aktiv;
    // Only a table that skipped a signal while hidden is rebuilt; showing an up-to-date one costs
    // nothing.
    if (aktiv_ && veraltet_) {
        Zuruecksetzen();
    }
}

bool TProjektuebersichtModell::Folgen() {
    // Once set, veraltet_ stays set until Zuruecksetzen clears it, however many signals follow.
    veraltet_ = veraltet_ || !aktiv_;
    return aktiv_;
}

void TProjektuebersichtModell::Zuruecksetzen() {
    beginResetModel();
    // veraltet_ is cleared inside the reset, after the rows are read from the current project.
    AllesNeu();
    veraltet_ = false;
    endResetModel();
}

int TProjektuebersichtModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int TProjektuebersichtModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : AnzSpalten;
}

// nr is the 1-based position. Connector, count and utilisation are filled only for a calculated
// position; otherwise Dorn stays -1, which Text and Sortierwert take as having no results.
TProjektuebersichtModell::Zeile TProjektuebersichtModell::ZeileLesen(int nr) const {
    const TKModell& modell = befehle_.Zustand().Modell();
    const TKAnwendung& a = modell.Anwendung(nr);
    Zeile z;
    z.Position = AlsText(a.Position());
    z.Anwendungsfall = CodeZahl(a.Anwendungsfall());
    z.Lastfall = CodeZahl(a.BelastungDesign().Belastungsfall());
    z.Beton = CodeZahl(a.Betonguete());
    z.Fugenlaenge = a.Geometrie().Fugenlaenge();
    z.Last = HoechsteLast(a.BelastungDesign());
    z.Stand = befehle_.Stand(nr);
    if (z.Stand == TRechenstand::Berechnet) {
        const TKErgebnisse& e = a.Ergebnisse();
        z.Dorn = DornTypBegrenzt(e.AktDorn());
        z.Anzahl = e.GetAnzDorn(z.Dorn);
        z.Ausnutzung = e.DornErgebnis(z.Dorn).EtaQ();
    }
    return z;
}

void TProjektuebersichtModell::AllesNeu() {
    const TKModell& modell = befehle_.Zustand().Modell();
    aktuell_ = modell.AktAnwendung();
    zeilen_.clear();
    zeilen_.reserve(modell.AnzAnwendung());
    // Positions are numbered from 1, so row nr - 1 holds position nr.
    for (int nr = 1; nr <= modell.AnzAnwendung(); ++nr) {
        zeilen_.push_back(ZeileLesen(nr));
    }
    StuecklisteNeu();
}

void TProjektuebersichtModell::ZeileNeu(int nr) {
    // Both the cache and the project are checked, since a signal may name a number that one of
    // them does not have.
    if (nr < 1 || nr > static_cast<int>(zeilen_.size()) ||
        nr > befehle_.Zustand().Modell().AnzAnwendung()) {
        return;
    }
    // ZeileLesen does not work out schedule membership, so the old flag is carried over; only
    // StuecklisteNeu changes it.
    const bool imPlan = zeilen_[static_cast<std::size_t>(nr) - 1].InStueckliste;
    zeilen_[static_cast<std::size_t>(nr) - 1] = ZeileLesen(nr);
    zeilen_[static_cast<std::size_t>(nr) - 1].InStueckliste = imPlan;
    emit dataChanged(index(nr - 1, 0), index(nr - 1, AnzSpalten - 1));
}

void TProjektuebersichtModell::StuecklisteNeu() {
    std::unordered_set<long long> nummern;
    for (const StuecklistenEintrag& e : befehle_.Zustand().Modell().Stueckliste().Eintraege()) {
        bool zahl = false;
        // The entry's position number is trimmed and parsed as an integer; entries whose number
        // does not parse are ignored. For example " 3 " marks row 2, that is, position 3.
        const long long nr = AlsText(Feld(e, stk::PositionsNr)).trimmed().toLongLong(&zahl);
        if (zahl) {
            nummern.insert(nr);
        }
    }
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const bool drin = nummern.count(static_cast<long long>(i) + 1) > 0;
        // Only cells whose flag really changed are announced.
        if (zeilen_[i].InStueckliste != drin) {
            zeilen_[i].InStueckliste = drin;
            const int r = static_cast<int>(i);
            emit dataChanged(index(r, InStueckliste), index(r, InStueckliste));
        }
    }
}

QString TProjektuebersichtModell::ZustandText(TRechenstand stand) {
    switch (stand) {
    case TRechenstand::Berechnet:
        return tr("calculated");
    case TRechenstand::EingabenGeaendert:
        return tr("inputs changed since");
    case TRechenstand::NichtBerechnet:
        return tr("not calculated");
    case TRechenstand::NichtPlausibel:
        return tr("fails the plausibility checks");
    }
    // A state outside the four named ones shows an empty text.
    return {};
}

QString TProjektuebersichtModell::Text(const Zeile& z, int spalte) const {
    const Projektzustand& zustand = befehle_.Zustand();
    const char trenner = zustand.Dezimaltrenner();
    const bool ergebnis = z.Dorn >= 0;
    switch (spalte) {
    case Nr:
        // data supplies the number from the row index.
        return {};
    case Position:
        return z.Position;
    case Anwendungsfall:
        return AlsText(TKTextlisten::Text(zustand.Texte().AnwendungsfallKurz(), z.Anwendungsfall));
    case Lastfall: {
        const QString faelle[] = {tr("point load"), tr("constant"), tr("linearly varying"),
                                  tr("arbitrary profile")};
        // An unknown load case code is clamped onto the four labels; for example 5 shows the last
        // one.
        return faelle[std::clamp(z.Lastfall, 0, 3)];
    }
    case Beton:
        return AlsText(TKTextlisten::Text(zustand.Texte().Betongueten(), z.Beton));
    case Fugenlaenge:
        return AlsText(ZahlGerundet(z.Fugenlaenge, 1, trenner));
    case Bemessungslast:
        return AlsText(ZahlFest(z.Last, 1, trenner)) +
               (z.Lastfall == 0 ? QStringLiteral(" kN") : QStringLiteral(" kN/m"));
    case Zustand:
        return ZustandText(z.Stand);
    case Dorn:
        return ergebnis ? AlsText(DornName(z.Dorn)) : QString();
    case Anzahl:
        return ergebnis ? QString::number(z.Anzahl) : QString();
    case Ausnutzung:
        // As the result list shows it.
        return ergebnis ? AlsText(ZahlFest(z.Ausnutzung, 2, trenner)) : QString();
    case InStueckliste:
        return z.InStueckliste ? tr("yes") : tr("no");
    default:
        return {};
    }
}

// Code columns sort by their numeric codes, not by the texts shown; Nr and Position are answered
// in data.
QVariant TProjektuebersichtModell::Sortierwert(const Zeile& z, int spalte) const {
    const bool ergebnis = z.Dorn >= 0;
    switch (spalte) {
    case Anwendungsfall:
        return z.Anwendungsfall;
    case Lastfall:
        return z.Lastfall;
    case Beton:
        return z.Beton;
    case Fugenlaenge:
        return z.Fugenlaenge;
    case Bemessungslast:
        return z.Last;
    case Zustand:
        return static_cast<int>(z.Stand);
    // Rows without valid results sort before every result.
    case Dorn:
        // z.Dorn is -1 without results.
        return z.Dorn;
    case Anzahl:
        return ergebnis ? z.Anzahl : -1;
    case Ausnutzung:
        return ergebnis ? z.Ausnutzung : -1.0;
    case InStueckliste:
        return z.InStueckliste ? 1 : 0;
    default:
        return {};
    }
}

QVariant TProjektuebersichtModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= static_cast<int>(zeilen_.size())) {
        return {};
    }
    const Zeile& z = zeilen_[static_cast<std::size_t>(index.row())];
    const int spalte = index.column();
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // The number comes from the row index, so after a deletion the rows that moved show their
        // new numbers without being read again.
        return spalte == Nr ? QString::number(index.row() + 1) : Text(z, spalte);
    case SortierRolle:
        if (spalte == Nr) {
            return index.row() + 1;
        }
        if (spalte == Position) {
            return z.Position;
        }
        return Sortierwert(z, spalte);
    case ZustandRolle:
        return static_cast<int>(z.Stand);
    case Qt::TextAlignmentRole: {
        // Number columns are right-aligned and text columns left-aligned, all centred vertically.
        const bool zahl = spalte == Nr || spalte == Fugenlaenge || spalte == Bemessungslast ||
                          spalte == Anzahl || spalte == Ausnutzung;
        const Qt::Alignment ausrichtung = zahl ? Qt::AlignRight : Qt::AlignLeft;
        return static_cast<int>(ausrichtung | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant TProjektuebersichtModell::headerData(int spalte, Qt::Orientation richtung,
                                              int rolle) const {
    // Other orientations and roles fall back to the base class; tooltips repeat the header text
    // except for the design load.
    if (richtung != Qt::Horizontal || (rolle != Qt::DisplayRole && rolle != Qt::ToolTipRole)) {
        return QAbstractTableModel::headerData(spalte, richtung, rolle);
    }
    switch (spalte) {
    case Nr:
        return tr("No.");
    case Position:
        return tr("Position");
    case Anwendungsfall:
        return tr("Application case");
    case Lastfall:
        return tr("Load case");
    case Beton:
        return tr("Concrete");
    case Fugenlaenge:
        return tr("Joint length [mm]");
    case Bemessungslast:
        return rolle == Qt::ToolTipRole ? tr("highest design load along the joint")
                                        : tr("Design load");
    case Zustand:
        return tr("State");
    case Dorn:
        return tr("Connector");
    case Anzahl:
        return tr("Number");
    case Ausnutzung:
        return tr("Utilisation");
    case InStueckliste:
        return tr("In schedule");
    default:
        return {};
    }
}

void TProjektuebersichtModell::retranslateUi() {
    // All texts are produced through tr when asked for, so announcing every header and cell as
    // changed is enough to show the new language.
    emit headerDataChanged(Qt::Horizontal, 0, AnzSpalten - 1);
    if (!zeilen_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, AnzSpalten - 1));
    }
}

// --- filter -------------------------------------------------------------------------

TProjektuebersichtFilter::TProjektuebersichtFilter(QObject* eltern)
    : QSortFilterProxyModel(eltern) {
    // The case and locale settings apply to string sort values such as Position; dynamic sorting
    // keeps the order up to date as source rows change.
    setSortRole(TProjektuebersichtModell::SortierRolle);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
}

void TProjektuebersichtFilter::SetStand(std::optional<TRechenstand> stand) {
    stand_ = stand;
    // Each change of a criterion re-evaluates every row against the new filter.
    invalidateFilter();
}

void TProjektuebersichtFilter::SetText(const QString& text) {
    text_ = text.trimmed();
    invalidateFilter();
}

bool TProjektuebersichtFilter::filterAcceptsRow(int zeile, const QModelIndex& eltern) const {
    const QAbstractItemModel* quelle = sourceModel();
    // The state is read from column 0, since ZustandRolle gives the same value in any column.
    if (stand_ &&
        quelle->index(zeile, 0, eltern).data(TProjektuebersichtModell::ZustandRolle).toInt() !=
            static_cast<int>(*stand_)) {
        return false;
    }
    if (text_.isEmpty()) {
        return true;
    }
    // The search runs over the display text of every column, including the number column, so a
    // typed number also matches row numbers.
    for (int s = 0; s < quelle->columnCount(eltern); ++s) {
        if (quelle->index(zeile, s, eltern)
                .data()
                .toString()
                .contains(text_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace trv

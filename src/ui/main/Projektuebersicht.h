#pragma once

#include "ui/main/Rechenstaende.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace trv {

class Projektbefehle;

// The project overview: one row per position (row r is position r + 1) with what an engineer
// looks for across a project, following every change of the project at once. The values of a
// row are taken when it changes, so sorting and painting read no model.
class TProjektuebersichtModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte {
        Nr,
        Position,
        Anwendungsfall,
        Lastfall,
        Beton,
        Fugenlaenge,
        Bemessungslast,
        Zustand,
        Dorn,
        Anzahl,
        Ausnutzung,
        InStueckliste,
        AnzSpalten
    };
    enum Rolle {
        // The value the column sorts by: a number for the number columns, the state's order.
        SortierRolle = Qt::UserRole + 1,
        // The row's TRechenstand as an int (any column).
        ZustandRolle
    };

    explicit TProjektuebersichtModell(Projektbefehle& befehle, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int spalte, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

    // A hidden overview follows nothing and is built anew when it is shown again, so that a
    // project of thousands of positions costs nothing while nobody looks at the table.
    void SetAktiv(bool aktiv);
    bool Aktiv() const { return aktiv_; }

    static QString ZustandText(TRechenstand stand);
    // Texts in the active language (after a language change).
    void retranslateUi();

private:
    struct Zeile {
        QString Position;
        int Anwendungsfall = 0;
        int Lastfall = 0;
        int Beton = 0;
        double Fugenlaenge = 0; // mm
        double Last = 0;        // kN for a point load, kN/m for a line load
        TRechenstand Stand = TRechenstand::NichtBerechnet;
        int Dorn = -1; // the selected type while the results are valid
        int Anzahl = 0;
        double Ausnutzung = 0;
        bool InStueckliste = false;
    };
    Zeile ZeileLesen(int nr) const;
    void AllesNeu();
    void Zuruecksetzen();
    // False (and the table marked for a rebuild) while inactive.
    bool Folgen();
    void ZeileNeu(int nr);
    // Entries of the schedule are made under a position number: any change of the schedule or
    // the numbers may move them.
    void StuecklisteNeu();
    QString Text(const Zeile& z, int spalte) const;
    QVariant Sortierwert(const Zeile& z, int spalte) const;

    Projektbefehle& befehle_;
    std::vector<Zeile> zeilen_;
    int aktuell_ = 1;
    bool aktiv_ = true;
    bool veraltet_ = false;
};

// Sorting by the numbers behind the texts, and the filter by state and text.
class TProjektuebersichtFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TProjektuebersichtFilter(QObject* eltern = nullptr);
    // Only the rows in this state; nullopt shows every row.
    void SetStand(std::optional<TRechenstand> stand);
    // Only rows with this text in one of their cells (case ignored); empty shows every row.
    void SetText(const QString& text);

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override;

private:
    std::optional<TRechenstand> stand_;
    QString text_;
};

} // namespace trv

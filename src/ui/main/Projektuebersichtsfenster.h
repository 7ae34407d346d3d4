#pragma once

#include <QDockWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace trv {

class Befehle;
class Projektbefehle;
class TProjektuebersichtFilter;
class TProjektuebersichtModell;

// The project overview beside the inputs: a table of every position, sortable by each column
// (click a head) and filtered by state and text. Double-click or Enter on a row asks for that
// position; the commands below the table go through the main window, which finishes the field
// being edited first.
class TProjektuebersicht : public QDockWidget {
    Q_OBJECT
public:
    TProjektuebersicht(Projektbefehle& befehle, Befehle& aktionen, QWidget* eltern = nullptr);

    QTableView* Tabelle() const { return tabelle_; }
    TProjektuebersichtFilter& Filter() const { return *filter_; }
    TProjektuebersichtModell& Modell() const { return *modell_; }
    QComboBox* Standwahl() const { return cboxStand_; }
    QLineEdit* Suche() const { return editSuche_; }

    // Shows the overview, brings it to the front and puts the focus into the table.
    void Zeigen();
    void retranslateUi();

signals:
    // The row of position nr was activated.
    void PositionGewuenscht(int nr);
    void DruckenGewuenscht();
    void ExportGewuenscht();

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void ZeileAktiviert(const QModelIndex& index);
    void StandGewaehlt(int index);
    // Columns as wide as their texts (measured on the first rows), the label at most a third
    // of the table.
    void SpaltenAnpassen();

    TProjektuebersichtModell* modell_;
    TProjektuebersichtFilter* filter_;
    QTableView* tabelle_;
    QLabel* lblStand_;
    QComboBox* cboxStand_;
    QLabel* lblSuche_;
    QLineEdit* editSuche_;
    QPushButton* btnAlle_;
    QPushButton* btnDrucken_;
    QPushButton* btnExport_;
};

} // namespace trv

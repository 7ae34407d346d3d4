/*
 * Builds the dock widget that lists the project's positions: a header row with a state choice and
 * a search field, a table showing a filter model layered over the overview model, and a row of
 * command buttons. The state choice and the search text feed straight into the filter, and
 * activating a row maps the filtered index back to the model row to emit a position number. The
 * model is switched active or inactive as the dock's visibility changes. retranslateUi rebuilds
 * every text, including the choice entries, and measures the columns again.
 */
#include "ui/main/Projektuebersichtsfenster.h"

#include "ui/main/Befehle.h"
#include "ui/main/Projektuebersicht.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace trv {

namespace {

// The states the filter offers after "all", in this order.
constexpr std::array Staende{TRechenstand::Berechnet, TRechenstand::EingabenGeaendert,
                             TRechenstand::NichtBerechnet, TRechenstand::NichtPlausibel};

} // namespace

TProjektuebersicht::TProjektuebersicht(Projektbefehle& befehle, Befehle& aktionen, QWidget* eltern)
    : QDockWidget(eltern) {
    setObjectName(QStringLiteral("dockProjektuebersicht"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(4, 4, 4, 4);

    auto* kopf = new QHBoxLayout();
    lblStand_ = new QLabel(inhalt);
    cboxStand_ = new QComboBox(inhalt);
    cboxStand_->setObjectName(QStringLiteral("cboxUebersichtStand"));
    lblStand_->setBuddy(cboxStand_);
    lblSuche_ = new QLabel(inhalt);
    editSuche_ = new QLineEdit(inhalt);
    editSuche_->setObjectName(QStringLiteral("editUebersichtSuche"));
    editSuche_->setClearButtonEnabled(true);
    lblSuche_->setBuddy(editSuche_);
    kopf->addWidget(lblStand_);
    kopf->addWidget(cboxStand_);
    kopf->addSpacing(8);
    kopf->addWidget(lblSuche_);
    kopf->addWidget(editSuche_, 1);
    spalte->addLayout(kopf);

    // The dock parents both models. The table only ever sees the filter, so every index it hands
    // out must be mapped back through filter_ before it names a model row.
    modell_ = new TProjektuebersichtModell(befehle, this);
    filter_ = new TProjektuebersichtFilter(this);
    filter_->setSourceModel(modell_);
    tabelle_ = new QTableView(inhalt);
    tabelle_->setObjectName(QStringLiteral("tabProjektuebersicht"));
    tabelle_->setModel(filter_);
    tabelle_->setSortingEnabled(true);
    // The table opens in position order until the user clicks another column head.
    tabelle_->sortByColumn(TProjektuebersichtModell::Nr, Qt::AscendingOrder);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setAlternatingRowColors(true);
    tabelle_->setWordWrap(false);
    tabelle_->verticalHeader()->hide();
    // Rows of one line height: a thousand positions lay out without measuring each.
    tabelle_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One text line plus six pixels of padding: a 14-pixel font gives rows 20 pixels high.
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    tabelle_->horizontalHeader()->setSectionsMovable(false);
    // resizeColumnsToContents then measures only about a hundred rows, so SpaltenAnpassen stays
    // quick for long projects.
    tabelle_->horizontalHeader()->setResizeContentsPrecision(100);
    spalte->addWidget(tabelle_, 1);

    auto* knoepfe = new QHBoxLayout();
    btnAlle_ = new QPushButton(inhalt);
    btnAlle_->setObjectName(QStringLiteral("btnUebersichtAlleBerechnen"));
    btnAlle_->setIcon(aktionen.mnuAlleBerechnen->icon());
    // The button fires the same QAction as the menu command and shares its icon, so it runs
    // whatever that action is wired to.
    connect(btnAlle_, &QPushButton::clicked, aktionen.mnuAlleBerechnen, &QAction::trigger);
    btnDrucken_ = new QPushButton(inhalt);
    btnDrucken_->setObjectName(QStringLiteral("btnUebersichtDrucken"));
    // Print and export only borrow the menu icons; their clicks leave through this widget's
    // signals instead.
    btnDrucken_->setIcon(aktionen.mnuDrucken->icon());
    btnExport_ = new QPushButton(inhalt);
    btnExport_->setObjectName(QStringLiteral("btnUebersichtExport"));
    btnExport_->setIcon(aktionen.mnuErgebnisseinDatei->icon());
    for (QPushButton* k : {btnAlle_, btnDrucken_, btnExport_}) {
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
    }
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
    setWidget(inhalt);

    // The lambda ignores the signal's argument and reads isVisible() itself, so the model works
    // only while the dock can be seen.
    connect(this, &QDockWidget::visibilityChanged, modell_,
            [this] { modell_->SetAktiv(isVisible()); });
    connect(btnDrucken_, &QPushButton::clicked, this, &TProjektuebersicht::DruckenGewuenscht);
    connect(btnExport_, &QPushButton::clicked, this, &TProjektuebersicht::ExportGewuenscht);
    // Enter and a double-click activate a row.
    connect(tabelle_, &QAbstractItemView::activated, this, &TProjektuebersicht::ZeileAktiviert);
    connect(cboxStand_, &QComboBox::currentIndexChanged, this, &TProjektuebersicht::StandGewaehlt);
    // Each keystroke sets the filter text at once; there is no delay.
    connect(editSuche_, &QLineEdit::textChanged, filter_, &TProjektuebersichtFilter::SetText);
    // After a filter reset the rows may differ completely, so the columns are measured again.
    connect(filter_, &QAbstractItemModel::modelReset, this, &TProjektuebersicht::SpaltenAnpassen);
    retranslateUi();
    // At this point the viewport may not have its final width yet, so the label cap may fall to
    // its floor of 120 pixels.
    SpaltenAnpassen();
}

void TProjektuebersicht::SpaltenAnpassen() {
    tabelle_->resizeColumnsToContents();
    // The cap is a third of the viewport, but never below 120: a viewport 600 pixels wide allows
    // 200, one 300 wide allows 120.
    const int hoechstens = std::max(120, tabelle_->viewport()->width() / 3);
    // Only the Position column is capped; the others keep their measured widths.
    if (tabelle_->columnWidth(TProjektuebersichtModell::Position) > hoechstens) {
        tabelle_->setColumnWidth(TProjektuebersichtModell::Position, hoechstens);
    }
}

void TProjektuebersicht::Zeigen() {
    show();
    raise();
    modell_->SetAktiv(true);
    tabelle_->setFocus(Qt::ShortcutFocusReason);
    // With no current row the first row of the filtered view becomes current, so the arrow keys
    // work at once; an empty view leaves none.
    if (!tabelle_->currentIndex().isValid() && filter_->rowCount() > 0) {
        tabelle_->setCurrentIndex(filter_->index(0, 0));
    }
}

void TProjektuebersicht::ZeileAktiviert(const QModelIndex& index) {
    if (index.isValid()) {
        // Position numbers start at 1 while model rows start at 0: model row 0 is reported as
        // position 1, whatever row it shows at in the sorted view.
        emit PositionGewuenscht(filter_->mapToSource(index).row() + 1);
    }
}

void TProjektuebersicht::StandGewaehlt(int index) {
    // Entry 0 is "all" and gives no state filter; entries 1 to 4 map to Staende[index - 1], so
    // entry 2 filters on EingabenGeaendert. Index -1, from an empty choice, also gives no state
    // filter.
    filter_->SetStand(index >= 1 && index <= static_cast<int>(Staende.size())
                          ? std::optional(Staende[static_cast<std::size_t>(index) - 1])
                          : std::nullopt);
}

void TProjektuebersicht::retranslateUi() {
    setWindowTitle(tr("Project Overview"));
    // No mnemonics: every letter is taken by the window's menus and fields in some language;
    // Ctrl+Shift+O brings the focus here, Tab moves on.
    lblStand_->setText(tr("Show:"));
    cboxStand_->setAccessibleName(tr("Positions shown"));
    {
        // Clearing and refilling would emit currentIndexChanged with -1 and then 0 and so drop the
        // user's state filter; with signals blocked, the filter keeps its state.
        const QSignalBlocker sperre(cboxStand_);
        // On the first call the choice is still empty and reports -1, which becomes 0, "all
        // positions".
        const int gewaehlt = std::max(0, cboxStand_->currentIndex());
        cboxStand_->clear();
        cboxStand_->addItem(tr("all positions"));
        for (TRechenstand s : Staende) {
            cboxStand_->addItem(TProjektuebersichtModell::ZustandText(s));
        }
        // The entries keep their order in every language, so the same index names the same state
        // again.
        cboxStand_->setCurrentIndex(gewaehlt);
    }
    lblSuche_->setText(tr("Find:"));
    editSuche_->setAccessibleName(tr("Find positions"));
    editSuche_->setPlaceholderText(tr("text in any column"));
    tabelle_->setAccessibleName(tr("Project overview"));
    btnAlle_->setText(tr("Calculate All"));
    btnDrucken_->setText(tr("Print Overview"));
    btnExport_->setText(tr("Export CSV"));
    for (QPushButton* k : {btnAlle_, btnDrucken_, btnExport_}) {
        // Screen readers announce the buttons with their current translated text.
        k->setAccessibleName(k->text());
    }
    // The model's texts are retranslated first, because their new lengths decide the column widths
    // measured next.
    modell_->retranslateUi();
    SpaltenAnpassen();
}

void TProjektuebersicht::changeEvent(QEvent* ereignis) {
    // The base class handles the event first; only a language change rebuilds the texts.
    QDockWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
}

} // namespace trv

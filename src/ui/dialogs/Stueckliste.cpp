/*
 * Edits the connector schedule on a working copy (bearbeitung_), which TStuecklistenModell shows
 * as a table, and offers a drawn page preview, printing, export and copying to the clipboard. Each
 * non-spontaneous show reloads the copy from the project. Uebernehmen writes the copy and the
 * remark back and emits StuecklisteUebernommen, and Zurueck, Vorschau and Drucken call it before
 * they do anything else. AnsichtSetzen switches between the list view and the preview view. The
 * flags ladend_ and spinSelbst_ stop the window from reacting to selection and spin changes it
 * causes itself.
 */
#include "ui/dialogs/Stueckliste.h"

#include "files/Ressourcen.h"
#include "platform/Sprachmodule.h"
#include "printing/Ausgabedatei.h"
#include "printing/Seitenrahmen.h"
#include "printing/StuecklisteDruck.h"
#include "schedule/Stuecklistenregeln.h"
#include "ui/dialogs/StuecklisteExport.h"
#include "ui/dialogs/Stuecklistenmodell.h"
#include "ui/dialogs/Textgrenze.h"
#include "ui/hilfe/Hilfe.h"
#include "ui/main/Bildexport.h"
#include "ui/main/Druckerwahl.h"
#include "ui/main/Projektzustand.h"
#include "ui/main/Rueckfragen.h"
#include "ui/main/Sanduhr.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace trv {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The designation with the additional item, as the current choice shows it.
QString Bezeichnung(const StuecklistenEintrag& e) {
    // Example: designation "Beam A" with additional item "Plate" gives "Beam A  +  Plate"; with an
    // empty additional item, only "Beam A" is shown.
    QString text = Q(Feld(e, stk::Bezeichnung));
    if (!Feld(e, stk::Zusatz).empty()) {
        text += QStringLiteral("  +  ") + Q(Feld(e, stk::Zusatz));
    }
    return text;
}

// The number of similar positions typed into its cell: the spin edit's range.
class Anzahlfeld : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(eltern, option, index);
        // The range is set only when the default editor for the cell is a spin box; any other
        // editor is returned unchanged.
        if (auto* zahl = qobject_cast<QSpinBox*>(editor)) {
            // These are the same limits as the spin edit below, so a count typed in the table and
            // one set in the spin edit obey one range.
            zahl->setRange(Stuecklistenbearbeitung::MinAnzahl, Stuecklistenbearbeitung::MaxAnzahl);
            zahl->setFrame(false);
        }
        return editor;
    }
};

QPushButton* Knopf(QWidget* eltern, const char* name) {
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QLatin1String(name));
    // Enter moves the focus in this window; no button takes it.
    knopf->setAutoDefault(false);
    knopf->setDefault(false);
    return knopf;
}

} // namespace

TfrmStueckliste::TfrmStueckliste(Projektzustand& zustand, Druckerwahl& druckerwahl,
                                 Rueckfragen& fragen, QWidget* eltern)
    : QDialog(eltern), zustand_(zustand), druckerwahl_(druckerwahl), fragen_(fragen),
      bearbeitung_(zustand.Modell()) {
    setObjectName(QStringLiteral("frmStueckliste"));
    setMinimumSize(640, 480);
    setSizeGripEnabled(true);

    pnlListe = new QWidget(this);
    // The table model works on the working copy, not on the project model, so edits reach the
    // project only through Uebernehmen.
    modell_ = new TStuecklistenModell(bearbeitung_, this);
    clboxStueckliste = new QTableView(pnlListe);
    clboxStueckliste->setObjectName(QStringLiteral("clboxStueckliste"));
    hcStueckliste = new QHeaderView(Qt::Horizontal, clboxStueckliste);
    hcStueckliste->setObjectName(QStringLiteral("hcStueckliste"));
    clboxStueckliste->setHorizontalHeader(hcStueckliste);
    clboxStueckliste->setModel(modell_);
    clboxStueckliste->setSelectionMode(QAbstractItemView::SingleSelection);
    clboxStueckliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    clboxStueckliste->setEditTriggers(QAbstractItemView::DoubleClicked |
                                      QAbstractItemView::EditKeyPressed);
    // The delegate is set for the count column only; the other columns keep the default editors.
    clboxStueckliste->setItemDelegateForColumn(TStuecklistenModell::AnzahlPos,
                                               new Anzahlfeld(clboxStueckliste));
    clboxStueckliste->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    clboxStueckliste->setWordWrap(false);
    clboxStueckliste->setShowGrid(false);
    clboxStueckliste->setAlternatingRowColors(true);
    clboxStueckliste->verticalHeader()->hide();
    // The filter lets Space toggle the active state from any cell of the row (see eventFilter).
    clboxStueckliste->installEventFilter(this);
    hcStueckliste->setSectionsClickable(false);
    hcStueckliste->setSectionsMovable(false);
    hcStueckliste->setStretchLastSection(false);
    // A header minimum of 0 leaves the limits to SpaltenbreiteGeaendert, which clamps to
    // minBreite_ and maxBreite_.
    hcStueckliste->setMinimumSectionSize(0);
    hcStueckliste->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hcStueckliste->setSectionResizeMode(QHeaderView::Interactive);

    lblAnzahlPos = new QLabel(pnlListe);
    seditAnzahlPos = new QSpinBox(pnlListe);
    seditAnzahlPos->setObjectName(QStringLiteral("seditAnzahlPos"));
    seditAnzahlPos->setRange(Stuecklistenbearbeitung::MinAnzahl,
                             Stuecklistenbearbeitung::MaxAnzahl);
    lblAnzahlPos->setBuddy(seditAnzahlPos);
    lblAktuelleAuswahl = new QLabel(pnlListe);
    stextAktuelleAuswahl = new QLabel(pnlListe);
    stextAktuelleAuswahl->setObjectName(QStringLiteral("stextAktuelleAuswahl"));
    stextAktuelleAuswahl->setFrameShape(QFrame::StyledPanel);
    stextAktuelleAuswahl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stextAktuelleAuswahl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    BitBtnLoeschen = Knopf(pnlListe, "BitBtnLoeschen");
    lblZusatztext = new QLabel(pnlListe);
    memoZusatztext = new QPlainTextEdit(pnlListe);
    memoZusatztext->setObjectName(QStringLiteral("memoZusatztext"));
    memoZusatztext->setTabChangesFocus(true);
    // The callback given to TextgrenzeSetzen reports TextZuLangMeldung through fragen_.
    TextgrenzeSetzen(memoZusatztext, [this] { fragen_.Meldung(TextZuLangMeldung()); });
    // The remark edit grows to at most six text lines.
    memoZusatztext->setMaximumHeight(6 * fontMetrics().height());
    lblZusatztext->setBuddy(memoZusatztext);

    auto* auswahl = new QGridLayout;
    auswahl->addWidget(lblAnzahlPos, 0, 0);
    auswahl->addWidget(seditAnzahlPos, 0, 1);
    auswahl->addWidget(BitBtnLoeschen, 0, 3);
    auswahl->addWidget(lblAktuelleAuswahl, 1, 0);
    // The current choice spans columns 1 to 3. Column 2 is the stretching one, so the delete
    // button is pushed to the right edge.
    auswahl->addWidget(stextAktuelleAuswahl, 1, 1, 1, 3);
    auswahl->setColumnStretch(2, 1);
    auto* listenLayout = new QVBoxLayout(pnlListe);
    listenLayout->setContentsMargins(0, 0, 0, 0);
    listenLayout->addWidget(clboxStueckliste, 1);
    listenLayout->addLayout(auswahl);
    listenLayout->addWidget(lblZusatztext);
    listenLayout->addWidget(memoZusatztext);

    scboxVorschau = new QScrollArea(this);
    scboxVorschau->setObjectName(QStringLiteral("scboxVorschau"));
    // A page narrower than the box stands in its middle, a wider one at its left edge.
    scboxVorschau->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scboxVorschau->setBackgroundRole(QPalette::Dark);
    // The label gets no parent here; setWidget below hands it to the scroll area.
    imgVorschau = new QLabel;
    imgVorschau->setObjectName(QStringLiteral("imgVorschau"));
    scboxVorschau->setWidget(imgVorschau);
    MemoInfoExport = new QLabel(this);
    MemoInfoExport->setObjectName(QStringLiteral("MemoInfoExport"));
    MemoInfoExport->setFrameShape(QFrame::StyledPanel);
    MemoInfoExport->setTextInteractionFlags(Qt::TextSelectableByMouse);

    BitBtnVorschau = Knopf(this, "BitBtnVorschau");
    BitBtnListe = Knopf(this, "BitBtnListe");
    BitBtnExport = Knopf(this, "BitBtnExport");
    BitBtnZWAblage = Knopf(this, "BitBtnZWAblage");
    BitBtnDrucken = Knopf(this, "BitBtnDrucken");
    OKBtn = Knopf(this, "OKBtn");
    auto* knoepfe = new QVBoxLayout;
    // All buttons are placed once; AnsichtSetzen hides the ones that do not belong to the current
    // view.
    for (QPushButton* knopf :
         {BitBtnVorschau, BitBtnListe, BitBtnDrucken, BitBtnExport, BitBtnZWAblage}) {
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(new THilfeKnopf(QStringLiteral("MaskeStueckliste"), this));

    auto* inhalt = new QVBoxLayout;
    inhalt->addWidget(pnlListe, 1);
    inhalt->addWidget(scboxVorschau, 1);
    inhalt->addWidget(MemoInfoExport);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(inhalt, 1);
    layout->addLayout(knoepfe);

    // The export dialog is created once and reused by each Exportieren.
    dlgStuecklisteExport = new TStuecklistenExportDialog(this);

    // SpaltenEinrichten must come before retranslateUi, which clamps the initial widths against
    // the limits it fills.
    SpaltenEinrichten();
    retranslateUi();
    AnsichtSetzen(false);
    resize(900, 600);

    // Every width change, whether made by the user or by code, passes through
    // SpaltenbreiteGeaendert.
    connect(hcStueckliste, &QHeaderView::sectionResized, this,
            [this](int spalte, int, int neu) { SpaltenbreiteGeaendert(spalte, neu); });
    // The selection model belongs to the model set above, so this connection is only possible
    // after setModel.
    connect(clboxStueckliste->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmStueckliste::ZeileGewaehlt);
    connect(modell_, &QAbstractItemModel::dataChanged, this, &TfrmStueckliste::ModellGeaendert);
    connect(seditAnzahlPos, &QSpinBox::valueChanged, this, &TfrmStueckliste::AnzahlGeaendert);
    connect(BitBtnLoeschen, &QPushButton::clicked, this, &TfrmStueckliste::PositionLoeschen);
    connect(BitBtnVorschau, &QPushButton::clicked, this, &TfrmStueckliste::Vorschau);
    connect(BitBtnListe, &QPushButton::clicked, this, &TfrmStueckliste::Liste);
    connect(BitBtnDrucken, &QPushButton::clicked, this, &TfrmStueckliste::Drucken);
    connect(BitBtnExport, &QPushButton::clicked, this, &TfrmStueckliste::Exportieren);
    connect(BitBtnZWAblage, &QPushButton::clicked, this, &TfrmStueckliste::InZwischenablage);
    connect(OKBtn, &QPushButton::clicked, this, &TfrmStueckliste::Zurueck);
}

TfrmStueckliste::~TfrmStueckliste() = default;

void TfrmStueckliste::SpaltenEinrichten() {
    // Column 0 may be 30 to 50 wide and columns 1 to 5 may be 30 to 600. Any further section keeps
    // 0 as both limits, so clamping gives it width 0.
    minBreite_.fill(0);
    maxBreite_.fill(0);
    minBreite_[0] = 30;
    maxBreite_[0] = 50;
    for (int i = 1; i <= 5; ++i) {
        minBreite_[static_cast<std::size_t>(i)] = 30;
        maxBreite_[static_cast<std::size_t>(i)] = 600;
    }
}

void TfrmStueckliste::retranslateUi() {
    setWindowTitle(tr("Varnel - TRV / ZEDE Shear Connectors - Connector Schedule"));
    lblAnzahlPos->setText(tr("Number of similar positions"));
    lblAktuelleAuswahl->setText(tr("Current Choice"));
    stextAktuelleAuswahl->setAccessibleName(tr("Current Choice"));
    lblZusatztext->setText(tr("Supplementary information to the connector schedule"));
    clboxStueckliste->setAccessibleName(tr("Connector Schedule"));
    scboxVorschau->setAccessibleName(tr("Preview"));
    BitBtnLoeschen->setText(tr("Position &Delete"));
    BitBtnVorschau->setText(tr("&Preview"));
    BitBtnListe->setText(tr("&List"));
    BitBtnExport->setText(tr("&Export"));
    BitBtnZWAblage->setText(tr("&Clipboard"));
    BitBtnDrucken->setText(tr("P&rint"));
    OKBtn->setText(tr("&Back"));
    MemoInfoExport->setText(
        tr("When exporting a long connector schedule as graphic it has to be taken") +
        QLatin1Char('\n') +
        tr("into account that there are no page breaks beforehand in the graphic.") +
        QLatin1Char('\n') +
        tr("With long connector schedules you can divide the connector schedule") +
        QLatin1Char('\n') +
        tr("into two or more export files through deactivating of single positions."));

    // Section 0 is the window's own; the others are the program's column list. Each section
    // gets the width of its text (trailing blanks count) plus 25, within its limits.
    std::array<QString, Spalten> texte;
    texte[0] = tr("Active");
    // Column i of the table takes entry i-1 of the program's list, since entry 0 belongs to the
    // window's own "Active" title.
    const std::vector<std::string>& spalten = zustand_.Texte().StuecklistenSpalten();
    for (int i = 1; i < Spalten; ++i) {
        texte[static_cast<std::size_t>(i)] = Q(TKTextlisten::Text(spalten, i - 1));
    }
    QStringList titel;
    for (const QString& text : texte) {
        titel << text.trimmed(); // the blanks only widen the column; a reader need not hear them
    }
    modell_->SetSpaltentitel(titel);
    const QFontMetrics fm(hcStueckliste->font());
    for (int i = 0; i < Spalten; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Example: a title measuring 90 pixels gets 115, one measuring 700 gets 115 clamped to
        // 600, and column 0 is fixed at 45, which lies within 30 to 50.
        const int breite = i == 0 ? 45 : fm.horizontalAdvance(texte[s]) + 25;
        breite_[s] = std::clamp(breite, minBreite_[s], maxBreite_[s]);
        // The sections that are never shown are not columns of the table at all.
        if (i < hcStueckliste->count()) {
            hcStueckliste->resizeSection(i, breite_[s]);
        }
    }
    // Row heights depend on the font as well, so they are recomputed after every language change.
    ZeilenhoehenSetzen();
}

void TfrmStueckliste::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    // The event is passed on in every case, so the base class still sees language changes.
    QDialog::changeEvent(ereignis);
}

void TfrmStueckliste::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // A fresh working copy each time the window is opened; a message box over the window
    // must not throw away what the user changed meanwhile.
    if (!ereignis->spontaneous()) {
        Laden();
    }
}

void TfrmStueckliste::Laden() {
    // While ladend_ is set, ZeileGewaehlt ignores the selection changes caused by the reload.
    ladend_ = true;
    AnsichtSetzen(false);
    modell_->Neuladen();
    ZeilenhoehenSetzen();
    stextAktuelleAuswahl->clear();
    ladend_ = false;
    if (modell_->rowCount() > 0) {
        // This runs after ladend_ is cleared, so selecting the first row fills the current choice
        // and the spin edit through ZeileGewaehlt.
        clboxStueckliste->setCurrentIndex(modell_->index(0, TStuecklistenModell::Aktiv));
    }
    memoZusatztext->setPlainText(
        Q(Stuecklistenbearbeitung::BemerkungText(zustand_.Modell().Stueckliste().GetBemerkung())));
    clboxStueckliste->setFocus();
}

void TfrmStueckliste::Uebernehmen() {
    // The working copy is written together with the remark text as it stands in the edit.
    bearbeitung_.Uebernehmen(memoZusatztext->toPlainText().toStdString());
    emit StuecklisteUebernommen();
}

void TfrmStueckliste::AnsichtSetzen(bool vorschau) {
    vorschauAnsicht_ = vorschau;
    pnlListe->setVisible(!vorschau);
    BitBtnVorschau->setVisible(!vorschau);
    scboxVorschau->setVisible(vorschau);
    BitBtnListe->setVisible(vorschau);
    BitBtnExport->setVisible(vorschau);
    BitBtnZWAblage->setVisible(vorschau);
    MemoInfoExport->setVisible(vorschau);
}

int TfrmStueckliste::GewaehlteZeile() const {
    const QModelIndexList gewaehlt = clboxStueckliste->selectionModel()->selectedRows();
    // Returns -1 when nothing is selected. Single selection means at most one row is ever
    // returned.
    return gewaehlt.isEmpty() ? -1 : gewaehlt.front().row();
}

QString TfrmStueckliste::AktuelleAuswahl() const {
    return stextAktuelleAuswahl->text();
}

void TfrmStueckliste::ZeilenhoehenSetzen() {
    // One line per row; an entry with more than its ten strings gets a line for each further
    // one, as the schedule always showed it.
    const int h = clboxStueckliste->fontMetrics().height();
    // Example: with a font height of 14, a row is 18 high, and an entry with two strings beyond
    // stk::Felder gets 18 + 2 * 14 = 46.
    const int grund = std::max(16, h + 4);
    clboxStueckliste->verticalHeader()->setDefaultSectionSize(grund);
    for (int zeile = 0; zeile < modell_->rowCount(); ++zeile) {
        const std::size_t n = bearbeitung_.Eintrag(zeile).size();
        if (n > stk::Felder) {
            clboxStueckliste->setRowHeight(zeile, grund + static_cast<int>(n - stk::Felder) * h);
        }
    }
}

void TfrmStueckliste::SpinwertSetzen(int zeile) {
    // spinSelbst_ makes AnzahlGeaendert ignore the valueChanged signal that setValue emits.
    spinSelbst_ = true;
    seditAnzahlPos->setValue(bearbeitung_.Anzahl(zeile));
    spinSelbst_ = false;
}

void TfrmStueckliste::ZeileGewaehlt() {
    if (ladend_) {
        return;
    }
    const int zeile = GewaehlteZeile();
    // When Gueltig rejects the row, the current choice is emptied and the spin edit keeps its
    // value.
    if (!bearbeitung_.Gueltig(zeile)) {
        stextAktuelleAuswahl->clear();
        return;
    }
    const StuecklistenEintrag& e = bearbeitung_.Eintrag(zeile);
    SpinwertSetzen(zeile);
    // Example: position "3" with designation "Beam A" shows as "Position: 3  /  Beam A".
    stextAktuelleAuswahl->setText(tr("Position") + QStringLiteral(": ") +
                                  Q(Feld(e, stk::Position)) + QStringLiteral("  /  ") +
                                  Bezeichnung(e));
}

void TfrmStueckliste::ModellGeaendert(const QModelIndex& oben, const QModelIndex& unten) {
    // A count typed into the list shows in the spin edit of the selected entry.
    const int zeile = GewaehlteZeile();
    // The spin edit is refreshed only when the changed range covers both the selected row and the
    // count column.
    if (zeile >= oben.row() && zeile <= unten.row() &&
        oben.column() <= TStuecklistenModell::AnzahlPos &&
        unten.column() >= TStuecklistenModell::AnzahlPos) {
        SpinwertSetzen(zeile);
    }
}

void TfrmStueckliste::AnzahlGeaendert(int wert) {
    // Only the user's own change counts: a value the window sets when another entry is
    // chosen must not be written into any entry.
    const int zeile = GewaehlteZeile();
    // The focus test lets only counts the user enters in the spin edit through. A value the window
    // sets itself, or a change with nothing selected, is dropped.
    if (spinSelbst_ || !seditAnzahlPos->hasFocus() || zeile < 0) {
        return;
    }
    // Writing through the model keeps the table cell and the working copy in step. The following
    // dataChanged reaches ModellGeaendert, which sets the spin edit again under spinSelbst_, so
    // the loop ends there.
    modell_->setData(modell_->index(zeile, TStuecklistenModell::AnzahlPos), wert, Qt::EditRole);
}

void TfrmStueckliste::SpaltenbreiteGeaendert(int spalte, int neu) {
    if (spalte < 0 || spalte >= Spalten) {
        return;
    }
    const auto s = static_cast<std::size_t>(spalte);
    // Example: dragging column 0 to 80 clamps to 50. The section is resized to 50, this method
    // runs again with 50, and 50 is stored.
    const int erlaubt = std::clamp(neu, minBreite_[s], maxBreite_[s]);
    if (erlaubt != neu) {
        hcStueckliste->resizeSection(spalte, erlaubt); // comes back here with the allowed width
        return;
    }
    breite_[s] = neu;
}

void TfrmStueckliste::PositionLoeschen() {
    const int zeile = GewaehlteZeile();
    if (zeile < 0) {
        return;
    }
    // ladend_ keeps the selection changes from the removal and from clearSelection out of
    // ZeileGewaehlt. The current choice is emptied afterwards.
    ladend_ = true;
    modell_->ZeileLoeschen(zeile);
    clboxStueckliste->clearSelection();
    // An empty index also clears the current cell, so no row is left marked after the deletion.
    clboxStueckliste->setCurrentIndex({});
    ladend_ = false;
    stextAktuelleAuswahl->clear();
}

void TfrmStueckliste::Zurueck() {
    // Edits are written back before the dialog closes with accept.
    Uebernehmen();
    stextAktuelleAuswahl->clear();
    accept();
}

void TfrmStueckliste::Vorschau() {
    AnsichtSetzen(true);
    // Writing back before drawing makes the preview show the current edits.
    Uebernehmen();
    const Sanduhr sanduhr;
    const TKModell& modell = zustand_.Modell();
    // Only std::range_error is caught. Its result is a null image, which makes Exportieren and
    // InZwischenablage do nothing.
    try {
        // vorschauMasse_ is passed here and again to the export, so a picture export uses the
        // metrics of the preview it writes.
        vorschau_ = StuecklisteVorschau(
            vorschauMasse_, GeometrieAusDrucker(druckerwahl_.Drucker()), BildschirmDpi,
            KopfAusModell(modell, modell.AktuelleAnwendung(), false), DruckdatenAusModell(modell));
    } catch (const std::range_error& e) {
        vorschau_ = QImage();
        fragen_.Meldung(tr("The preview could not be drawn: %1").arg(Q(e.what())));
    }
    imgVorschau->setPixmap(QPixmap::fromImage(vorschau_));
    imgVorschau->resize(vorschau_.size());
    BitBtnListe->setFocus();
}

void TfrmStueckliste::Liste() {
    AnsichtSetzen(false);
    clboxStueckliste->setFocus();
}

void TfrmStueckliste::Drucken() {
    Uebernehmen();
    QString vorschlag;
    // Example: project "/proj/Bau.v2.trv" gives "/proj/Bau.v2 - <schedule title>.pdf", because
    // completeBaseName removes only the last suffix. Without a project file name, the proposal
    // stays empty.
    if (!zustand_.Dateiname().isEmpty()) {
        const QFileInfo projekt(zustand_.Dateiname());
        vorschlag = projekt.dir().filePath(
            projekt.completeBaseName() + QStringLiteral(" - ") +
            Q(plattform::InstallierteTexte()(res::StuecklisteTitel)) + QStringLiteral(".pdf"));
    }
    // When the print job is not prepared, nothing is printed and no message is shown.
    if (!druckerwahl_.DruckauftragVorbereiten(fragen_, vorschlag)) {
        return;
    }
    std::string fehler;
    bool ok = false;
    {
        const Sanduhr sanduhr;
        const TKModell& modell = zustand_.Modell();
        const Kopfdaten kopf = KopfAusModell(modell, modell.AktuelleAnwendung(), false);
        const StuecklistenDruckdaten daten = DruckdatenAusModell(modell);
        Seitenmasse masse; // the preview keeps its own metrics for a later export
        // The callback reports its failure text through grund, and DokumentDrucken returns it in
        // fehler.
        ok = DokumentDrucken(
            druckerwahl_.Drucker(),
            [&](QPrinter& drucker, std::string& grund) {
                return StuecklisteDrucken(drucker, masse, kopf, daten, grund);
            },
            fehler);
    }
    if (!ok) {
        fragen_.Meldung(tr("The connector schedule could not be printed: %1").arg(Q(fehler)));
    }
}

void TfrmStueckliste::Exportieren() {
    // When no preview exists, or drawing it failed, there is nothing to export.
    if (vorschau_.isNull()) {
        return;
    }
    dlgStuecklisteExport->NamenVorschlagen();
    if (dlgStuecklisteExport->exec() != QDialog::Accepted ||
        dlgStuecklisteExport->selectedFiles().isEmpty()) {
        return;
    }
    const StuecklistenExportTyp typ = dlgStuecklisteExport->Typ();
    const QString gewaehlt = dlgStuecklisteExport->selectedFiles().front();
    // The proposal "*.svg" is a pattern, never a file name.
    if (QFileInfo(gewaehlt).fileName().contains(QLatin1Char('*'))) {
        return;
    }
    const QString datei = ExportDateiname(gewaehlt, typ);
    // The dialog asked about the name typed; a file of the changed name is not replaced
    // without asking either.
    if (datei != gewaehlt && QFileInfo::exists(datei) &&
        !fragen_.JaNein(tr("%1 already exists.\nDo you want to replace it?")
                            .arg(QFileInfo(datei).fileName()))) {
        return;
    }
    std::string fehler;
    bool ok = false;
    {
        const Sanduhr sanduhr;
        // The picture is the preview last drawn, not a fresh one, so edits made since Vorschau are
        // not in it.
        ok = StuecklisteExportSchreiben(datei, typ, vorschau_, vorschauMasse_, zustand_.Modell(),
                                        fehler);
    }
    if (!ok) {
        // The text export has its own message; a picture names the file it could not write.
        fragen_.Meldung(typ == StuecklistenExportTyp::Text
                            ? Q(fehler)
                            : Bildexport::Speicherfehler(datei, fehler));
    }
}

void TfrmStueckliste::InZwischenablage() {
    if (!vorschau_.isNull()) {
        // The preview image is copied only when one exists; otherwise the clipboard is left as it
        // is.
        QApplication::clipboard()->setImage(vorschau_);
    }
}

bool TfrmStueckliste::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Space switches the selected entry between active and not active, whichever cell of its
    // row has the focus (a cell being edited has its editor's keys).
    if (objekt == clboxStueckliste && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const int zeile = GewaehlteZeile();
        // Only a bare Space or Select key toggles the entry; with a modifier, the key goes on to
        // the table.
        if ((taste->key() == Qt::Key_Space || taste->key() == Qt::Key_Select) &&
            taste->modifiers() == Qt::NoModifier && zeile >= 0) {
            // The toggle goes through the model's check-state role, so the row's check mark and
            // the working copy change together.
            modell_->setData(modell_->index(zeile, TStuecklistenModell::Aktiv),
                             bearbeitung_.Aktiv(zeile) ? Qt::Unchecked : Qt::Checked,
                             Qt::CheckStateRole);
            // The key is consumed so that the table does not handle Space as well.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TfrmStueckliste::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    // Enter walks through the window (Shift+Enter backwards); the remark edit keeps its own
    // Enter for new lines and never passes it here.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
        (ereignis->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        // Forward without Shift and backward with it, following the focus chain of the window.
        focusNextPrevChild((ereignis->modifiers() & Qt::ShiftModifier) == 0);
        ereignis->accept();
        return;
    }
    // Every other key, Escape included, gets the dialog's usual handling.
    QDialog::keyPressEvent(ereignis);
}

} // namespace trv

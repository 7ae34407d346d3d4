/*
 * The input panel of the current position: a scroll area whose inner grid holds the application
 * case, the reinforcement basis, the load case, the load fields with their totals, concrete grade,
 * joint width and geometry. Each user action goes through Aendern, which hands a change function
 * and a step name built from the visible caption to the history's PositionAendern. Begonnen marks
 * the history and emits EingabeBegonnen before input starts, and EingabeGeschrieben follows each
 * write. EingabenAnzeigen, FelderAnzeigen and KnoepfeSetzen copy the model back into the controls
 * with anzeigeLaeuft_ set or signals blocked, so that showing values is never read as new input.
 * Leaving a field parses it with trv::FeldVerlassen, and a refused value is reported through
 * Rueckfragen and given the focus again.
 */
#include "ui/main/Eingabepanel.h"

#include "calculation/Lastfaelle.h"
#include "model/Textlisten.h"
#include "platform/Sprachmodule.h"
#include "ui/dialogs/beliebigeLast.h"
#include "ui/main/Eingabefeld.h"
#include "ui/main/EnterWeiter.h"
#include "ui/main/Fallsymbole.h"
#include "ui/main/Projektzustand.h"
#include "ui/main/Rueckfragen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace trv {

namespace {

// Model texts are std::string; fromStdString reads them as UTF-8.
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Spalten des Rasters: Beschriftung, Feld (links), Feld rechts, Einheit.
constexpr int kBeschriftung = 0;
constexpr int kLinks = 1;
constexpr int kRechts = 2;
// ganzeZeile spans columns 0 to 3, so this is the last column of the grid.
constexpr int kEinheit = 3;

// The five load rows in label order: dead load, factor, imposed load, factor, additional design
// load. retranslateUi indexes lastLabels with the same i, so this order must match it.
constexpr std::array kPunktlast{TFeld::PunktlastGk, TFeld::Punktlastgg, TFeld::PunktlastQk,
                                TFeld::Punktlastgq, TFeld::PunktlastF1};
// kLinks5[i] and kRechts5[i] share grid row i of the line load block and take the caption of
// lastLabels[i].
constexpr std::array kLinks5{TFeld::LinksGk, TFeld::Linksgg, TFeld::LinksQk, TFeld::Linksgq,
                             TFeld::LinksF1};
constexpr std::array kRechts5{TFeld::RechtsGk, TFeld::Rechtsgg, TFeld::RechtsQk, TFeld::Rechtsgq,
                              TFeld::RechtsF1};
// Top to bottom: the joint, the members, their edges and covers.
constexpr std::array kGeometrie{
    TFeld::Fugenlaenge,      TFeld::WandDicke,         TFeld::PlatteDicke,
    TFeld::Nutzhoehe,        TFeld::BauteilRandLinks,  TFeld::BauteilRandRechts,
    TFeld::BetondeckungOben, TFeld::BetondeckungUnten, TFeld::BetondeckungVorn};

// A TFeld is used directly as the index into felder_, feldLabels_ and einheiten_; FeldWerte walks
// 0..AnzFelder-1 the same way.
std::size_t Index(TFeld feld) {
    return static_cast<std::size_t>(feld);
}

// This rests on the enum order: a field counts as a load field when its value is at or after
// PunktlastGk.
bool IstLastfeld(TFeld feld) {
    return feld >= TFeld::PunktlastGk;
}

// A snapshot of every field's value. FeldVerlassen compares two snapshots to see whether a step,
// with its follow-up changes, altered any field.
std::array<double, AnzFelder> FeldWerte(const TKAnwendung& a) {
    std::array<double, AnzFelder> werte{};
    for (int i = 0; i < AnzFelder; ++i) {
        werte[static_cast<std::size_t>(i)] = FeldWert(a, static_cast<TFeld>(i));
    }
    return werte;
}

// A sunken horizontal rule that separates the panel's sections.
QFrame* Trennlinie(QWidget* eltern) {
    auto* linie = new QFrame(eltern);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

// A bold section heading; its text is set later in retranslateUi.
QLabel* Ueberschrift(QWidget* eltern) {
    auto* label = new QLabel(eltern);
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

} // namespace

// dialogstart_ holds how the load profile dialog is run; by default it is run modally with exec().
TEingabepanel::TEingabepanel(Projektzustand& zustand, Rueckfragen& fragen, QWidget* eltern)
    : QScrollArea(eltern), zustand_(zustand), fragen_(fragen),
      dialogstart_([](TfrmbeliebigeLast& d) { return d.exec(); }) {
    setObjectName(QStringLiteral("scBoxEingabePanel"));
    setWidgetResizable(true);
    // Horizontal scrolling is off; minimumSizeHint instead asks for the inner panel's full width
    // plus the vertical bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The scroll area itself takes no focus, so Tab moves straight to the controls inside it.
    setFocusPolicy(Qt::NoFocus);
    Aufbauen();
    // Enter moves the focus without the scroll area's help: keep the focused control in view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        // The isAncestorOf check keeps focus changes in other windows or panels from scrolling
        // this one.
        if (neu != nullptr && widget()->isAncestorOf(neu)) {
            ensureWidgetVisible(neu);
        }
    });
    // retranslateUi fills the combo boxes and captions. It must run before EingabenAnzeigen sets
    // the combo indices and before any step name is built from those captions.
    retranslateUi();
    // EnterWeiter gets the input-ok state as a callable, so it reads the current state each time
    // rather than a copy.
    auto* enter = new EnterWeiter(this, [this] { return zustand_.EingabeOk(); });
    enter->Einrichten(widget());
    EingabenAnzeigen();
}

// Builds every control once, top to bottom. zeile counts grid rows, and column 0 alone stretches,
// so the captions take up any extra width.
void TEingabepanel::Aufbauen() {
    auto* pnl = new QWidget;
    pnl->setObjectName(QStringLiteral("pnlEingaben"));
    auto* raster = new QGridLayout(pnl);
    raster->setColumnStretch(kBeschriftung, 1);
    raster->setHorizontalSpacing(6);
    int zeile = 0;
    // The lambda captures zeile by reference, so each full-width row advances the same counter
    // that the per-column rows use.
    const auto ganzeZeile = [&](QWidget* w) { raster->addWidget(w, zeile++, 0, 1, 4); };

    // Application case
    lblAnwendungsfall_ = Ueberschrift(pnl);
    ganzeZeile(lblAnwendungsfall_);
    auto* faelle = new QWidget(pnl);
    faelle->setObjectName(QStringLiteral("tbarAnwendungsfall"));
    auto* faelleZeile = new QHBoxLayout(faelle);
    faelleZeile->setContentsMargins(0, 0, 0, 0);
    anwendungsfaelle_ = new QButtonGroup(this);
    // Button i stands for the case with code i. Its id in the group is that code, so
    // AnwendungsfallKnopf finds it again with CodeZahl.
    const char* namen[] = {"tbEinzel", "tbReihePlatte", "tbReiheWand"};
    for (int i = 0; i < 3; ++i) {
        const TAnwendungsfall fall = *CodeAusZahl<TAnwendungsfall>(i);
        auto* knopf = new QToolButton(faelle);
        knopf->setObjectName(QString::fromLatin1(namen[i]));
        knopf->setCheckable(true);
        knopf->setIcon(AnwendungsfallSymbol(fall));
        knopf->setIconSize(QSize(32, 32));
        knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
        anwendungsfaelle_->addButton(knopf, CodeZahl(fall));
        tbAnwendungsfall_[static_cast<std::size_t>(i)] = knopf;
        faelleZeile->addWidget(knopf);
    }
    lblAnwendungsfallText_ = new QLabel(faelle);
    lblAnwendungsfallText_->setWordWrap(true);
    faelleZeile->addWidget(lblAnwendungsfallText_, 1);
    // The heading is tied to the first case button, which is also the first stop of the tab order.
    lblAnwendungsfall_->setBuddy(tbAnwendungsfall_[0]);
    ganzeZeile(faelle);
    // idClicked passes the button id, which is the case code that AnwendungsfallGeklickt converts
    // back.
    connect(anwendungsfaelle_, &QButtonGroup::idClicked, this,
            &TEingabepanel::AnwendungsfallGeklickt);

    // Reinforcement basis
    rgBewehrungCalc_ = new QGroupBox(pnl);
    rgBewehrungCalc_->setObjectName(QStringLiteral("rgBewehrungCalc"));
    auto* bewehrungSpalte = new QVBoxLayout(rgBewehrungCalc_);
    bewehrungsGruppe_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(rgBewehrungCalc_);
        // The ids 0 and 1 are the basis values stored by SetBewehrungCalc and read back by
        // KnoepfeSetzen.
        bewehrungsGruppe_->addButton(radio, i);
        bewehrung_[static_cast<std::size_t>(i)] = radio;
        bewehrungSpalte->addWidget(radio);
    }
    ganzeZeile(rgBewehrungCalc_);
    connect(bewehrungsGruppe_, &QButtonGroup::idClicked, this, [this](int basis) {
        TKAnwendung& a = zustand_.Anwendung();
        // Clicking the basis that is already active records no history step.
        if (basis == a.BewehrungCalc()) {
            return;
        }
        // Begonnen runs before the change, so outside input mode the history is marked and
        // EingabeBegonnen is sent before the step is recorded.
        Begonnen();
        Aendern(KnopfName(bewehrung_[static_cast<std::size_t>(basis)]),
                [&](TKAnwendung& p) { p.SetBewehrungCalc(static_cast<std::uint8_t>(basis)); });
        emit EingabeGeschrieben();
    });

    // Loads
    ganzeZeile(Trennlinie(pnl));
    lblBelastung_ = Ueberschrift(pnl);
    lblBelastung_->setObjectName(QStringLiteral("lblBelastung"));
    ganzeZeile(lblBelastung_);
    tbarBelastungsfall_ = new QWidget(pnl);
    tbarBelastungsfall_->setObjectName(QStringLiteral("tbarBelastungsfall"));
    auto* lastZeile = new QHBoxLayout(tbarBelastungsfall_);
    lastZeile->setContentsMargins(0, 0, 0, 0);
    belastungsfaelle_ = new QButtonGroup(this);
    // As with the case buttons, index i is the TBelastungsfall code; index 0, the point load, is
    // hidden below.
    const char* lastNamen[] = {"tbPunktlast", "tbkonstanteLast", "tbLinienlast", "tbbeliebigeLast"};
    for (int i = 0; i < 4; ++i) {
        const TBelastungsfall fall = *CodeAusZahl<TBelastungsfall>(i);
        auto* knopf = new QToolButton(tbarBelastungsfall_);
        knopf->setObjectName(QString::fromLatin1(lastNamen[i]));
        knopf->setCheckable(true);
        knopf->setIcon(BelastungsfallSymbol(fall));
        knopf->setIconSize(QSize(24, 24));
        knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        belastungsfaelle_->addButton(knopf, CodeZahl(fall));
        tbBelastungsfall_[static_cast<std::size_t>(i)] = knopf;
        lastZeile->addWidget(knopf);
    }
    lastZeile->addStretch(1);
    tbBelastungsfall_[0]->hide(); // the point load follows the single connector only
    ganzeZeile(tbarBelastungsfall_);
    connect(belastungsfaelle_, &QButtonGroup::idClicked, this,
            &TEingabepanel::BelastungsfallGeklickt);

    // Creates a field and registers it in felder_ under its TFeld. Leaving the field triggers
    // validation; typing in it starts input.
    const auto feldAnlegen = [&](TFeld feld) {
        auto* f = new TEingabefeld(pnl);
        f->setMinimumWidth(72);
        f->setMaximumWidth(110);
        felder_[Index(feld)] = f;
        connect(f, &TEingabefeld::Verlassen, this, &TEingabepanel::FeldVerlassen);
        // textEdited fires only on user typing, not on setText, so FelderAnzeigen writing values
        // does not call Begonnen.
        connect(f, &QLineEdit::textEdited, this, &TEingabepanel::FeldBearbeitet);
        return f;
    };
    // The design load totals are read-only line edits: index 0 is the point load, 1 is left and 2
    // is right. FelderAnzeigen fills them from Fd.
    const auto summeAnlegen = [&](int last) {
        auto* f = new QLineEdit(pnl);
        f->setEnabled(false);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setMinimumWidth(72);
        f->setMaximumWidth(110);
        summen_[static_cast<std::size_t>(last)] = f;
        return f;
    };

    // Point load: one column.
    for (TFeld feld : kPunktlast) {
        auto* label = new QLabel(pnl);
        auto* einheit = new QLabel(pnl);
        auto* f = feldAnlegen(feld);
        label->setBuddy(f);
        feldLabels_[Index(feld)] = label;
        einheiten_[Index(feld)] = einheit;
        raster->addWidget(label, zeile, kBeschriftung);
        raster->addWidget(f, zeile, kLinks);
        raster->addWidget(einheit, zeile, kEinheit);
        ++zeile;
        // The whole block is collected so that BelastungsfallAnzeigen can show or hide it in one
        // pass.
        pnlPunktlastTeile_.insert(pnlPunktlastTeile_.end(), {label, f, einheit});
    }
    summenLabels_[0] = new QLabel(pnl);
    auto* summeEinheit = new QLabel(pnl);
    raster->addWidget(summenLabels_[0], zeile, kBeschriftung);
    raster->addWidget(summeAnlegen(0), zeile, kLinks);
    raster->addWidget(summeEinheit, zeile, kEinheit);
    // The name lets retranslateUi find this unit label with findChild, since no member keeps it.
    summeEinheit->setObjectName(QStringLiteral("einheitPunktlastSumme"));
    ++zeile;
    pnlPunktlastTeile_.insert(pnlPunktlastTeile_.end(),
                              {summenLabels_[0], summen_[0], summeEinheit});

    // Line load: a left and a right column.
    lblLinks_ = new QLabel(pnl);
    lblRechts_ = new QLabel(pnl);
    lblLinienEinheit_ = new QLabel(pnl);
    lblLinks_->setAlignment(Qt::AlignCenter);
    lblRechts_->setAlignment(Qt::AlignCenter);
    raster->addWidget(lblLinks_, zeile, kLinks);
    raster->addWidget(lblRechts_, zeile, kRechts);
    raster->addWidget(lblLinienEinheit_, zeile, kEinheit);
    ++zeile;
    pnlLinienlastTeile_.insert(pnlLinienlastTeile_.end(),
                               {lblLinks_, lblRechts_, lblLinienEinheit_});
    // The line load rows have no unit label of their own, because the "[kN/m]" header covers them.
    // The right fields get no caption in feldLabels_, so FeldName falls back to their accessible
    // names.
    for (std::size_t i = 0; i < kLinks5.size(); ++i) {
        auto* label = new QLabel(pnl);
        auto* links = feldAnlegen(kLinks5[i]);
        auto* rechts = feldAnlegen(kRechts5[i]);
        label->setBuddy(links);
        feldLabels_[Index(kLinks5[i])] = label;
        raster->addWidget(label, zeile, kBeschriftung);
        raster->addWidget(links, zeile, kLinks);
        raster->addWidget(rechts, zeile, kRechts);
        ++zeile;
        pnlLinienlastTeile_.insert(pnlLinienlastTeile_.end(), {label, links, rechts});
    }
    summenLabels_[1] = new QLabel(pnl);
    raster->addWidget(summenLabels_[1], zeile, kBeschriftung);
    raster->addWidget(summeAnlegen(1), zeile, kLinks);
    raster->addWidget(summeAnlegen(2), zeile, kRechts);
    ++zeile;
    pnlLinienlastTeile_.insert(pnlLinienlastTeile_.end(),
                               {summenLabels_[1], summen_[1], summen_[2]});
    // With the constant line load the end follows the start as it is typed.
    connect(felder_[Index(TFeld::LinksF1)], &QLineEdit::textChanged, this,
            [this](const QString& text) {
                // The model's load case is checked on each change, not the checked button.
                if (zustand_.Anwendung().BelastungDesign().Belastungsfall() ==
                    TBelastungsfall::Konstant) {
                    felder_[Index(TFeld::RechtsF1)]->setText(text);
                }
            });

    // Concrete grade and joint width
    ganzeZeile(Trennlinie(pnl));
    lblBetonguete_ = new QLabel(pnl);
    cboxBetonguete_ = new QComboBox(pnl);
    cboxBetonguete_->setObjectName(QStringLiteral("cboxBetonguete"));
    lblBetonguete_->setBuddy(cboxBetonguete_);
    raster->addWidget(lblBetonguete_, zeile, kBeschriftung);
    raster->addWidget(cboxBetonguete_, zeile++, kLinks, 1, 2);
    lblFugenbreite_ = new QLabel(pnl);
    cBoxFugenbreite_ = new QComboBox(pnl);
    cBoxFugenbreite_->setObjectName(QStringLiteral("cBoxFugenbreite"));
    lblFugenbreite_->setBuddy(cBoxFugenbreite_);
    raster->addWidget(lblFugenbreite_, zeile, kBeschriftung);
    raster->addWidget(cBoxFugenbreite_, zeile++, kLinks, 1, 2);
    // activated fires only on a user's choice, not on setCurrentIndex. An index with no code keeps
    // the current grade through value_or.
    connect(cboxBetonguete_, &QComboBox::activated, this, [this](int index) {
        Begonnen();
        Aendern(AuswahlName(lblBetonguete_, cboxBetonguete_), [&](TKAnwendung& a) {
            a.SetBetonguete(CodeAusZahl<TBetonguete>(index).value_or(a.Betonguete()));
        });
        emit EingabeGeschrieben();
    });
    connect(cBoxFugenbreite_, &QComboBox::activated, this, [this](int index) {
        Begonnen();
        Aendern(AuswahlName(lblFugenbreite_, cBoxFugenbreite_), [&](TKAnwendung& a) {
            // The same rule applies here: an index without a TFugenbreite code leaves the joint
            // width unchanged.
            a.Geometrie().SetFugenbreite(
                CodeAusZahl<TFugenbreite>(index).value_or(a.Geometrie().Fugenbreite()));
        });
        emit EingabeGeschrieben();
    });

    // Geometry
    ganzeZeile(Trennlinie(pnl));
    // The geometry rows are built like the point load rows but are not grouped, because
    // AnwendungsfallAnzeigen shows or hides them row by row.
    for (TFeld feld : kGeometrie) {
        auto* label = new QLabel(pnl);
        auto* einheit = new QLabel(pnl);
        auto* f = feldAnlegen(feld);
        label->setBuddy(f);
        feldLabels_[Index(feld)] = label;
        einheiten_[Index(feld)] = einheit;
        raster->addWidget(label, zeile, kBeschriftung);
        raster->addWidget(f, zeile, kLinks);
        raster->addWidget(einheit, zeile, kEinheit);
        ++zeile;
    }
    // The front cover has no use in any application case.
    ZeileZeigen(TFeld::BetondeckungVorn, false);
    // Stretching the row below the last one keeps all rows packed at the top when the area is
    // taller than the grid.
    raster->setRowStretch(zeile, 1);
    // The scroll area takes ownership of the inner panel; widget() returns it from here on.
    setWidget(pnl);

    // Focus order as the panel reads: the line load start column before the end column.
    std::vector<QWidget*> ordnung;
    for (auto* k : tbAnwendungsfall_) {
        ordnung.push_back(k);
    }
    ordnung.insert(ordnung.end(), bewehrung_.begin(), bewehrung_.end());
    // The loop starts at 1 because the point load button is hidden and would be a dead tab stop.
    for (std::size_t i = 1; i < tbBelastungsfall_.size(); ++i) {
        ordnung.push_back(tbBelastungsfall_[i]);
    }
    for (TFeld feld : kPunktlast) {
        ordnung.push_back(Feld(feld));
    }
    // All left fields come before all right fields, so Tab moves down one column and then down the
    // next.
    for (TFeld feld : kLinks5) {
        ordnung.push_back(Feld(feld));
    }
    for (TFeld feld : kRechts5) {
        ordnung.push_back(Feld(feld));
    }
    ordnung.push_back(cboxBetonguete_);
    ordnung.push_back(cBoxFugenbreite_);
    for (TFeld feld : kGeometrie) {
        ordnung.push_back(Feld(feld));
    }
    // Each control is chained after its predecessor, which gives the order of the vector as the
    // tab order.
    for (std::size_t i = 1; i < ordnung.size(); ++i) {
        setTabOrder(ordnung[i - 1], ordnung[i]);
    }
}

// Sets every visible text from tr and the project's text lists. It runs at construction and on
// each language change.
void TEingabepanel::retranslateUi() {
    const TKTextlisten& texte = zustand_.Texte();
    lblAnwendungsfall_->setText(tr("Application case"));
    // Rows follow the case codes: column 0 is the button text, tool tip and accessible name, and
    // column 1 is the status tip.
    const QString faelle[3][2] = {
        {tr("Single Shear Connector"),
         tr("Calculation of a single double shear connector in a beam")},
        {tr("Row of connectors in a slab"),
         tr("Calculation for a row type of arrangement of connectors in a slab")},
        {tr("Row of connectors in wall"),
         tr("Calculation for a row type of connector arrangement in a wall")}};
    for (std::size_t i = 0; i < 3; ++i) {
        tbAnwendungsfall_[i]->setToolTip(faelle[i][0]);
        tbAnwendungsfall_[i]->setStatusTip(faelle[i][1]);
        tbAnwendungsfall_[i]->setAccessibleName(faelle[i][0]);
        tbAnwendungsfall_[i]->setText(faelle[i][0]);
    }
    const int fall = CodeZahl(zustand_.Anwendung().Anwendungsfall());
    // The short text of the current case is shown beside the buttons; AnwendungsfallAnzeigen
    // updates it when the case changes.
    lblAnwendungsfallText_->setText(Text(TKTextlisten::Text(texte.AnwendungsfallKurz(), fall)));

    rgBewehrungCalc_->setTitle(tr("Determination of reinforcement"));
    for (std::size_t i = 0; i < 2; ++i) {
        bewehrung_[i]->setText(
            Text(TKTextlisten::Text(texte.BewehrungsBasis(), static_cast<int>(i))));
    }

    // Columns are the button text with its mnemonic, the tool tip and the status tip; the hidden
    // point load button has neither tip.
    const QString lasten[4][3] = {
        {tr("&Single load"), QString(), QString()},
        {tr("con&stant"), tr("Uniform distributed load"),
         tr("input an uniform distributed load onto the building component to be connected")},
        {tr("&Uniformly"), tr("Increasing distributed load"),
         tr("input an increasing distributed load onto the building component to be connected")},
        {tr("&Arbitrary"), tr("Varying distributed load"),
         tr("Entry of a varying distributed load on the building component to be connected")}};
    for (std::size_t i = 0; i < 4; ++i) {
        tbBelastungsfall_[i]->setText(lasten[i][0]);
        tbBelastungsfall_[i]->setToolTip(lasten[i][1]);
        tbBelastungsfall_[i]->setStatusTip(lasten[i][2]);
    }
    // This matches the heading that AnwendungsfallAnzeigen sets when the case changes.
    lblBelastung_->setText(zustand_.Anwendung().Anwendungsfall() == TAnwendungsfall::Einzeldorn
                               ? tr("Point Load")
                               : tr("Distributed Load"));

    const QString lastLabels[5] = {tr("Dead load"), tr("Partial safety factor"), tr("Imposed load"),
                                   tr("Partial safety factor"), tr("Add. design load")};
    for (std::size_t i = 0; i < 5; ++i) {
        feldLabels_[Index(kPunktlast[i])]->setText(lastLabels[i]);
        feldLabels_[Index(kLinks5[i])]->setText(lastLabels[i]);
        // The partial safety factors (rows 1 and 3) are pure numbers.
        einheiten_[Index(kPunktlast[i])]->setText(i % 2 == 1 ? QString() : tr("[kN]"));
        Feld(kPunktlast[i])->setAccessibleName(lastLabels[i]);
        // The accessible names tell left from right, and FeldName uses them for the right fields,
        // which have no caption.
        Feld(kLinks5[i])->setAccessibleName(lastLabels[i] + QLatin1Char(' ') + tr("left"));
        Feld(kRechts5[i])->setAccessibleName(lastLabels[i] + QLatin1Char(' ') + tr("right"));
    }
    summenLabels_[0]->setText(tr("Total design load"));
    summenLabels_[1]->setText(tr("Total design load"));
    summen_[0]->setAccessibleName(tr("Total design load"));
    summen_[1]->setAccessibleName(tr("Total design load") + QLatin1Char(' ') + tr("left"));
    summen_[2]->setAccessibleName(tr("Total design load") + QLatin1Char(' ') + tr("right"));
    findChild<QLabel*>(QStringLiteral("einheitPunktlastSumme"))->setText(tr("[kN]"));
    lblLinks_->setText(tr("left"));
    lblRechts_->setText(tr("right"));
    lblLinienEinheit_->setText(tr("[kN/m]"));

    lblBetonguete_->setText(tr("Concrete quality"));
    lblFugenbreite_->setText(tr("Maximum joint width"));
    {
        // The blockers last until the end of the block, so clear and addItem send no activated or
        // index signals.
        const QSignalBlocker b1(cboxBetonguete_);
        const QSignalBlocker b2(cBoxFugenbreite_);
        cboxBetonguete_->clear();
        for (const std::string& t : texte.Betongueten()) {
            cboxBetonguete_->addItem(Text(t));
        }
        cBoxFugenbreite_->clear();
        for (const std::string& t : texte.FugenbreitenTexte()) {
            cBoxFugenbreite_->addItem(Text(t));
        }
        const TKAnwendung& a = zustand_.Anwendung();
        // The item order of the text lists must follow the code order, because the code number is
        // used as the combo index.
        cboxBetonguete_->setCurrentIndex(CodeZahl(a.Betonguete()));
        cBoxFugenbreite_->setCurrentIndex(CodeZahl(a.Geometrie().Fugenbreite()));
    }

    // Captions are looked up by field, so this list does not need to follow the order of
    // kGeometrie.
    const std::pair<TFeld, QString> geometrie[] = {
        {TFeld::Nutzhoehe, tr("Eff. structural height")},
        {TFeld::Fugenlaenge, tr("Joint length")},
        {TFeld::BetondeckungOben, tr("Concrete cover above")},
        {TFeld::BetondeckungUnten, tr("Concrete cover below")},
        {TFeld::BetondeckungVorn, tr("Concrete cover to front")},
        {TFeld::PlatteDicke, tr("Slab thickness")},
        {TFeld::WandDicke, tr("Wall thickness")},
        {TFeld::BauteilRandLinks, tr("Edge distance left")},
        {TFeld::BauteilRandRechts, tr("Edge distance right")}};
    for (const auto& [feld, text] : geometrie) {
        feldLabels_[Index(feld)]->setText(text);
        einheiten_[Index(feld)]->setText(tr("[mm]"));
        Feld(feld)->setAccessibleName(text);
    }
}

void TEingabepanel::changeEvent(QEvent* ereignis) {
    // The texts are rebuilt before the base class handles the event.
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QScrollArea::changeEvent(ereignis);
}

// The project's decimal separator, used both to parse typed values and to format shown ones.
char TEingabepanel::Trenner() const {
    return zustand_.Dezimaltrenner();
}

QAbstractButton* TEingabepanel::AnwendungsfallKnopf(TAnwendungsfall fall) const {
    return anwendungsfaelle_->button(CodeZahl(fall));
}

QAbstractButton* TEingabepanel::BelastungsfallKnopf(TBelastungsfall fall) const {
    return belastungsfaelle_->button(CodeZahl(fall));
}

QAbstractButton* TEingabepanel::BewehrungsKnopf(int basis) const {
    return bewehrungsGruppe_->button(basis);
}

// The first case button is the first stop of the tab order set in Aufbauen.
QWidget* TEingabepanel::ErstesFeld() const {
    return tbAnwendungsfall_[0];
}

bool TEingabepanel::FeldSichtbar(TFeld feld) const {
    // isHidden reports the row's own state even while the panel itself is not on screen, where
    // isVisible would be false.
    return !Feld(feld)->isHidden();
}

// This is called only with geometry fields, which have both a caption and a unit label.
void TEingabepanel::ZeileZeigen(TFeld feld, bool sichtbar) {
    feldLabels_[Index(feld)]->setVisible(sichtbar);
    Feld(feld)->setVisible(sichtbar);
    einheiten_[Index(feld)]->setVisible(sichtbar);
}

void TEingabepanel::TeileZeigen(const std::vector<QWidget*>& teile, bool sichtbar) {
    for (QWidget* w : teile) {
        w->setVisible(sichtbar);
    }
}

bool TEingabepanel::Aendern(const QString& name,
                            const std::function<void(TKAnwendung&)>& aenderung) {
    // Every change to the position passes through here, so it becomes one named step in the
    // history.
    return zustand_.Verlauf().PositionAendern(name, aenderung);
}

namespace {

// A caption as a step's name reads it: without its mnemonic, a closing colon or unit brackets.
QString Beschriftung(QString text) {
    // For example, "&Single load" becomes "Single load", "[mm]" becomes "mm", and "Joint length:"
    // becomes "Joint length".
    text.remove(QLatin1Char('&')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.trimmed();
}

// Name and value with a blank between, the value left out when empty.
QString MitWert(const QString& name, const QString& wert) {
    // For example, ("Joint length", "5000") gives "Joint length 5000", and ("Joint length", "")
    // gives "Joint length".
    return wert.isEmpty() ? name : name + QLatin1Char(' ') + wert;
}

} // namespace

QString TEingabepanel::FeldName(TFeld feld) const {
    // "joint length 5000 mm": the caption as the panel shows it, the value typed, the unit.
    const QLabel* label = feldLabels_[Index(feld)];
    const QLabel* einheit = einheiten_[Index(feld)];
    // A right line load field has no caption, so its accessible name, such as "Dead load right",
    // is used. An empty unit text, as with the safety factors, is dropped by MitWert.
    return MitWert(MitWert(Beschriftung(label ? label->text() : Feld(feld)->accessibleName()),
                           Feld(feld)->text().trimmed()),
                   einheit ? Beschriftung(einheit->text()) : QString());
}

QString TEingabepanel::KnopfName(const QAbstractButton* knopf) const {
    // A button with no text is named by its tool tip; "con&stant" is named "constant".
    return Beschriftung(knopf->text().isEmpty() ? knopf->toolTip() : knopf->text());
}

QString TEingabepanel::AuswahlName(const QLabel* label, const QComboBox* auswahl) const {
    // The caption followed by the chosen item's text, for example "Concrete quality" plus the
    // selected grade.
    return MitWert(Beschriftung(label->text()), auswahl->currentText());
}

void TEingabepanel::Begonnen() {
    // In amEingabe mode this does nothing, so only the first call made outside that mode marks the
    // history.
    if (zustand_.Modus() != amEingabe) {
        zustand_.Verlauf().Vormerken();
        emit EingabeBegonnen();
    }
}

void TEingabepanel::FeldBearbeitet() {
    Begonnen();
}

void TEingabepanel::FeldVerlassen(TEingabefeld* feld) {
    // pruefungLaeuft_ covers the message box and the refocus below, whose focus changes must not
    // validate the field again. anzeigeLaeuft_ covers displaying values.
    if (pruefungLaeuft_ || anzeigeLaeuft_) {
        return;
    }
    TKAnwendung& a = zustand_.Anwendung();
    const auto stelle = std::find(felder_.begin(), felder_.end(), feld);
    if (stelle == felder_.end()) {
        return;
    }
    // The field's kind is its position in felder_, which is the same index that feldAnlegen stored
    // it under.
    const auto art = static_cast<TFeld>(stelle - felder_.begin());
    // A field passed through without typing changes nothing: its follow-up would overwrite
    // what the engineer set elsewhere (the effective height after the slab thickness).
    if (!feld->isModified()) {
        zustand_.SetEingabeOk(true);
        return;
    }
    const std::array<double, AnzFelder> vorher = FeldWerte(a);
    TEingabeFehler fehler = TEingabeFehler::Keiner;
    Aendern(FeldName(art), [&](TKAnwendung& p) {
        // The free function parses the text with the project's separator and writes the field and
        // its follow-up values into p, all inside the history step. It returns the error code.
        fehler = trv::FeldVerlassen(p, art, feld->text().toStdString(), Trenner());
    });
    const bool ok = fehler == TEingabeFehler::Keiner;
    zustand_.SetEingabeOk(ok);
    if (!ok) {
        pruefungLaeuft_ = true;
        fragen_.Meldung(Text(EingabeMeldung(fehler, plattform::InstallierteTexte())));
        // The refused field takes the focus back with its text selected, so the user can retype
        // it.
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        pruefungLaeuft_ = false;
        // A refused load field emits nothing more; any other refused field still emits
        // EingabeGeschrieben.
        if (!IstLastfeld(art)) {
            emit EingabeGeschrieben();
        }
        return;
    }
    // Clearing the flag makes a second pass through the field without typing return early above.
    feld->setModified(false);
    // Any input that changed, the follow-ups' included, invalidates the results shown.
    if (FeldWerte(a) != vorher) {
        Begonnen();
    }
    // The fields show the value as the model stores it, along with any follow-up values it
    // changed.
    FelderAnzeigen();
    emit EingabeGeschrieben();
}

void TEingabepanel::FelderAnzeigen() {
    const TKAnwendung& a = zustand_.Anwendung();
    // The previous flag is restored rather than cleared, so a call from EingabenAnzeigen leaves
    // that caller's flag set.
    const bool vorher = anzeigeLaeuft_;
    anzeigeLaeuft_ = true;
    for (int i = 0; i < AnzFelder; ++i) {
        const auto feld = static_cast<TFeld>(i);
        const QString text = Text(FeldText(a, feld, Trenner()));
        // Only changed texts are written. setText also clears the modified flag and fires
        // textChanged, which runs the mirror from left to right for a constant load.
        if (Feld(feld)->text() != text) {
            Feld(feld)->setText(text);
        }
    }
    const TKBelastung& b = a.BelastungDesign();
    summen_[0]->setText(Text(LastText(b.Punktlast().Fd(), Trenner())));
    summen_[1]->setText(Text(LastText(b.LinienLastLinks().Fd(), Trenner())));
    summen_[2]->setText(Text(LastText(b.LinienLastRechts().Fd(), Trenner())));
    anzeigeLaeuft_ = vorher;
}

void TEingabepanel::KnoepfeSetzen() {
    const TKAnwendung& a = zustand_.Anwendung();
    // The groups are blocked so that checking buttons to match the model sends no group signals.
    const QSignalBlocker b1(anwendungsfaelle_);
    const QSignalBlocker b2(belastungsfaelle_);
    const QSignalBlocker b3(bewehrungsGruppe_);
    AnwendungsfallKnopf(a.Anwendungsfall())->setChecked(true);
    BelastungsfallKnopf(a.BelastungDesign().Belastungsfall())->setChecked(true);
    // The basis is clamped to the two radio buttons; a stored value of 2 would check radio 1.
    bewehrung_[std::min<std::size_t>(a.BewehrungCalc(), 1)]->setChecked(true);
}

// Refreshes the whole panel from the position: combos, buttons, visible rows, enabled fields and
// texts, in that order.
void TEingabepanel::EingabenAnzeigen() {
    const TKAnwendung& a = zustand_.Anwendung();
    const bool vorher = anzeigeLaeuft_;
    anzeigeLaeuft_ = true;
    {
        const QSignalBlocker b1(cboxBetonguete_);
        const QSignalBlocker b2(cBoxFugenbreite_);
        cboxBetonguete_->setCurrentIndex(CodeZahl(a.Betonguete()));
        cBoxFugenbreite_->setCurrentIndex(CodeZahl(a.Geometrie().Fugenbreite()));
    }
    const TAnwendungsfall fall = a.Anwendungsfall();
    KnoepfeSetzen();
    AnwendungsfallAnzeigen(fall);
    BelastungsfallAnzeigen(a.BelastungDesign().Belastungsfall());
    FelderAnzeigen();
    anzeigeLaeuft_ = vorher;
    // Every field now shows what the position holds: no refused text is left to block the
    // calculation.
    zustand_.SetEingabeOk(true);
}

bool TEingabepanel::EingabeAbschliessen() {
    // A value typed into the focused field has not been left yet, so it is validated here before
    // the caller goes on.
    auto* feld = qobject_cast<TEingabefeld*>(QApplication::focusWidget());
    if (feld != nullptr && widget()->isAncestorOf(feld)) {
        FeldVerlassen(feld);
    }
    // This is false when the field was just refused, and so the caller keeps the current state.
    return zustand_.EingabeOk();
}

// For a single connector the edge distances show and the joint length and load case bar hide. A
// slab row shows the joint length; a wall row shows the joint length and the wall thickness.
void TEingabepanel::AnwendungsfallAnzeigen(TAnwendungsfall fall) {
    const bool einzeln = fall == TAnwendungsfall::Einzeldorn;
    ZeileZeigen(TFeld::WandDicke, fall == TAnwendungsfall::PlatteWand);
    ZeileZeigen(TFeld::Fugenlaenge, !einzeln);
    ZeileZeigen(TFeld::BauteilRandLinks, einzeln);
    ZeileZeigen(TFeld::BauteilRandRechts, einzeln);
    tbarBelastungsfall_->setVisible(!einzeln);
    lblBelastung_->setText(einzeln ? tr("Point Load") : tr("Distributed Load"));
    lblAnwendungsfallText_->setText(
        Text(TKTextlisten::Text(zustand_.Texte().AnwendungsfallKurz(), CodeZahl(fall))));
}

void TEingabepanel::BelastungsfallAnzeigen(TBelastungsfall fall) {
    const bool punktlast = fall == TBelastungsfall::Punktlast;
    const bool linear = fall == TBelastungsfall::LinearVeraenderlich;
    TeileZeigen(pnlPunktlastTeile_, punktlast);
    TeileZeigen(pnlLinienlastTeile_, !punktlast);
    for (std::size_t i = 0; i < kLinks5.size(); ++i) {
        // Left fields are editable for constant and linear loads and right fields only for linear
        // loads. For an arbitrary load both are read-only and filled from the profile.
        Feld(kLinks5[i])->setEnabled(fall == TBelastungsfall::Konstant || linear);
        Feld(kRechts5[i])->setEnabled(linear);
    }
}

void TEingabepanel::AnwendungsfallGeklickt(int knopf) {
    const std::optional<TAnwendungsfall> code = CodeAusZahl<TAnwendungsfall>(knopf);
    // A value typed but not yet checked is written (or refused) before the case changes.
    if (!code || !EingabeAbschliessen()) {
        KnoepfeSetzen();
        return;
    }
    const TAnwendungsfall fall = *code;
    TKAnwendung& a = zustand_.Anwendung();
    // Unlike the other handlers, this one records the step first and calls Begonnen afterwards.
    Aendern(KnopfName(tbAnwendungsfall_[CodeZahl(fall)]),
            [&](TKAnwendung& p) { AnwendungsfallSetzen(p, fall); });
    Begonnen();
    // The flag is set to false afterwards rather than restored, because this handler is not
    // reached from a display call.
    anzeigeLaeuft_ = true;
    KnoepfeSetzen();
    AnwendungsfallAnzeigen(fall);
    BelastungsfallAnzeigen(a.BelastungDesign().Belastungsfall());
    FelderAnzeigen();
    anzeigeLaeuft_ = false;
    emit AnwendungsfallGewechselt(fall);
    emit EingabeGeschrieben();
}

// A case change is refused, and the buttons are reset, just as in AnwendungsfallGeklickt when the
// focused field is not accepted.
void TEingabepanel::BelastungsfallGeklickt(int knopf) {
    const std::optional<TBelastungsfall> code = CodeAusZahl<TBelastungsfall>(knopf);
    if (!code || !EingabeAbschliessen()) {
        KnoepfeSetzen();
        return;
    }
    const TBelastungsfall fall = *code;
    // The case and, for an arbitrary load, the profile edited in its dialog are one step.
    Aendern(KnopfName(tbBelastungsfall_[CodeZahl(fall)]), [&](TKAnwendung& a) {
        BelastungsfallSetzen(a, fall);
        Begonnen();
        anzeigeLaeuft_ = true;
        KnoepfeSetzen();
        BelastungsfallAnzeigen(fall);
        // After a reset the fields show what the position now holds, so that leaving one of
        // them cannot count a dead or imposed load twice.
        FelderAnzeigen();
        anzeigeLaeuft_ = false;
        emit EingabeGeschrieben();
        if (fall == TBelastungsfall::Beliebig) {
            // After the dialog returns, ProfilUebernehmen writes its profile into a, and the whole
            // panel is shown again within the same history step.
            dialogstart_(LastprofilDialog());
            ProfilUebernehmen(a);
            EingabenAnzeigen();
            emit EingabeGeschrieben();
        }
    });
}

QSize TEingabepanel::minimumSizeHint() const {
    // With horizontal scrolling off, the hint must include the vertical bar and both frames so
    // that the inner panel is never cut.
    const int breite = widget()->minimumSizeHint().width() +
                       verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {breite, QScrollArea::minimumSizeHint().height()};
}

TfrmbeliebigeLast& TEingabepanel::LastprofilDialog() {
    // The dialog is created on first use and kept afterwards. As a child of the panel, it is
    // deleted together with the panel.
    if (dialog_ == nullptr) {
        dialog_ = new TfrmbeliebigeLast(zustand_, fragen_, this);
    }
    return *dialog_;
}

} // namespace trv

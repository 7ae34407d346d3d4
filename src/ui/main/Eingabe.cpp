/*
 * The program's main window. It builds the navigation tree with its command buttons, the input
 * panel beside the sketch area, and a stacked result sheet, then hangs the menus and tool bars on
 * the shared actions of Befehle. Nearly every action goes through Verbinden: the edit in progress
 * is committed by EingabeUebernehmen, and only then does the command run under Sicher, which turns
 * std::exception into a message. Project commands go to Projektbefehle, whose signals drive the
 * display through ProjektAnzeigen, PositionAnzeigen and AnsichtAnwenden. Model changes made from
 * here are wrapped in the change history, which names each step for undo and redo.
 */
#include "ui/main/Eingabe.h"

#include "ui/main/ZuletztGeoeffnet.h"

#include "ui/hilfe/Hilfe.h"

#include "model/Modell.h"
#include "platform/Dateinamen.h"
#include "platform/Datenordner.h"
#include "platform/QtTexte.h"
#include "platform/Sprachmodule.h"
#include "printing/Ergebnisblatt.h"
#include "printing/Positionsskizzen.h"
#include "printing/Seitenmasse.h"
#include "sketches/Skizzen.h"
#include "sketches/Skizzenanzeige.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/Bemessung.h"
#include "ui/dialogs/Bewehrung.h"
#include "ui/dialogs/Bewehrungsaenderung.h"
#include "ui/dialogs/Farbeinstellung.h"
#include "ui/dialogs/Projektdaten.h"
#include "ui/dialogs/Projektverwaltung.h"
#include "ui/dialogs/Stueckliste.h"
#include "ui/dialogs/Textgrenze.h"
#include "ui/dialogs/Zoom.h"
#include "ui/main/Befehle.h"
#include "ui/main/Bildexport.h"
#include "ui/main/Blattansicht.h"
#include "ui/main/Dokumente.h"
#include "ui/main/Druckbefehle.h"
#include "ui/main/Druckerwahl.h"
#include "ui/main/DxfBefehle.h"
#include "ui/main/Eingabebaum.h"
#include "ui/main/Eingabepanel.h"
#include "ui/main/EnterWeiter.h"
#include "ui/main/Ergebnisliste.h"
#include "ui/main/Filterdialog.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Rueckfragen.h"
#include "ui/main/Skizzenbild.h"
#include "ui/main/Skizzenmenue.h"
#include "ui/main/Stuecklistenbefehl.h"
#include "ui/main/Symbole.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <exception>

namespace trv {

namespace {

// The position selector: a number above the count typed into it selects the last position
// instead of being refused without a word.
class TPositionswahl : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // A number above the maximum counts as Acceptable, so that valueFromText can clamp it: with 5
    // positions, typing 12 selects 5. Everything else, including numbers below the minimum, is
    // judged by the base class.
    QValidator::State validate(QString& text, int& pos) const override {
        bool zahl = false;
        const int nr = text.trimmed().toInt(&zahl);
        if (zahl && nr > maximum()) {
            return QValidator::Acceptable;
        }
        return QSpinBox::validate(text, pos);
    }
    // Uses the same test as validate, so an accepted over-large number becomes the maximum instead
    // of an invalid value.
    int valueFromText(const QString& text) const override {
        bool zahl = false;
        const int nr = text.trimmed().toInt(&zahl);
        return zahl && nr > maximum() ? maximum() : QSpinBox::valueFromText(text);
    }
    // Rewrites an over-large number to the maximum before the base's own fixup, so the field shows
    // the position that is actually chosen.
    void fixup(QString& text) const override {
        bool zahl = false;
        if (text.trimmed().toInt(&zahl) > maximum() && zahl) {
            text = QString::number(maximum());
        }
        QSpinBox::fixup(text);
    }
};

// The text of the middle status panel; StatusfelderAnpassen sizes that panel from it.
constexpr const char* VersionText = "TRV - 1.0";

// The model's texts are std::string, which fromStdString reads as UTF-8.
QString AlsText(const std::string& s) {
    return QString::fromStdString(s);
}

// A header field shows the beginning of a long text, not its end where setText leaves the cursor.
void KopftextSetzen(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    feld->setCursorPosition(0);
}

} // namespace

// Without a given Rueckfragen, the window creates a dialog-based one and owns it in eigeneFragen_.
// A given one is used without being owned. fragen_ points at whichever applies, and every part
// below receives *fragen_.
TfrmHauptMaske::TfrmHauptMaske(TKIniDatei ini, TKRegional regional, QStringList argumente,
                               Rueckfragen* fragen, QWidget* eltern)
    : QMainWindow(eltern), zustand_(std::move(ini), std::move(regional)),
      eigeneFragen_(fragen ? nullptr : std::make_unique<DialogRueckfragen>(this)),
      fragen_(fragen ? fragen : eigeneFragen_.get()), drucker_(std::make_unique<Druckerwahl>()),
      argumente_(std::move(argumente)) {
    setObjectName(QStringLiteral("frmHauptMaske"));
    setWindowIcon(Symbol(QStringLiteral("trv")));
    // befehle_ and enter_ must exist before FensterAufbauen: the navigation builds its buttons
    // from befehle_ actions and installs enter_ on them.
    kommandos_ = new Projektbefehle(zustand_, *fragen_, this);
    befehle_ = new Befehle(this);
    // Enter moves on from the header fields, the position selector and the command buttons as
    // it does in the panel; Shift+Enter moves back only after a passed check.
    enter_ = new EnterWeiter(this, [this] { return zustand_.EingabeOk(); });
    // These helpers share drucker_, fragen_ and the filter dialog. bildexport_ must exist before
    // zoom_, which takes it.
    filterdialog_ = std::make_unique<QtFilterdialog>(this);
    bildexport_ = std::make_unique<Bildexport>(zustand_, *drucker_, *fragen_, *filterdialog_);
    druck_ = std::make_unique<Druckbefehle>(zustand_, *drucker_, *fragen_);
    cadBloecke_ = std::make_unique<CadBlockExport>(zustand_, *fragen_, *filterdialog_,
                                                   plattform::DatenOrdner());
    hilfe_ = std::make_unique<Hilfe>(
        plattform::DatenOrdner(),
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/hilfe"),
        this);
    zuletzt_ = std::make_unique<ZuletztGeoeffnet>(zustand_.Ini());
    setAcceptDrops(true);
    FensterAufbauen();
    // zoom_ is created after the window; until then SkizzeZeichnen skips it because the pointer is
    // null.
    zoom_ = new TfrmZoom(zustand_, *bildexport_, this);
    // retranslateUi needs the menus and tool bars built above. ProjektAnzeigen comes last, filling
    // every control from the model.
    BefehleVerbinden();
    DialogeVerbinden();
    ProjektuebersichtEinrichten();
    MenueAufbauen();
    WerkzeugleisteAufbauen();
    retranslateUi();
    ProjektAnzeigen();
    // The filter is installed last because sEditAktAnwendung_ exists only after
    // WerkzeugleisteAufbauen.
    for (QWidget* feld :
         {static_cast<QWidget*>(editBauvorhaben_), static_cast<QWidget*>(editPosition_),
          static_cast<QWidget*>(sEditAktAnwendung_)}) {
        feld->installEventFilter(enter_);
    }
}

TfrmHauptMaske::~TfrmHauptMaske() {
    // Nothing is drawn any more while the project goes, and no control reacts any more: the
    // window's base destroys the controls after the project, and a field that still has the
    // focus would take its text over into a project already gone when it loses the focus.
    kommandos_->AnsichtBeenden();
    for (QWidget* w : findChildren<QWidget*>()) {
        w->blockSignals(true);
    }
}

// --- building the window ----------------------------------------------------

void TfrmHauptMaske::FensterAufbauen() {
    resize(1180, 760);
    splVertikal_ = new QSplitter(Qt::Horizontal, this);
    splVertikal_->setObjectName(QStringLiteral("splVertikal"));
    splVertikal_->setChildrenCollapsible(false);
    // The navigation is the splitter's first pane and keeps its width (stretch 0). The stacked
    // area takes any extra width.
    splVertikal_->addWidget(NavigationAufbauen());

    // Page 0 is the input splitter and page 1 the result sheet. AnsichtAnwenden relies on this
    // order when it picks widget(0).
    bereiche_ = new QStackedWidget(splVertikal_);
    auto* eingabebereich = new QSplitter(Qt::Horizontal, bereiche_);
    eingabebereich->setChildrenCollapsible(false);
    pnlEingaben_ = new TEingabepanel(zustand_, *fragen_, eingabebereich);
    eingabebereich->addWidget(pnlEingaben_);
    eingabebereich->addWidget(SkizzenbereichAufbauen());
    eingabebereich->setStretchFactor(0, 0);
    eingabebereich->setStretchFactor(1, 1);
    bereiche_->addWidget(eingabebereich);
    scBoxErgebnisse_ = new TBlattansicht(bereiche_);
    bereiche_->addWidget(scBoxErgebnisse_);
    splVertikal_->addWidget(bereiche_);
    splVertikal_->setStretchFactor(0, 0);
    splVertikal_->setStretchFactor(1, 1);
    // 230 + 950 = 1180, the window width set above.
    splVertikal_->setSizes({230, 950});
    setCentralWidget(splVertikal_);
    StatusleisteAufbauen();

    // The sketch's context menu is created empty here and filled in MenueAufbauen.
    // SkizzenMenueZeigen opens it only once it has entries.
    popmnuExpotieren_ = new QMenu(this);
}

QWidget* TfrmHauptMaske::NavigationAufbauen() {
    pnlNavigation_ = new QWidget(this);
    pnlNavigation_->setObjectName(QStringLiteral("pnlNavigation"));
    auto* spalte = new QVBoxLayout(pnlNavigation_);
    spalte->setContentsMargins(4, 4, 4, 4);
    // The tree takes all spare height (stretch 1); the calculation buttons sit below it.
    tvMain_ = new TEingabebaum(*befehle_, pnlNavigation_);
    spalte->addWidget(tvMain_, 1);

    auto* pnlBerechnung = new QWidget(pnlNavigation_);
    pnlBerechnung->setObjectName(QStringLiteral("pnlBerechnung"));
    auto* knoepfe = new QVBoxLayout(pnlBerechnung);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    // Each button mirrors an action: a click triggers it, and the button's enabled state follows
    // the action's changed signal. The button's caption is set in retranslateUi, not taken from
    // the action.
    const auto knopf = [&](const char* name, QAction* aktion) {
        auto* k = new QPushButton(pnlBerechnung);
        k->setObjectName(QString::fromLatin1(name));
        k->setIcon(aktion->icon());
        connect(k, &QPushButton::clicked, aktion, &QAction::trigger);
        connect(aktion, &QAction::changed, k, [k, aktion] { k->setEnabled(aktion->isEnabled()); });
        knoepfe->addWidget(k);
        return k;
    };
    BitBtnEingabe_ = knopf("BitBtnEingabe", befehle_->mnuSystemeingabe);
    BitBtnInZwischenablage_ =
        knopf("BitBtnInZwischenablage", befehle_->mnuErgebnisseinZwischenablage);
    BitBtnVorschau_ = knopf("BitBtnVorschau", befehle_->mnuVorschau);
    BitBtnExportieren_ = knopf("BitBtnExportieren", befehle_->mnuErgebnisseinDatei);
    BitBtnBerechnen_ = knopf("BitBtnBerechnen", befehle_->mnuNeuBerechnung);
    BitBtnBerechnen_->setDefault(false);
    // Enter on one of these moves on like everywhere in the window; Space presses it.
    for (QPushButton* k : {BitBtnEingabe_, BitBtnInZwischenablage_, BitBtnVorschau_,
                           BitBtnExportieren_, BitBtnBerechnen_}) {
        k->installEventFilter(enter_);
    }
    spalte->addWidget(pnlBerechnung);
    pnlNavigation_->setMinimumWidth(180);
    return pnlNavigation_;
}

QWidget* TfrmHauptMaske::SkizzenbereichAufbauen() {
    auto* bereich = new QWidget(this);
    auto* spalte = new QVBoxLayout(bereich);
    spalte->setContentsMargins(4, 4, 4, 4);

    auto* kopf = new QHBoxLayout();
    lblBauvorhaben_ = new QLabel(bereich);
    editBauvorhaben_ = new QLineEdit(bereich);
    editBauvorhaben_->setObjectName(QStringLiteral("EditBauvorhaben"));
    // The label's mnemonic, set in retranslateUi as "Pro&ject:", moves the focus into this field.
    lblBauvorhaben_->setBuddy(editBauvorhaben_);
    lblPosition_ = new QLabel(bereich);
    editPosition_ = new QLineEdit(bereich);
    editPosition_->setObjectName(QStringLiteral("EditPosition"));
    lblPosition_->setBuddy(editPosition_);
    kopf->addWidget(lblBauvorhaben_);
    kopf->addWidget(editBauvorhaben_, 3);
    kopf->addSpacing(8);
    kopf->addWidget(lblPosition_);
    kopf->addWidget(editPosition_, 2);
    spalte->addLayout(kopf);

    tbarErgebnisse_ = new QToolBar(bereich);
    tbarErgebnisse_->setObjectName(QStringLiteral("tbarErgebnisse"));
    tbarErgebnisse_->setIconSize(QSize(24, 24));
    tbarErgebnisse_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    spalte->addWidget(tbarErgebnisse_);

    imgAnsicht_ = new TSkizzenbild(bereich);
    spalte->addWidget(imgAnsicht_, 3);

    memoHinweise_ = new QPlainTextEdit(bereich);
    memoHinweise_->setObjectName(QStringLiteral("memoHinweise"));
    memoHinweise_->setReadOnly(true);
    memoHinweise_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoHinweise_->setMaximumHeight(110);
    QPalette hinweis = memoHinweise_->palette();
    hinweis.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1)); // the hint background
    hinweis.setColor(QPalette::Text, Qt::red);
    memoHinweise_->setPalette(hinweis);
    // Hidden until HinweiseZeigen fills it. AnsichtAnwenden hides it again on every change of
    // mode.
    memoHinweise_->hide();
    spalte->addWidget(memoHinweise_);

    lvLastErgebnis_ = new TErgebnisliste(bereich);
    lvLastErgebnis_->setMinimumHeight(150);
    // AnsichtAnwenden shows it only in amUebersicht.
    lvLastErgebnis_->hide();
    spalte->addWidget(lvLastErgebnis_, 2);
    return bereich;
}

// Panel 0 stretches and receives status tips (see event), panel 1 shows the version, and panel 2
// stays permanent at the right.
void TfrmHauptMaske::StatusleisteAufbauen() {
    QStatusBar* leiste = statusBar();
    leiste->setObjectName(QStringLiteral("sbMain"));
    for (int i = 0; i < 3; ++i) {
        statusfelder_[i] = new QLabel(leiste);
        statusfelder_[i]->setObjectName(QStringLiteral("sbMainPanel%1").arg(i));
    }
    statusfelder_[1]->setText(QString::fromLatin1(VersionText));
    leiste->addWidget(statusfelder_[0], 1);
    leiste->addPermanentWidget(statusfelder_[1]);
    leiste->addPermanentWidget(statusfelder_[2]);
    StatusfelderAnpassen();
}

// The width is the version text plus six blanks, measured in the panel's own font, so the text is
// not clipped.
void TfrmHauptMaske::StatusfelderAnpassen() {
    const QFontMetrics fm(statusfelder_[1]->font());
    statusfelder_[1]->setMinimumWidth(
        fm.horizontalAdvance(statusfelder_[1]->text() + QStringLiteral("      ")));
}

void TfrmHauptMaske::MenueAufbauen() {
    // Built once; retranslateUi gives the menus their titles in the active language.
    Befehle& b = *befehle_;
    QMenuBar* leiste = menuBar();
    // Separators (nullptr) stand between groups.
    const auto menue = [&](QMenu* m, const char* name, std::initializer_list<QAction*> eintraege) {
        m->setObjectName(QString::fromLatin1(name));
        for (QAction* a : eintraege) {
            if (a) {
                m->addAction(a);
            } else {
                m->addSeparator();
            }
        }
        return m;
    };
    // The File menu ends with a separator, so the recent-projects submenu stands in its own group.
    // Another separator follows, then Quit and project management.
    mnuDatei_ = menue(leiste->addMenu(QString()), "mnuDatei",
                      {b.mnuNeu, b.mnuOeffnen, b.mnuSpeichern, b.mnuSpeichernUnter, nullptr,
                       b.mnuDruckereinrichten, b.mnuDrucken, b.mnuProjektDrucken, nullptr});
    mnuZuletzt_ = mnuDatei_->addMenu(QString());
    mnuZuletzt_->setObjectName(QStringLiteral("mnuZuletzt"));
    mnuDatei_->addSeparator();
    mnuDatei_->addAction(b.mnuBeenden);
    mnuDatei_->addAction(b.mnuProjektverwaltung);
    mnuBearbeiten_ =
        menue(leiste->addMenu(QString()), "mnuBearbeiten", {b.mnuRueckgaengig, b.mnuWiederholen});
    mnuBauvorhaben_ =
        menue(leiste->addMenu(QString()), "mnuBauvorhaben",
              {b.mnuPositionHinzufuegen, b.mnuPositionLoeschen, nullptr, b.mnuProjektuebersicht});
    mnuEingaben_ = menue(leiste->addMenu(QString()), "mnuEingaben",
                         {b.mnuEingabebaum, nullptr, b.mnuSystemeingabe, b.mnuProjektdaten});
    mnuStueckliste_ = menue(leiste->addMenu(QString()), "mnuStuecklisteAusgabe",
                            {b.mnuStuecklisteAnzeigen, b.mnuInStueckliste});
    mnuBerechnen_ = menue(leiste->addMenu(QString()), "mnuBerechnen",
                          {b.mnuNeuBerechnung, b.mnuAlleBerechnen, b.mnuVorschau});
    // The export menu is a submenu of the Results menu.
    mnuExport_ = menue(mnuBerechnen_->addMenu(QString()), "mnuErgebnisseExportieren",
                       {b.mnuDornDXFExport, b.mnuBewehrungDXFExport, b.mnuErgebnisseinDatei,
                        b.mnuErgebnisseinZwischenablage});
    // The sketch menu is a class of its own, built from the same actions.
    mnuSkizze_ = new TSkizzenmenue(b, this);
    leiste->addMenu(mnuSkizze_);
    mnuOptionen_ = menue(leiste->addMenu(QString()), "mnuOptionen",
                         {b.mnuOptionBemessung, b.mnuOptionEinstellungen});
    mnuHilfe_ = menue(leiste->addMenu(QString()), "mnuHilfe",
                      {b.mnuHilfeInhalt, b.mnuHilfeSuchen, b.mnuUeberHilfe, nullptr, b.mnuUeberTRV,
                       b.mnuTRVKatalog});
    // The context menu of the sketch, opened by SkizzenMenueZeigen.
    menue(popmnuExpotieren_, "popmnuExpotieren",
          {b.popmnuInZwischenablage, b.popmnuInDatei, b.popmnuVergroessern, b.popmnuDXFExport});
}

void TfrmHauptMaske::WerkzeugleisteAufbauen() {
    Befehle& b = *befehle_;
    tbarMain_ = addToolBar(QString());
    tbarMain_->setObjectName(QStringLiteral("tbarMain"));
    tbarMain_->setIconSize(QSize(24, 24));
    tbarMain_->setMovable(false);
    const std::initializer_list<QAction*> gruppen = {b.mnuNeu,
                                                     b.mnuOeffnen,
                                                     b.mnuSpeichern,
                                                     b.mnuSpeichernUnter,
                                                     b.mnuDrucken,
                                                     nullptr,
                                                     b.mnuProjektverwaltung,
                                                     nullptr,
                                                     b.mnuPositionHinzufuegen,
                                                     b.mnuPositionLoeschen,
                                                     nullptr,
                                                     b.mnuEingabebaum,
                                                     b.mnuProjektdaten,
                                                     b.mnuOptionEinstellungen,
                                                     b.mnuStuecklisteAnzeigen,
                                                     nullptr,
                                                     b.mnuSystemeingabe,
                                                     b.mnuNeuBerechnung,
                                                     b.mnuVorschau,
                                                     nullptr,
                                                     b.mnuErgebnisseinDatei,
                                                     b.mnuErgebnisseinZwischenablage,
                                                     nullptr,
                                                     b.mnuHilfeInhalt,
                                                     b.mnuBeenden};
    // A nullptr only requests a separator. The separator is added before the next action, and only
    // if the bar already holds actions. So no separator leads, none trails, and two nulls in a row
    // give one.
    bool trenner = false;
    for (QAction* a : gruppen) {
        if (!a) {
            trenner = !tbarMain_->actions().isEmpty();
            continue;
        }
        if (trenner) {
            tbarMain_->addSeparator();
            trenner = false;
        }
        tbarMain_->addAction(a);
    }
    // The speed button of the calculation shows its caption beside the icon.
    if (auto* knopf = qobject_cast<QToolButton*>(tbarMain_->widgetForAction(b.mnuNeuBerechnung))) {
        knopf->setObjectName(QStringLiteral("sbBerechnen"));
        knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    tbarMain_->addSeparator();
    lblAktAnwendung_ = new QLabel(tbarMain_);
    sEditAktAnwendung_ = new TPositionswahl(tbarMain_);
    sEditAktAnwendung_->setObjectName(QStringLiteral("sEditAktAnwendung"));
    // The range stays 1..1 until PositionsauswahlSetzen sets the real count.
    sEditAktAnwendung_->setMinimum(1);
    sEditAktAnwendung_->setMaximum(1);
    sEditAktAnwendung_->setMinimumWidth(60);
    lblAktAnwendung_->setBuddy(sEditAktAnwendung_);
    tbarMain_->addWidget(lblAktAnwendung_);
    tbarMain_->addWidget(sEditAktAnwendung_);
    // The user's choice selects the position under Sicher. Updates made by the program block
    // signals in PositionsauswahlSetzen, so they do not select again. This path does not go
    // through Verbinden and EingabeUebernehmen.
    connect(sEditAktAnwendung_, &QSpinBox::valueChanged, this,
            [this](int nr) { Sicher([&] { kommandos_->PositionWaehlen(nr); }); });

    for (QAction* a : {b.tbAnsicht, b.tbDraufsicht, b.tbSchnitt, b.tbReihenAnsicht}) {
        tbarErgebnisse_->addAction(a);
    }
    tbarErgebnisse_->addSeparator();
    tbarErgebnisse_->addAction(b.tbBewehrung);
    TSkizzenmenue::LeisteEinrichten(*tbarErgebnisse_, editPosition_, imgAnsicht_);
}

// A command connected here runs only if EingabeUebernehmen accepts the pending input. A refused
// value blocks the command, and an exception from it becomes a message.
void TfrmHauptMaske::Verbinden(QAction* aktion, std::function<void()> befehl) {
    connect(aktion, &QAction::triggered, this, [this, befehl = std::move(befehl)] {
        if (EingabeUebernehmen()) {
            Sicher(befehl);
        }
    });
}

void TfrmHauptMaske::BefehleVerbinden() {
    Befehle& b = *befehle_;
    const auto verbinde = [this](QAction* a, std::function<void()> befehl) {
        Verbinden(a, std::move(befehl));
    };
    verbinde(b.mnuNeu, [this] { kommandos_->Neu(); });
    verbinde(b.mnuOeffnen, [this] { kommandos_->Oeffnen(); });
    verbinde(b.mnuSpeichern, [this] { kommandos_->Speichern(); });
    verbinde(b.mnuSpeichernUnter, [this] { kommandos_->SpeichernUnter(); });
    verbinde(b.mnuDruckereinrichten, [this] { drucker_->Einrichten(*fragen_); });
    verbinde(b.mnuBeenden, [this] { close(); });
    // The new position's field gets the focus with its text selected, so typing replaces the
    // proposed name.
    verbinde(b.mnuPositionHinzufuegen, [this] {
        kommandos_->PositionHinzufuegen();
        editPosition_->setFocus(Qt::OtherFocusReason);
        editPosition_->selectAll();
    });
    verbinde(b.mnuPositionLoeschen, [this] { kommandos_->PositionLoeschen(); });
    // Showing or hiding the tree uses toggled directly: it needs no committed input.
    connect(b.mnuEingabebaum, &QAction::toggled, this,
            [this](bool an) { EingabebaumUmschalten(an); });
    verbinde(b.mnuSystemeingabe, [this] { Systemeingabe(); });
    verbinde(b.mnuNeuBerechnung, [this] { Berechnen(); });
    verbinde(b.mnuVorschau, [this] { Vorschau(); });
    verbinde(b.tbAnsicht, [this] { kommandos_->SkizzeWaehlen(TSkizze::Ansicht); });
    verbinde(b.tbDraufsicht, [this] { kommandos_->SkizzeWaehlen(TSkizze::Draufsicht); });
    verbinde(b.tbSchnitt, [this] { kommandos_->SkizzeWaehlen(TSkizze::Schnitt); });
    verbinde(b.tbReihenAnsicht, [this] { kommandos_->SkizzeWaehlen(TSkizze::Reihe); });

    // Projektbefehle reports each change by signal, and these slots bring the display up to date.
    connect(kommandos_, &Projektbefehle::ProjektErsetzt, this, [this] { ProjektAnzeigen(); });
    connect(kommandos_, &Projektbefehle::ProjektdateiBenutzt, this, [this](const QString& datei) {
        zuletzt_->Hinzufuegen(datei);
        ZuletztMenueFuellen();
    });
    // The tree and the selector follow one node at a time: a project of thousands of
    // positions adds and deletes as fast as one of three.
    connect(kommandos_, &Projektbefehle::PositionHinzugefuegt, this, [this](int nr) {
        // nr is the number of the new position; its name is read from the model.
        tvMain_->BaumPositionHinzufuegen(AlsText(zustand_.Modell().Anwendung(nr).Position()));
    });
    connect(kommandos_, &Projektbefehle::PositionGeloescht, this,
            [this](int nr) { tvMain_->BaumPositionEntfernen(nr); });
    connect(kommandos_, &Projektbefehle::PositionGewechselt, this, [this] { PositionAnzeigen(); });
    connect(kommandos_, &Projektbefehle::DateinameGeaendert, this,
            [this](const QString& anzeige) { DateinameAnzeigen(anzeige); });
    // Every change of the view (mode or sketch) redraws from this one signal.
    connect(&zustand_.Ansicht(), &Ansichtszustand::Geaendert, this, [this] { AnsichtAnwenden(); });
    // One message per hint, in list order.
    connect(kommandos_, &Projektbefehle::Rechenhinweise, this, [this](const QStringList& h) {
        for (const QString& text : h) {
            fragen_->Meldung(text);
        }
    });

    connect(pnlEingaben_, &TEingabepanel::EingabeBegonnen, this,
            [this] { kommandos_->EingabenGeaendert(); });
    // A written value redraws the sketch before the change is reported.
    connect(pnlEingaben_, &TEingabepanel::EingabeGeschrieben, this, [this] {
        SkizzeZeichnen();
        kommandos_->PositionGeaendertMelden();
    });
    connect(pnlEingaben_, &TEingabepanel::AnwendungsfallGewechselt, this,
            [this](TAnwendungsfall fall) { AnwendungsfallFolgen(fall); });
    // The design dialog is created once and reused for every call.
    if (!bemessung_) {
        bemessung_ = new TfrmBemessung(zustand_, *fragen_, this);
    }
    verbinde(b.mnuOptionBemessung, [this] {
        bool ok = false;
        // The dialog runs inside PositionAendern, so its edits form one history step named "design
        // options". The inputs are shown again only when it was accepted.
        zustand_.Verlauf().PositionAendern(tr("design options"), [&](TKAnwendung&) {
            ok = bemessung_->exec() == QDialog::Accepted;
        });
        if (ok) {
            EingabenAnzeigen();
        }
    });

    // The menu saves the drawing through the dialog; the sketch's menu shows it first.
    verbinde(b.mnuBewehrungDXFExport,
             [this] { DxfBewehrungErzeugen(TDxfModus::Speichern, {}, zustand_, *fragen_, this); });
    verbinde(b.popmnuDXFExport,
             [this] { DxfBewehrungErzeugen(TDxfModus::Anzeigen, {}, zustand_, *fragen_, this); });

    // The tree only sets the selector. The selector's valueChanged then selects the position, so
    // both routes share one path.
    connect(tvMain_, &TEingabebaum::PositionGewaehlt, this,
            [this](int nr) { sEditAktAnwendung_->setValue(nr); });
    connect(lvLastErgebnis_, &TErgebnisliste::TypGewaehlt, this, [this](int typ) {
        // The connector type is chosen under Sicher; the sketch is redrawn even if that throws.
        Sicher([&] { kommandos_->DornWaehlen(typ); });
        SkizzeZeichnen();
    });
    connect(imgAnsicht_, &TSkizzenbild::MenueGewuenscht, this,
            [this](const QPoint& p) { SkizzenMenueZeigen(p); });

    for (QLineEdit* feld : {editBauvorhaben_, editPosition_}) {
        // An over-long text in either header field is reported by one shared message.
        TextgrenzeSetzen(feld, [this] { fragen_->Meldung(TextZuLangMeldung()); });
    }
    // The tree follows every key; the project takes the text when the field is left (or a
    // command finishes it), as one step of the history.
    connect(editBauvorhaben_, &QLineEdit::textEdited, this,
            [this](const QString& text) { tvMain_->BaumProjektSetzen(text); });
    connect(editPosition_, &QLineEdit::textEdited, this, [this](const QString& text) {
        tvMain_->BaumPositionSetzen(zustand_.Modell().AktAnwendung(), text);
    });
    for (QLineEdit* feld : {editBauvorhaben_, editPosition_}) {
        // Leaving either field commits its typed text as one history step.
        connect(feld, &QLineEdit::editingFinished, this, [this] { KopfUebernehmen(); });
    }

    // Undo and redo also go through Verbinden, so text typed into a field becomes its own step
    // before the history moves.
    Verbinden(b.mnuRueckgaengig, [this] { kommandos_->Rueckgaengig(); });
    Verbinden(b.mnuWiederholen, [this] { kommandos_->Wiederholen(); });
    connect(&zustand_.Verlauf(), &Aenderungsverlauf::Geaendert, this, [this] {
        const Aenderungsverlauf& v = zustand_.Verlauf();
        // A menu text stays empty when there is nothing to undo or redo.
        befehle_->VerlaufBenennen(v.KannRueckgaengig() ? v.RueckgaengigText() : QString(),
                                  v.KannWiederholen() ? v.WiederholenText() : QString());
    });
    // Left, the fields show the beginning of their text again.
    for (QLineEdit* feld : {editBauvorhaben_, editPosition_}) {
        // Connected after KopfUebernehmen, so Qt calls this slot after the commit, in connection
        // order.
        connect(feld, &QLineEdit::editingFinished, feld, [feld] { feld->setCursorPosition(0); });
    }

    // Each paint builds the sketches from the current model, colours and separator, so a redraw
    // needs only imgAnsicht_->SkizzeZeichnen.
    imgAnsicht_->SetZeichner([this](QPainter& maler, const QRect& rechteck) {
        const TKModell& modell = zustand_.Modell();
        const TKSkizzen skizzen(modell, zustand_.Anwendung(), zustand_.Farben(),
                                zustand_.Dezimaltrenner());
        SkizzeNachAnzeigeZeichnen(maler, rechteck, skizzen, zustand_.Ansicht().Skizze());
    });
}

// Sets every visible text in the active language. It runs once from the constructor and again on
// each LanguageChange.
void TfrmHauptMaske::retranslateUi() {
    befehle_->retranslateUi();
    tbarMain_->setWindowTitle(tr("Main tool bar"));
    tbarErgebnisse_->setWindowTitle(tr("Sketches"));
    lblAktAnwendung_->setText(tr("lfd Nr.:"));
    sEditAktAnwendung_->setAccessibleName(tr("Current position"));
    sEditAktAnwendung_->setToolTip(tr("current position"));
    sEditAktAnwendung_->setStatusTip(tr("number of the position shown"));
    const std::pair<QMenu*, QString> menues[] = {
        {mnuDatei_, tr("&File")},        {mnuZuletzt_, tr("&Recent Projects")},
        {mnuBearbeiten_, tr("E&dit")},   {mnuBauvorhaben_, tr("&Project")},
        {mnuEingaben_, tr("&Input")},    {mnuStueckliste_, tr("&Connector Schedule")},
        {mnuBerechnen_, tr("&Results")}, {mnuExport_, tr("&Export Results")},
        {mnuOptionen_, tr("&Options")},  {mnuHilfe_, tr("&Help")},
    };
    for (const auto& [menue, titel] : menues) {
        menue->setTitle(titel);
    }
    ZuletztMenueFuellen();
    lblBauvorhaben_->setText(tr("Pro&ject:"));
    editBauvorhaben_->setAccessibleName(tr("Project"));
    editBauvorhaben_->setStatusTip(tr("name of the project"));
    lblPosition_->setText(tr("Posi&tion:"));
    editPosition_->setAccessibleName(tr("Position"));
    editPosition_->setStatusTip(tr("description of the current position"));
    BitBtnEingabe_->setText(tr("Retur&n to entry"));
    BitBtnInZwischenablage_->setText(tr("To C&lipboard"));
    BitBtnVorschau_->setText(tr("Calculation Pre&view"));
    BitBtnExportieren_->setText(tr("&Export"));
    BitBtnBerechnen_->setText(tr("Ca&lculation"));
    // The accessible names are the captions without the mnemonic: "Ca&lculation" gives
    // "Calculation".
    for (QPushButton* k : {BitBtnEingabe_, BitBtnInZwischenablage_, BitBtnVorschau_,
                           BitBtnExportieren_, BitBtnBerechnen_}) {
        k->setAccessibleName(k->text().remove(QLatin1Char('&')));
    }
    memoHinweise_->setAccessibleName(tr("Hints"));
    imgAnsicht_->setAccessibleName(tr("Sketch"));
    imgAnsicht_->setToolTip(tr("sketch"));
    imgAnsicht_->setStatusTip(tr("click the sketch to copy, save or enlarge it"));
    scBoxErgebnisse_->setAccessibleName(tr("Result sheet"));
    tvMain_->setAccessibleName(tr("Input tree"));
    // The window title is rebuilt, so its program-name part also follows the language.
    DateinameAnzeigen(zustand_.DateinameAnzeige());
}

void TfrmHauptMaske::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LanguageChange) {
        // The text lists first: the panel and the list read them when their turn comes.
        zustand_.TextlistenNeuLaden();
    }
    QMainWindow::changeEvent(ereignis);
    // After the base has handled the change, the texts, the tree and the contents of the current
    // mode are built again.
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
        BaumAufbauen();
        SpracheNeuAnzeigen();
    }
}

// Overview mode refills the result list, and sheet mode renders the sheet again through Vorschau.
// Input mode needs only the sketch redrawn below.
void TfrmHauptMaske::SpracheNeuAnzeigen() {
    switch (zustand_.Modus()) {
    case amUebersicht:
        lvLastErgebnis_->ErgebnislisteFuellen(zustand_.Anwendung(), zustand_.Texte(),
                                              zustand_.Dezimaltrenner());
        break;
    case amErgebnisblatt:
        Vorschau();
        break;
    default:
        break;
    }
    SkizzeZeichnen();
}

// --- project and positions ------------------------------------------------------

void TfrmHauptMaske::ProjektAnzeigen() {
    // The full refresh after a project is replaced, in this order: title, project field, tree,
    // selector, mode, then the current position.
    const TKModell& modell = zustand_.Modell();
    DateinameAnzeigen(zustand_.DateinameAnzeige());
    KopftextSetzen(editBauvorhaben_, AlsText(modell.Projektbeschreibung().Bauvorhaben()));
    BaumAufbauen();
    PositionsauswahlSetzen(modell.AnzAnwendung(), modell.AktAnwendung());
    AnsichtAnwenden();
    PositionAnzeigen();
}

void TfrmHauptMaske::BaumAufbauen() {
    const TKModell& modell = zustand_.Modell();
    // The tree takes the project text from the field, not from the model, so text typed but not
    // yet committed stays in the tree.
    tvMain_->EingabebaumAufbauen(editBauvorhaben_->text(), modell.AktAnwendung(),
                                 AlsText(zustand_.Anwendung().Position()));
    // The full position list is built only for more than one position.
    if (modell.AnzAnwendung() > 1) {
        PositionslisteAnzeigen();
    }
    tvMain_->SystemeingabeZeigen(zustand_.Modus() == amErgebnisblatt);
    tvMain_->InStuecklisteZeigen(zustand_.ErgebnisseGueltig());
}

void TfrmHauptMaske::PositionslisteAnzeigen() {
    const TKModell& modell = zustand_.Modell();
    QStringList texte;
    // Positions are numbered from 1 to AnzAnwendung.
    for (int i = 1; i <= modell.AnzAnwendung(); ++i) {
        texte << AlsText(modell.Anwendung(i).Position());
    }
    tvMain_->BaumPositionenAufbauen(texte);
    PositionsauswahlSetzen(modell.AnzAnwendung(), modell.AktAnwendung());
}

// Signals are blocked, so this sets the selector without selecting a position again. The maximum
// is set before the value: with an old maximum of 3, a new count of 10 and position 7 current,
// setting the value first would clamp it to 3.
void TfrmHauptMaske::PositionsauswahlSetzen(int anzahl, int aktuell) {
    const QSignalBlocker sperre(sEditAktAnwendung_);
    sEditAktAnwendung_->setMaximum(anzahl);
    sEditAktAnwendung_->setValue(aktuell);
}

void TfrmHauptMaske::PositionAnzeigen() {
    FelderFuellen();
    // setText clears the field's modified flag, so KopfUebernehmen treats this text as filled from
    // the project.
    editBauvorhaben_->setText(AlsText(zustand_.Modell().Projektbeschreibung().Bauvorhaben()));
    tvMain_->BaumPositionSetzen(zustand_.Modell().AktAnwendung(),
                                AlsText(zustand_.Anwendung().Position()));
    // The result list is refilled only with valid results; AnsichtAnwenden decides whether it is
    // visible.
    if (zustand_.ErgebnisseGueltig()) {
        lvLastErgebnis_->ErgebnislisteFuellen(zustand_.Anwendung(), zustand_.Texte(),
                                              zustand_.Dezimaltrenner());
    }
    PositionsauswahlSetzen(zustand_.Modell().AnzAnwendung(), zustand_.Modell().AktAnwendung());
    SkizzeZeichnen();
}

void TfrmHauptMaske::FelderFuellen() {
    KopftextSetzen(editPosition_, AlsText(zustand_.Anwendung().Position()));
    pnlEingaben_->EingabenAnzeigen();
    AnwendungsfallFolgen(zustand_.Anwendung().Anwendungsfall());
}

void TfrmHauptMaske::EingabenAnzeigen() {
    // The commands are told of the changed inputs before the fields and the sketch are refilled.
    kommandos_->EingabenGeaendert();
    FelderFuellen();
    SkizzeZeichnen();
}

void TfrmHauptMaske::AnwendungsfallFolgen(TAnwendungsfall fall) {
    // A single connector has no row: its sketch button goes, and a row sketch chosen before
    // falls back to the view.
    const bool reihe = fall != TAnwendungsfall::Einzeldorn;
    // The button's visibility follows the case at once. The fall-back selection goes through the
    // commands, which signal a view change.
    befehle_->tbReihenAnsicht->setVisible(reihe);
    if (!reihe && zustand_.Ansicht().Ergebnisskizze() == TSkizze::Reihe) {
        kommandos_->SkizzeWaehlen(TSkizze::Ansicht);
    }
}

void TfrmHauptMaske::DateinameAnzeigen(const QString& anzeige) {
    // The title is the program's title, a colon and the file name as supplied.
    setWindowTitle(Programmtitel() + QStringLiteral(": ") + anzeige);
}

// --- display modes ----------------------------------------------------------------

void TfrmHauptMaske::AnsichtAnwenden() {
    // Three modes. Input (amEingabe) has no results. Overview (amUebersicht) shows the result list
    // under the sketch. Sheet (amErgebnisblatt) shows the rendered pages. gueltig means any mode
    // but input, and blatt means sheet mode only.
    const TAnzeigeModus modus = zustand_.Modus();
    const bool gueltig = modus != amEingabe;
    const bool blatt = modus == amErgebnisblatt;
    Befehle& b = *befehle_;
    b.mnuSystemeingabe->setEnabled(blatt);
    b.mnuInStueckliste->setEnabled(gueltig);
    tvMain_->InStuecklisteZeigen(gueltig);
    tvMain_->SystemeingabeZeigen(blatt);
    // Sheet mode shows page 1; every other mode shows page 0, the input splitter.
    bereiche_->setCurrentWidget(blatt ? static_cast<QWidget*>(scBoxErgebnisse_)
                                      : bereiche_->widget(0));
    for (QAction* a : {b.mnuDrucken, b.mnuBewehrungDXFExport, b.mnuDornDXFExport, b.popmnuDXFExport,
                       b.tbBewehrung}) {
        a->setEnabled(gueltig);
    }
    for (QAction* a : {b.mnuErgebnisseinDatei, b.mnuErgebnisseinZwischenablage}) {
        a->setEnabled(blatt);
    }
    // The result sketches need results: in input mode the input sketch is the only one.
    const std::array skizzen{b.tbAnsicht, b.tbDraufsicht, b.tbSchnitt, b.tbReihenAnsicht};
    for (QAction* a : skizzen) {
        a->setEnabled(gueltig);
    }
    // The array's order must match CodeZahl's numbering, so that the current result sketch's
    // button is checked.
    skizzen[CodeZahl(zustand_.Ansicht().Ergebnisskizze())]->setChecked(true);
    // In sheet mode the export, clipboard and return buttons replace calculation and preview.
    for (QPushButton* k : {BitBtnExportieren_, BitBtnInZwischenablage_, BitBtnEingabe_}) {
        k->setVisible(blatt);
    }
    BitBtnBerechnen_->setVisible(!blatt);
    BitBtnVorschau_->setVisible(!blatt);
    lvLastErgebnis_->setVisible(modus == amUebersicht);
    memoHinweise_->hide();
    SkizzeZeichnen();
}

void TfrmHauptMaske::SkizzeZeichnen() {
    imgAnsicht_->SkizzeZeichnen();
    if (zoom_) {
        zoom_->Zeichnen();
    }
}

// Returns a null image outside sheet mode, or when the sheet has no pages.
QImage TfrmHauptMaske::ErsteSeite() const {
    const auto& seiten = scBoxErgebnisse_->Seiten();
    return zustand_.Modus() == amErgebnisblatt && !seiten.empty() ? seiten.front() : QImage();
}

void TfrmHauptMaske::DialogeVerbinden() {
    Befehle& b = *befehle_;
    const auto verbinde = [this](QAction* a, std::function<void()> befehl) {
        Verbinden(a, std::move(befehl));
    };
    verbinde(b.mnuProjektdaten, [this] {
        bool ok = false;
        // The dialog's changes form one history step. On success the header field and the tree
        // take the new project name.
        zustand_.Verlauf().ProjektAendern(
            tr("project data"), [&](TKModell&) { ok = ProjektdatenBearbeiten(this, zustand_); });
        if (ok) {
            const QString projekt = AlsText(zustand_.Modell().Projektbeschreibung().Bauvorhaben());
            KopftextSetzen(editBauvorhaben_, projekt);
            tvMain_->BaumProjektSetzen(projekt);
        }
    });
    verbinde(b.mnuProjektverwaltung, [this] {
        Verwaltungsergebnis ergebnis{};
        zustand_.Verlauf().ProjektAendern(tr("take over position"), [&](TKModell&) {
            // The dialog runs inside one history step, so a position taken over can be undone as a
            // whole.
            ergebnis = ProjektverwaltungOeffnen(this, *kommandos_, *fragen_);
        });
        // After a position is taken over, the list is rebuilt and the position numbered
        // AnzAnwendung, the last one, is selected.
        if (ergebnis == Verwaltungsergebnis::PositionUebernommen) {
            PositionslisteAnzeigen();
            kommandos_->PositionWaehlen(zustand_.Modell().AnzAnwendung());
        }
    });
    verbinde(b.mnuOptionEinstellungen, [this] {
        if (FarbenEinstellen(this, zustand_)) {
            SkizzeZeichnen();
        }
    });
    verbinde(b.mnuUeberTRV, [this] {
        TfrmAbout about(this);
        about.exec();
    });
    verbinde(b.tbBewehrung, [this] { Bewehrung(); });
    verbinde(b.mnuStuecklisteAnzeigen, [this] {
        TfrmStueckliste fenster(zustand_, *drucker_, *fragen_, this);
        // The connector schedule dialog runs as one history step. The change is reported
        // afterwards, whatever the dialog's result.
        zustand_.Verlauf().ProjektAendern(tr("connector schedule"),
                                          [&](TKModell&) { fenster.exec(); });
        kommandos_->PositionGeaendertMelden();
    });
    verbinde(b.mnuInStueckliste, [this] {
        if (zustand_.ErgebnisseGueltig()) {
            zustand_.Verlauf().ProjektAendern(tr("add to connector schedule"), [&](TKModell&) {
                // The selector's displayed number is passed with the results.
                InStuecklisteAufnehmen(zustand_, *fragen_, sEditAktAnwendung_->text());
            });
            kommandos_->PositionGeaendertMelden();
        }
    });
    verbinde(b.mnuDrucken, [this] { druck_->Drucken(); });
    verbinde(b.mnuProjektDrucken, [this] { druck_->ProjektDrucken(); });
    verbinde(b.mnuErgebnisseinDatei,
             [this] { bildexport_->BildExportieren(Bildquelle::Ergebnisseite, ErsteSeite()); });
    verbinde(b.mnuErgebnisseinZwischenablage,
             [this] { Bildexport::BildInZwischenablage(ErsteSeite()); });
    verbinde(b.popmnuInZwischenablage,
             [this] { Bildexport::BildInZwischenablage(imgAnsicht_->Bild()); });
    verbinde(b.popmnuInDatei,
             [this] { bildexport_->BildExportieren(Bildquelle::Skizze, imgAnsicht_->Bild()); });
    verbinde(b.popmnuVergroessern, [this] { zoom_->Zeigen(); });
    verbinde(b.mnuDornDXFExport, [this] { cadBloecke_->Ausfuehren(); });
    verbinde(b.mnuTRVKatalog, [this] {
        // The manual opens in the program's current language.
        HandbuchOeffnen(plattform::DatenOrdner(), *fragen_,
                        plattform::QtTexte::Sprachcode(plattform::Sprachmodule::Programmsprache()));
    });
    // Help reads nothing of the project: it opens also while a refused value waits.
    const auto hilfe = [](QAction* a, void (Hilfe::*befehl)()) {
        // Hilfe::Programm() is looked up when the action fires, not when it is connected.
        connect(a, &QAction::triggered, a, [befehl] { (Hilfe::Programm()->*befehl)(); });
    };
    hilfe(b.mnuHilfeInhalt, &Hilfe::Inhalt);
    hilfe(b.mnuHilfeSuchen, &Hilfe::Stichwortsuche);
    hilfe(b.mnuUeberHilfe, &Hilfe::UeberHilfe);
}

void TfrmHauptMaske::Bewehrung() {
    // Without a possible change of reinforcement, the command does nothing.
    if (!TKBewehrungsaenderung::Moeglich(zustand_.Anwendung())) {
        return;
    }
    TfrmBewehrung dialog(zustand_, this);
    const auto folgen = [this] {
        lvLastErgebnis_->ErgebnislisteFuellen(zustand_.Anwendung(), zustand_.Texte(),
                                              zustand_.Dezimaltrenner());
        SkizzeZeichnen();
        kommandos_->PositionGeaendertMelden();
    };
    // While the dialog is open, each change refreshes the result list and the sketch at once.
    connect(&dialog, &TfrmBewehrung::ErgebnisseGeaendert, this, folgen);
    zustand_.Verlauf().PositionAendern(
        tr("reinforcement"), [&](TKAnwendung&) { dialog.exec(); },
        Aenderungsverlauf::Art::Sonstige);
    // After the dialog closes, sheet mode renders the sheet again; other modes get the same
    // refresh once more.
    if (zustand_.Modus() == amErgebnisblatt) {
        Vorschau();
    } else {
        folgen();
    }
}

void TfrmHauptMaske::SkizzenMenueZeigen(const QPoint& position) {
    // The context-menu key may come as a key and as a menu request: one menu opens.
    if (!popmnuExpotieren_->isEmpty() && !popmnuExpotieren_->isVisible()) {
        popmnuExpotieren_->popup(position);
    }
}

void TfrmHauptMaske::EingabebaumUmschalten(bool sichtbar) {
    // The action's check is set as well, so a call from outside the toggle keeps menu and panel
    // agreed. The sketch is redrawn because its width changes.
    pnlNavigation_->setVisible(sichtbar);
    befehle_->mnuEingabebaum->setChecked(sichtbar);
    SkizzeZeichnen();
}

bool TfrmHauptMaske::BaumSichtbar() const {
    return pnlNavigation_->isVisible();
}

QLabel* TfrmHauptMaske::Statusfeld(int nr) const {
    // Panels 0 to 2; any other number gives nullptr.
    return nr >= 0 && nr < 3 ? statusfelder_[nr] : nullptr;
}

// --- calculation commands --------------------------------------------------------

bool TfrmHauptMaske::EingabeUebernehmen() {
    // Tool-bar buttons and shortcuts leave the focus where it is: the field being edited is
    // finished here, so its check runs and its value is in the model before a command reads it.
    KopfUebernehmen();
    QWidget* fokus = QApplication::focusWidget();
    // The panel's check runs only when the focus is inside it. Otherwise the last stored result of
    // EingabeOk decides.
    if (fokus && pnlEingaben_->isAncestorOf(fokus)) {
        zustand_.SetEingabeOk(pnlEingaben_->EingabeAbschliessen());
    }
    return zustand_.EingabeOk();
}

void TfrmHauptMaske::KopfUebernehmen() {
    // Only what was typed: a field filled from the project writes nothing back.
    if (editBauvorhaben_->isModified()) {
        // The flag is cleared first, so the second call (editingFinished after a command has
        // already committed) writes nothing twice.
        editBauvorhaben_->setModified(false);
        const QString projekt = editBauvorhaben_->text();
        zustand_.Verlauf().ProjektAendern(tr("project %1").arg(projekt), [&](TKModell& m) {
            m.Projektbeschreibung().SetBauvorhaben(projekt.toStdString());
        });
    }
    if (editPosition_->isModified()) {
        editPosition_->setModified(false);
        const QString position = editPosition_->text();
        zustand_.Verlauf().PositionAendern(
            tr("position %1").arg(position),
            [&](TKAnwendung& a) { a.SetPosition(position.toStdString()); },
            Aenderungsverlauf::Art::Sonstige);
    }
}

void TfrmHauptMaske::HinweiseZeigen(const QStringList& hinweise) {
    // One line per hint. The memo stays visible until AnsichtAnwenden hides it.
    memoHinweise_->setPlainText(hinweise.join(QLatin1Char('\n')));
    memoHinweise_->show();
}

void TfrmHauptMaske::Berechnen() {
    if (!EingabeUebernehmen()) {
        return;
    }
    QStringList hinweise;
    // A refused calculation shows its hints and leaves the result list as it was.
    if (!kommandos_->Berechnen(hinweise)) {
        HinweiseZeigen(hinweise);
        return;
    }
    lvLastErgebnis_->ErgebnislisteFuellen(zustand_.Anwendung(), zustand_.Texte(),
                                          zustand_.Dezimaltrenner());
}

void TfrmHauptMaske::Vorschau() {
    if (!EingabeUebernehmen()) {
        return;
    }
    QStringList hinweise;
    // A refused preview shows its hints and leaves the sheet as it was.
    if (!kommandos_->Vorschau(hinweise)) {
        HinweiseZeigen(hinweise);
        return;
    }
    const TKModell& modell = zustand_.Modell();
    const TKAnwendung& anwendung = zustand_.Anwendung();
    Positionsskizzen skizzen(modell, anwendung, zustand_.Dezimaltrenner());
    Ergebnisblatt blatt(anwendung, KopfAusModell(modell, anwendung, true),
                        zustand_.Dezimaltrenner(), skizzen);
    Seitenmasse masse;
    // The pages are rendered at screen resolution with the chosen printer's page geometry, so the
    // preview has the printed layout.
    scBoxErgebnisse_->SeitenSetzen(ErgebnisblattVorschau(
        masse, GeometrieAusDrucker(drucker_->Drucker()), BildschirmDpi, blatt));
    // The focus moves to the sheet view.
    scBoxErgebnisse_->setFocus();
}

void TfrmHauptMaske::Systemeingabe() {
    // Returns from the sheet to the overview, with the result list refilled.
    kommandos_->AnzeigeModusSetzen(amUebersicht);
    lvLastErgebnis_->ErgebnislisteFuellen(zustand_.Anwendung(), zustand_.Texte(),
                                          zustand_.Dezimaltrenner());
}

// --- events ----------------------------------------------------------------------

void TfrmHauptMaske::Sicher(const std::function<void()>& befehl) {
    // Only std::exception is caught. Any other exception passes on to the caller.
    try {
        befehl();
    } catch (const std::exception& fehler) {
        // One level of the override cursor is restored, so a busy cursor set by the failed command
        // does not stay. The message text is read in the local 8-bit encoding.
        QApplication::restoreOverrideCursor();
        fragen_->Meldung(QString::fromLocal8Bit(fehler.what()));
    }
}

// --- recent projects and dropped files ---------------------------------------------

void TfrmHauptMaske::ZuletztMenueFuellen() {
    // The menu is rebuilt from scratch each time, so entries and numbers always follow the list.
    mnuZuletzt_->clear();
    const QStringList& projekte = zuletzt_->Projekte();
    for (qsizetype i = 0; i < projekte.size(); ++i) {
        const QString datei = projekte[i];
        // Entries are numbered from 1 as mnemonics: the third shows "&3" and the file name. The
        // full name is the tip.
        QAction* a = mnuZuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            plattform::NameAnzeige(QFileInfo(datei).fileName())));
        a->setStatusTip(plattform::NameAnzeige(datei));
        a->setToolTip(plattform::NameAnzeige(datei));
        // The file name is copied into the slot, so clearing the list later does not change what
        // an existing entry opens.
        connect(a, &QAction::triggered, this, [this, datei] { ZuletztOeffnen(datei); });
    }
    // An empty list shows one disabled "(none)" entry and no Clear command.
    if (projekte.isEmpty()) {
        mnuZuletzt_->addAction(tr("(none)"))->setEnabled(false);
        return;
    }
    mnuZuletzt_->addSeparator();
    QAction* leeren = mnuZuletzt_->addAction(tr("&Clear List"));
    leeren->setObjectName(QStringLiteral("mnuZuletztLeeren"));
    connect(leeren, &QAction::triggered, this, [this] {
        zuletzt_->Leeren();
        ZuletztMenueFuellen();
    });
}

void TfrmHauptMaske::ZuletztOeffnen(const QString& datei) {
    // A file that has vanished is reported and dropped from the list instead of being opened.
    if (!plattform::IstDatei(datei)) {
        fragen_->Meldung(tr("The project %1 does not exist any more. It is taken off the list.")
                             .arg(plattform::NameAnzeige(datei)));
        zuletzt_->Entfernen(datei);
        ZuletztMenueFuellen();
        return;
    }
    Sicher([&] { kommandos_->DateiOeffnen(datei); });
}

QString TfrmHauptMaske::GezogenesProjekt(const QMimeData* daten) {
    // Only a single URL is considered. Several dropped files are refused as a whole.
    if (daten == nullptr || !daten->hasUrls() || daten->urls().size() != 1) {
        return {};
    }
    const QUrl url = daten->urls().front();
    // By the bytes of the URL: a name that is no UTF-8 would otherwise name another file.
    const QString datei = plattform::LokaleDatei(url);
    // The .TRV ending is matched in any case. Any other file gives an empty name, which both drag
    // events treat as a refusal.
    return datei.endsWith(QStringLiteral(".TRV"), Qt::CaseInsensitive) ? datei : QString();
}

void TfrmHauptMaske::dragEnterEvent(QDragEnterEvent* ereignis) {
    // Without acceptance the drop is not offered, so dropEvent sees only a .TRV file.
    if (!GezogenesProjekt(ereignis->mimeData()).isEmpty()) {
        ereignis->acceptProposedAction();
    }
}

void TfrmHauptMaske::dropEvent(QDropEvent* ereignis) {
    const QString datei = GezogenesProjekt(ereignis->mimeData());
    if (datei.isEmpty()) {
        return;
    }
    ereignis->acceptProposedAction();
    // Opened after the drop has ended: the save question must not run inside it.
    QTimer::singleShot(0, this,
                       [this, datei] { Sicher([&] { kommandos_->DateiOeffnen(datei); }); });
}

void TfrmHauptMaske::closeEvent(QCloseEvent* ereignis) {
    // The window closes only if the pending input commits and the commands allow closing;
    // otherwise it stays open.
    if (EingabeUebernehmen() && kommandos_->SchliessenErlaubt()) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}

void TfrmHauptMaske::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    // Only the first show starts this. The zero timer runs the two steps after the window is on
    // screen, first the settings warning, then the file from the command line.
    if (ersteAktivierung_) {
        ersteAktivierung_ = false;
        QTimer::singleShot(0, this, [this] {
            EinstellungenMelden();
            BefehlszeileOeffnen();
        });
    }
}

void TfrmHauptMaske::EinstellungenMelden() {
    const std::string grund = zustand_.Ini().Unbrauchbar();
    // An empty reason means the settings file is usable, and nothing is shown.
    if (grund.empty()) {
        return;
    }
    fragen_->Meldung(
        tr("The settings file %1 cannot be used: %2.\nThe program works with the default "
           "settings and keeps no changes of them.")
            .arg(plattform::NameAnzeige(plattform::NameAusBytes(zustand_.Ini().Pfad().native())),
                 AlsText(grund)));
}

void TfrmHauptMaske::BefehlszeileOeffnen() {
    if (argumente_.isEmpty()) {
        return;
    }
    // Blanks before the name are the command line's; those after it may be the name's own.
    QString datei = argumente_.join(QLatin1Char(' '));
    datei.remove(0, std::find_if_not(datei.cbegin(), datei.cend(), [](QChar c) {
                        return c.isSpace();
                    }) - datei.cbegin());
    // A name that is not a file gives a message and an input view filled from the model.
    if (plattform::IstDatei(datei)) {
        Sicher([&] { kommandos_->ProjektLaden(datei); });
    } else {
        fragen_->Meldung(tr("Cannot open file!"));
        EingabenAnzeigen();
    }
}

bool TfrmHauptMaske::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::StatusTip) {
        // The long part of a hint goes into the first panel, two blanks in.
        const QString tip = static_cast<QStatusTipEvent*>(ereignis)->tip();
        // Status tips are drawn in panel 0, not as a status-bar message. An empty tip clears the
        // panel, and true stops the base from handling the event as well.
        statusfelder_[0]->setText(tip.isEmpty() ? QString() : QStringLiteral("  ") + tip);
        return true;
    }
    return QMainWindow::event(ereignis);
}

} // namespace trv

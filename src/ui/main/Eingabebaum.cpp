/*
 * Builds the command tree beside the main window, where each leaf carries a Befehle action or
 * marks a project position. Running a leaf either triggers its action or emits PositionGewaehlt
 * with the position's 1-based place, both through a queued call. EingabebaumAufbauen rebuilds the
 * whole tree and sets the group pointers (projekt_, positionen_, eingabe_, stueckliste_). The
 * other methods check those pointers before they change position rows or the optional System Input
 * and Add to Connector Schedule nodes. Widths and tooltips are computed from a node's depth, the
 * indentation, the icon and the font, so a clipped text shows in full on hover.
 */
#include "ui/main/Eingabebaum.h"

#include "ui/main/Befehle.h"
#include "ui/main/Symbole.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace trv {

namespace {

// The action is stored here as a QObject*; AktionVon casts it back and yields null for nodes that
// have none.
constexpr int AktionRolle = Qt::UserRole;
// Only position rows carry this role, and its presence rather than its value sets them apart
// (Befehlsbreite and KnotenAusfuehren test isValid()).
constexpr int PositionRolle = Qt::UserRole + 1;

QAction* AktionVon(const QTreeWidgetItem* knoten) {
    return qobject_cast<QAction*>(knoten->data(0, AktionRolle).value<QObject*>());
}

} // namespace

TEingabebaum::TEingabebaum(const Befehle& befehle, QWidget* eltern)
    : QTreeWidget(eltern), befehle_(befehle) {
    setObjectName(QStringLiteral("tvMain"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Input tree"));
    // Mouse down on a node runs it; Space or Enter on the current node does the same from
    // the keyboard (keyPressEvent).
    connect(this, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* k, int) { KnotenAusfuehren(k); });
}

// Only an unmodified Space, Return or Enter with a current item runs the node; every other key, or
// these keys with a modifier, keeps the tree's normal navigation.
void TEingabebaum::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    if ((taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter) &&
        ereignis->modifiers() == Qt::NoModifier && currentItem()) {
        KnotenAusfuehren(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(ereignis);
}

// With eltern null the node becomes top-level; with an action it also takes the action's tool and
// status tips and stores the action so that a press can trigger it.
QTreeWidgetItem* TEingabebaum::Knoten(QTreeWidgetItem* eltern, const QString& text, int bild,
                                      QAction* aktion) {
    auto* k = eltern ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(this);
    k->setText(0, text);
    k->setIcon(0, BaumSymbol(bild));
    if (aktion) {
        k->setData(0, AktionRolle, QVariant::fromValue<QObject*>(aktion));
        k->setToolTip(0, aktion->toolTip());
        k->setStatusTip(0, aktion->statusTip());
    }
    return k;
}

void TEingabebaum::EingabebaumAufbauen(const QString& projekt, int positionNr,
                                       const QString& position) {
    // clear() deletes every item, so the pointers to the optional nodes are reset here instead of
    // being left dangling.
    clear();
    systemeingabe_ = nullptr;
    inStueckliste_ = nullptr;
    const Befehle& b = befehle_;
    QTreeWidgetItem* datei = Knoten(nullptr, tr("File"), 17);
    Knoten(datei, tr("New"), 0, b.mnuNeu);
    Knoten(datei, tr("Open"), 1, b.mnuOeffnen);
    Knoten(datei, tr("Save"), 2, b.mnuSpeichern);
    Knoten(datei, tr("Save As ..."), 3, b.mnuSpeichernUnter);
    Knoten(datei, tr("Printer Setup ..."), 12, b.mnuDruckereinrichten);
    Knoten(nullptr, tr("Project Administration"), 33, b.mnuProjektverwaltung);
    projektText_ = projekt;
    projekt_ = Knoten(nullptr, tr("Project: ") + projekt, 30);
    Knoten(projekt_, tr("Add Position"), 21, b.mnuPositionHinzufuegen);
    Knoten(projekt_, tr("Delete Current Position"), 22, b.mnuPositionLoeschen);
    Knoten(projekt_, tr("Project Overview"), 33, b.mnuProjektuebersicht);
    Knoten(projekt_, tr("Calculate All Positions"), 35, b.mnuAlleBerechnen);
    positionen_ = Knoten(projekt_, tr("Current Positions"), 29);
    // The tree starts with one position row; positionNr 3 and "Ceiling" give "#3: Ceiling", and
    // BaumPositionenAufbauen later replaces the whole list.
    QTreeWidgetItem* erste =
        Knoten(positionen_, QStringLiteral("#%1: %2").arg(positionNr).arg(position), 28);
    erste->setData(0, PositionRolle, true);
    eingabe_ = Knoten(nullptr, tr("Input"), 16);
    Knoten(eingabe_, tr("Project Data"), 10, b.mnuProjektdaten);
    stueckliste_ = Knoten(nullptr, tr("Connector Schedule"), 23);
    Knoten(stueckliste_, tr("Display Connector Schedule"), 23, b.mnuStuecklisteAnzeigen);
    QTreeWidgetItem* optionen = Knoten(nullptr, tr("Options"), 19);
    Knoten(optionen, tr("Calculation"), 35, b.mnuOptionBemessung);
    Knoten(optionen, tr("Screen Colours"), 24, b.mnuOptionEinstellungen);
    QTreeWidgetItem* hilfe = Knoten(nullptr, tr("Help"), 18);
    Knoten(hilfe, tr("Contents"), 8, b.mnuHilfeInhalt);
    Knoten(hilfe, tr("Search"), 11, b.mnuHilfeSuchen);
    Knoten(hilfe, tr("About Help"), 11, b.mnuUeberHilfe);
    Knoten(hilfe, tr("About Varnel Shear Connectors"), 15, b.mnuUeberTRV);
    Knoten(hilfe, tr("Varnel Shear Connectors Manual"), 34, b.mnuTRVKatalog);
    Knoten(nullptr, tr("End program"), 9, b.mnuBeenden);
    // Groups whose commands are all absent are left out rather than shown empty.
    for (QTreeWidgetItem* gruppe : {optionen, hilfe, stueckliste_}) {
        if (gruppe->childCount() == 0) {
            delete gruppe;
            if (gruppe == stueckliste_) {
                stueckliste_ = nullptr;
            }
        }
    }
    projekt_->setExpanded(true);
    positionen_->setExpanded(true);
    eingabe_->setExpanded(true);
}

void TEingabebaum::BaumPositionenAufbauen(const QStringList& positionen) {
    if (!positionen_) {
        return;
    }
    // takeChildren detaches all rows and qDeleteAll frees them; the new rows are numbered by their
    // order in positionen.
    qDeleteAll(positionen_->takeChildren());
    for (qsizetype i = 0; i < positionen.size(); ++i) {
        QTreeWidgetItem* k = Knoten(positionen_, positionen[i], 28);
        k->setData(0, PositionRolle, true);
    }
    positionen_->setExpanded(true);
}

// Selecting the new row only marks it current; it does not pass through KnotenAusfuehren, which
// only a press or key runs.
void TEingabebaum::BaumPositionHinzufuegen(const QString& text) {
    if (!positionen_) {
        return;
    }
    QTreeWidgetItem* k = Knoten(positionen_, text, 28);
    k->setData(0, PositionRolle, true);
    positionen_->setExpanded(true);
    setCurrentItem(k);
}

// nr is 1-based, and 0 or numbers past the last row are ignored; with 3 rows, nr 2 removes child
// index 1 and the old third row becomes number 2.
void TEingabebaum::BaumPositionEntfernen(int nr) {
    if (positionen_ && nr >= 1 && nr <= positionen_->childCount()) {
        delete positionen_->takeChild(nr - 1);
    }
}

// Same 1-based numbering and range check as BaumPositionEntfernen; out-of-range numbers change
// nothing.
void TEingabebaum::BaumPositionSetzen(int nr, const QString& text) {
    if (positionen_ && nr >= 1 && nr <= positionen_->childCount()) {
        positionen_->child(nr - 1)->setText(0, text);
    }
}

// The text is kept even before the tree is built, when there is no project node to relabel.
void TEingabebaum::BaumProjektSetzen(const QString& text) {
    projektText_ = text;
    if (projekt_) {
        projekt_->setText(0, tr("Project: ") + text);
    }
}

// Top-level nodes have depth 0 and their children depth 1.
int TEingabebaum::Tiefe(const QTreeWidgetItem* knoten) const {
    int tiefe = 0;
    for (const QTreeWidgetItem* k = knoten->parent(); k != nullptr; k = k->parent()) {
        ++tiefe;
    }
    return tiefe;
}

int TEingabebaum::Textbreite(const QTreeWidgetItem* knoten) const {
    // Indentation, the branch mark, the icon with its spacing and the text with the item's
    // margins on both sides.
    const int rand = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With depth 1, a decorated root, indentation 20, icon width 16 and rand 2, this gives
    // (1+1)*20 + 16 + 8 + text width.
    return (Tiefe(knoten) + (rootIsDecorated() ? 1 : 0)) * indentation() + iconSize().width() +
           4 * rand + fontMetrics().horizontalAdvance(knoten->text(0));
}

// Only command rows count, so long position names never widen the result; both frame sides and a
// scroll bar's width are added so the widest command still fits beside a vertical scroll bar.
int TEingabebaum::Befehlsbreite() const {
    int breite = 0;
    for (QTreeWidgetItemIterator it(const_cast<TEingabebaum*>(this)); *it; ++it) {
        if (!(*it)->data(0, PositionRolle).isValid()) {
            breite = std::max(breite, Textbreite(*it));
        }
    }
    return breite + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

bool TEingabebaum::TextAbgeschnitten(const QTreeWidgetItem* knoten) const {
    const QRect zeile = visualItemRect(knoten);
    // The row's rectangle starts after the indentation; the text ends where the viewport does.
    return Textbreite(knoten) - (Tiefe(knoten) + (rootIsDecorated() ? 1 : 0)) * indentation() >
           viewport()->width() - zeile.left();
}

// An unclipped row shows only its own hint, which may be empty; a clipped row shows its full text,
// followed by the hint on a new line when there is one.
QString TEingabebaum::Tooltip(const QTreeWidgetItem* knoten) const {
    const QString hinweis = knoten->toolTip(0);
    if (!TextAbgeschnitten(knoten)) {
        return hinweis;
    }
    return hinweis.isEmpty() ? knoten->text(0) : knoten->text(0) + QLatin1Char('\n') + hinweis;
}

// Only clipped rows get this tooltip; for the rest the event goes on to the default handling,
// which shows the item's stored tooltip.
bool TEingabebaum::viewportEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::ToolTip) {
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        if (const QTreeWidgetItem* k = itemAt(hilfe->pos()); k && TextAbgeschnitten(k)) {
            QToolTip::showText(hilfe->globalPos(), Tooltip(k), viewport(), visualItemRect(k));
            return true;
        }
    }
    return QTreeWidget::viewportEvent(ereignis);
}

// Returns 0 before the first build.
int TEingabebaum::AnzahlPositionen() const {
    return positionen_ ? positionen_->childCount() : 0;
}

// Walks every node in tree order and returns the first one carrying the action, or null when no
// node does (for example while System Input is hidden).
QTreeWidgetItem* TEingabebaum::KnotenVon(const QAction* aktion) const {
    for (QTreeWidgetItemIterator it(const_cast<TEingabebaum*>(this)); *it; ++it) {
        if (AktionVon(*it) == aktion) {
            return *it;
        }
    }
    return nullptr;
}

// Nothing happens when the node is already in the requested state or before the Input group
// exists. The node is made by hand so that it can go first under Input, and it carries no tool or
// status tip.
void TEingabebaum::SystemeingabeZeigen(bool zeigen) {
    if (zeigen == (systemeingabe_ != nullptr) || !eingabe_) {
        return;
    }
    if (zeigen) {
        systemeingabe_ = new QTreeWidgetItem();
        systemeingabe_->setText(0, tr("System Input"));
        systemeingabe_->setIcon(0, BaumSymbol(20));
        systemeingabe_->setData(0, AktionRolle,
                                QVariant::fromValue<QObject*>(befehle_.mnuSystemeingabe));
        eingabe_->insertChild(0, systemeingabe_);
    } else {
        delete systemeingabe_;
        systemeingabe_ = nullptr;
    }
}

// The node is appended as the last child of the schedule group; nothing happens when that group
// was left out.
void TEingabebaum::InStuecklisteZeigen(bool zeigen) {
    if (!stueckliste_ || zeigen == (inStueckliste_ != nullptr)) {
        return;
    }
    if (zeigen) {
        inStueckliste_ =
            Knoten(stueckliste_, tr("Add to Connector Schedule"), 25, befehle_.mnuInStueckliste);
    } else {
        delete inStueckliste_;
        inStueckliste_ = nullptr;
    }
}

// Group nodes with children do nothing when run; only leaves act.
void TEingabebaum::KnotenAusfuehren(QTreeWidgetItem* knoten) {
    if (!knoten || knoten->childCount() > 0) {
        return;
    }
    // Run after the event that pressed the node: a command may rebuild the tree (New, Open),
    // which must not happen under the tree's own mouse handling.
    if (knoten->data(0, PositionRolle).isValid()) {
        // The number is the node's place: adding and deleting never renumber the nodes.
        const int n = positionen_->indexOfChild(knoten) + 1;
        QMetaObject::invokeMethod(
            this, [this, n] { emit PositionGewaehlt(n); }, Qt::QueuedConnection);
        return;
    }
    // The enabled state is checked at press time, and a disabled action is ignored.
    if (QAction* aktion = AktionVon(knoten); aktion && aktion->isEnabled()) {
        QMetaObject::invokeMethod(aktion, &QAction::trigger, Qt::QueuedConnection);
    }
}

} // namespace trv

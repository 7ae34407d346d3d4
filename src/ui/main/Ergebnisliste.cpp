/*
 * Fills a read-only tree view with one row per connector type and reports which row is selected as
 * a type index. The constructor fixes how the view behaves, then retranslateUi sets the column
 * heads and fits the columns. ErgebnislisteFuellen rebuilds the rows with signals blocked, then
 * selects the position's current type, which reaches TypGewaehlt through currentItemChanged.
 * Resize and language changes refit the columns through SpaltenAnpassen, which also stores the
 * width that minimumSizeHint reports.
 */
#include "ui/main/Ergebnisliste.h"

#include "calculation/Katalog.h"
#include "model/Modell.h"
#include "model/Textlisten.h"
#include "model/Zahlen.h"
#include "ui/main/Symbole.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <array>

namespace trv {

namespace {

// The column order must match the header labels in retranslateUi and the cells set in
// ErgebnislisteFuellen; AnzahlSpalten counts the seven columns.
enum Spalte { Dorn, Asx, Asy, Widerstand, Ausnutzung, Anzahl, Bemerkung, AnzahlSpalten };

} // namespace

TErgebnisliste::TErgebnisliste(QWidget* eltern) : QTreeWidget(eltern) {
    setObjectName(QStringLiteral("lvLastErgebnis"));
    setColumnCount(AnzahlSpalten);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    viewport()->setCursor(Qt::PointingHandCursor);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setMinimumSectionSize(24);
    // Long status texts are cut at their end; the whole text is the cell's tool tip.
    setTextElideMode(Qt::ElideRight);
    // The row number is reported as the type, because the rows are added in type order
    // 0..AnzDornTypen-1; a null new item (after clear) reports nothing.
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* neu, QTreeWidgetItem*) {
                if (neu) {
                    emit TypGewaehlt(indexOfTopLevelItem(neu));
                }
            });
    retranslateUi();
}

void TErgebnisliste::retranslateUi() {
    setHeaderLabels(
        {tr("Connector"), tr("Asx"), tr("Asy"), tr("FRd"), tr("Vsd/VRd"), tr("nD"), tr("Remarks")});
    setAccessibleName(tr("Overview of the calculation"));
    setToolTip(tr("Overview of the calculation"));
    setStatusTip(tr("Overview of the calculation results"));
    // Header texts change length with the language, so the columns are refitted.
    SpaltenAnpassen();
}

void TErgebnisliste::ErgebnislisteFuellen(const TKAnwendung& anwendung, const TKTextlisten& texte,
                                          char trenner) {
    const TKErgebnisse& ergebnisse = anwendung.Ergebnisse();
    {
        // The blocker keeps clear() and the new rows from reporting passing selections; only the
        // setCurrentItem after this block reaches TypGewaehlt.
        const QSignalBlocker sperre(this);
        clear();
        for (int i = 0; i < AnzDornTypen; ++i) {
            const TKDornErgebnis& e = ergebnisse.DornErgebnis(i);
            auto* zeile = new QTreeWidgetItem(this);
            const auto text = [&](Spalte s, const std::string& t) {
                zeile->setText(s, QString::fromStdString(t));
                zeile->setTextAlignment(s, (s == Dorn || s == Bemerkung)
                                               ? (Qt::AlignLeft | Qt::AlignVCenter)
                                               : Qt::Alignment(Qt::AlignCenter));
            };
            text(Dorn, DornName(i));
            // Decimals per column: 0 for Asx and Asy, 1 for FRd, 2 for the utilisation, each with
            // the given separator.
            text(Asx, ZahlFest(e.AsxIst(), 0, trenner));
            text(Asy, ZahlFest(e.AsyIst(), 0, trenner));
            text(Widerstand, ZahlFest(e.FRd(), 1, trenner));
            text(Ausnutzung, ZahlFest(e.EtaQ(), 2, trenner));
            text(Anzahl, std::to_string(ergebnisse.GetAnzDorn(i)));
            text(Bemerkung, TKTextlisten::Text(texte.StatusKurz(), e.Status()));
            zeile->setToolTip(Bemerkung, zeile->text(Bemerkung));
            zeile->setIcon(Dorn, StatusSymbol(e.Status()));
        }
    }
    // Called after the rows exist, so the widths account for the new texts.
    SpaltenAnpassen();
    const int akt = DornTypBegrenzt(ergebnisse.AktDorn());
    QTreeWidgetItem* gewaehlt = topLevelItem(akt);
    setCurrentItem(gewaehlt);
    scrollToItem(gewaehlt);
}

void TErgebnisliste::changeEvent(QEvent* ereignis) {
    QTreeWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
}

void TErgebnisliste::resizeEvent(QResizeEvent* ereignis) {
    QTreeWidget::resizeEvent(ereignis);
    SpaltenAnpassen();
}

QSize TErgebnisliste::minimumSizeHint() const {
    // mindestbreite_ is only set by SpaltenAnpassen; the height stays the base class's.
    return {std::max(mindestbreite_, QTreeWidget::minimumSizeHint().width()),
            QTreeWidget::minimumSizeHint().height()};
}

void TErgebnisliste::SpaltenAnpassen() {
    const QFontMetrics kopf(header()->font());
    const QFontMetrics zeilen(font());
    // Header margin on both sides plus 8 px of slack, added to every column.
    const int rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) + 8;
    std::array<int, AnzahlSpalten> noetig{};
    for (int s = 0; s < AnzahlSpalten; ++s) {
        int breite = kopf.horizontalAdvance(headerItem()->text(s));
        for (int i = 0; i < topLevelItemCount(); ++i) {
            breite = std::max(breite, zeilen.horizontalAdvance(topLevelItem(i)->text(s)));
        }
        noetig[static_cast<std::size_t>(s)] = breite + rand;
    }
    // The type column also carries the 16 px status icon and a 6 px gap.
    noetig[Dorn] += iconSize().width() + 6;
    // The remarks need room for their head at least; what is left beyond goes to the numbers.
    int belegt = noetig[Bemerkung];
    for (int s = Dorn; s < Bemerkung; ++s) {
        belegt += noetig[static_cast<std::size_t>(s)];
    }
    // Frame on both sides and a vertical scroll bar's width, so a shown scroll bar does not cut
    // the columns.
    const int mindestbreite =
        belegt + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // updateGeometry only on a real change, so resize events do not keep re-triggering layout.
    if (mindestbreite != mindestbreite_) {
        mindestbreite_ = mindestbreite;
        updateGeometry();
    }
    const int frei = viewport()->width() - belegt;
    // Each of the five number columns gets a sixth of the spare width, at most 40 px: viewport 580
    // and belegt 460 give 20 px each; 220 spare gives 36; 400 spare gives 40.
    const int zuschlag = frei > 0 ? std::min(frei / 6, 40) : 0;
    int links = 0;
    for (int s = Dorn; s < Bemerkung; ++s) {
        setColumnWidth(s, noetig[static_cast<std::size_t>(s)] + (s == Dorn ? 0 : zuschlag));
        links += columnWidth(s);
    }
    // The remarks fill what is left of the viewport but never shrink below their own need; a
    // narrower viewport then scrolls horizontally.
    setColumnWidth(Bemerkung, std::max(noetig[Bemerkung], viewport()->width() - links));
}

} // namespace trv

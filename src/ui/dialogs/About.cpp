/*
 * Modal information dialog. The constructor builds the logo, the version, date and maker block,
 * the program name, the purpose line, a read-only disclaimer and a Back button, and lays them out.
 * It leaves every text to retranslateUi. retranslateUi runs once the widgets exist and again on
 * each LanguageChange event, so switching the installed language rewrites all texts, including the
 * contact lines read from the language module.
 */
#include "ui/dialogs/About.h"

#include "files/Ressourcen.h"
#include "platform/Sprachmodule.h"
#include "printing/Druckbilder.h"

#include "Programmversion.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trv {

namespace {

constexpr QSize TitelGroesse{300, 100};

// The maker's logo, the same picture as on the printed pages, at twice its page size.
QPixmap Titelbild(qreal dpr) {
    // The pixmap is allocated at dpr times the logical 300 x 100 and tagged with dpr afterwards,
    // so the fixed-size label shows it sharply. At dpr 2 the pixmap holds 600 x 200 device pixels.
    QPixmap bild(TitelGroesse * dpr);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The logo is drawn onto white, filling the whole pixmap.
    BitmapAusRessource(p, LogoBild, QRect(QPoint(0, 0), bild.size()));
    p.end();
    bild.setDevicePixelRatio(dpr);
    return bild;
}

// The maker's name and the first contact column (country, company, telephone, fax, mail).
QStringList Kontaktzeilen() {
    // The contact text comes from the installed language module as one string with
    // backslash-separated lines. Empty pieces are dropped, so doubled separators leave no blank
    // lines.
    QStringList zeilen = QString::fromStdString(plattform::InstallierteTexte()(res::KontaktSpalte1))
                             .split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return zeilen;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    imgTitel_ = new QLabel(this);
    imgTitel_->setFixedSize(TitelGroesse);
    imgTitel_->setPixmap(Titelbild(devicePixelRatioF()));
    lblProgramm_ = new QLabel(this);
    QFont gross = lblProgramm_->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    lblProgramm_->setFont(gross);
    lblZweck_ = new QLabel(this);
    lblZweck_->setWordWrap(true);
    lblVersion_ = new QLabel(this);
    lblDatum_ = new QLabel(this);
    lblHersteller_ = new QLabel(this);
    QFont fett = lblHersteller_->font();
    fett.setBold(true);
    lblHersteller_->setFont(fett);
    lblKontakt_ = new QLabel(this);
    lblKontakt_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memoHaftung_ = new QTextEdit(this);
    memoHaftung_->setReadOnly(true);
    memoHaftung_->setMinimumSize(460, 150);
    btnZurueck_ = new QPushButton(this);
    btnZurueck_->setDefault(true);
    // Makes the version, date, maker and contact texts selectable so they can be copied.
    for (QLabel* text : {lblProgramm_, lblVersion_, lblDatum_, lblHersteller_, lblKontakt_}) {
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(imgTitel_);
    auto* angaben = new QVBoxLayout;
    angaben->addWidget(lblVersion_);
    angaben->addWidget(lblDatum_);
    angaben->addSpacing(6);
    angaben->addWidget(lblHersteller_);
    angaben->addWidget(lblKontakt_);
    angaben->addStretch();
    kopf->addLayout(angaben);
    auto* knopf = new QHBoxLayout;
    knopf->addStretch();
    knopf->addWidget(btnZurueck_);
    // Passing this as parent makes haupt the dialog's layout. The disclaimer gets stretch 1, so it
    // takes any extra height.
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addWidget(lblProgramm_);
    haupt->addWidget(lblZweck_);
    haupt->addWidget(memoHaftung_, 1);
    haupt->addLayout(knopf);

    connect(btnZurueck_, &QPushButton::clicked, this, &QDialog::accept);
    // Must come after every widget is created, because retranslateUi writes to each of them.
    retranslateUi();
}

QString TfrmAbout::Haftungstext() const {
    return tr("This program is an aid to the design of TRV and ZEDE shear connectors. It does "
              "not replace the judgement of a qualified structural engineer. The results must be "
              "checked by the engineer responsible for the structure before they are used, and "
              "the responsibility for the design remains with that engineer.\n\n"
              "Check all input data. The results are valid only for the connectors, materials "
              "and boundary conditions described in the program and in the manual, and only "
              "for the data entered; the maker accepts no liability for results obtained with "
              "wrong or incomplete input, for the use of other products, or for damage arising "
              "from the use of the program, except where the law provides otherwise.\n\n"
              "The program has been tested with care on the operating systems named in the "
              "manual. Faults caused by other system software, printers or other programs "
              "cannot be excluded. Please report any fault you find to the maker.");
}

void TfrmAbout::retranslateUi() {
    setWindowTitle(tr("About Varnel - TRV / ZEDE Shear Connectors"));
    lblProgramm_->setText(tr("Varnel - TRV / ZEDE Shear Connectors"));
    lblZweck_->setText(tr("This program will enable the calculation of TRV and ZEDE shear "
                          "connectors supporting higher transverse loads"));
    // The version number comes from the build macro and is not translated; only the surrounding
    // words are.
    lblVersion_->setText(tr("Version:") + QLatin1Char(' ') +
                         tr("TRV - %1").arg(QStringLiteral(TRV_PROGRAMMVERSION)));
    lblDatum_->setText(tr("Created on:") + QLatin1Char(' ') + tr("10.06.2009"));
    QStringList kontakt = Kontaktzeilen();
    // The company line heads the block; the country follows the address lines.
    QString hersteller = kontakt.size() > 1 ? kontakt.takeAt(1) : QString();
    lblHersteller_->setText(hersteller);
    lblKontakt_->setText(kontakt.join(QLatin1Char('\n')));
    imgTitel_->setAccessibleName(tr("Varnel - TRV / ZEDE Shear Connectors"));
    memoHaftung_->setAccessibleName(tr("Disclaimer"));
    memoHaftung_->setPlainText(Haftungstext());
    // Alignment applies only to selected paragraphs, so the whole text is selected first. Moving
    // to Start then clears the selection and scrolls to the top.
    memoHaftung_->selectAll();
    memoHaftung_->setAlignment(Qt::AlignHCenter);
    memoHaftung_->moveCursor(QTextCursor::Start);
    btnZurueck_->setText(tr("&Back"));
}

// The base handler still runs for every event, including the language change.
void TfrmAbout::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(ereignis);
}

} // namespace trv

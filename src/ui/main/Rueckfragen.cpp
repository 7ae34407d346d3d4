/*
 * Asks the user things through Qt's standard dialogs, each parented to eltern_ and titled with the
 * program's name. Choosing a file gives nullopt and printer setup gives false when the user
 * cancels. MitStandardEndung adds an extension to a file name that has none.
 */
#include "ui/main/Rueckfragen.h"

#include "ui/main/Projektbefehle.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>

namespace trv {

namespace {

// The program's name in the active language, as the main window's caption names it. Never
// the application display name: unset, Qt gives the executable's name "trv" for it.
QString Titel() {
    return Programmtitel();
}

std::optional<QString> DateiWaehlen(QWidget* eltern, const Dateidialog& d,
                                    QFileDialog::AcceptMode modus) {
    QFileDialog dialog(eltern, d.Titel);
    dialog.setAcceptMode(modus);
    // Opening requires an existing file; saving accepts any name, new or not.
    dialog.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog.setNameFilters(d.Filter);
    // The dialog adds this suffix when the name the user types has none.
    dialog.setDefaultSuffix(d.StandardEndung);
    if (!d.Vorschlag.isEmpty()) {
        const QFileInfo info(d.Vorschlag);
        // Vorschlag names either a folder to start in or a file to preselect.
        if (info.isDir()) {
            dialog.setDirectory(d.Vorschlag);
        } else {
            // A bare file name has the path ".", which keeps the dialog's own starting folder.
            if (!info.path().isEmpty() && info.path() != QStringLiteral(".")) {
                dialog.setDirectory(info.path());
            }
            dialog.selectFile(info.fileName());
        }
    }
    // Cancelling, or accepting with nothing selected, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

} // namespace

void DialogRueckfragen::Meldung(const QString& text) {
    QMessageBox::information(eltern_, Titel(), text);
}

bool DialogRueckfragen::JaNein(const QString& text) {
    return QMessageBox::question(eltern_, Titel(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Antwort DialogRueckfragen::JaNeinAbbrechen(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Titel(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, eltern_);
    // Cancel, Escape or closing the box all end in the default case and count as Abbrechen.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return Antwort::Abbrechen;
    }
}

std::optional<QString> DialogRueckfragen::DateiZumOeffnen(const Dateidialog& dialog) {
    return DateiWaehlen(eltern_, dialog, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogRueckfragen::DateiZumSpeichern(const Dateidialog& dialog) {
    return DateiWaehlen(eltern_, dialog, QFileDialog::AcceptSave);
}

bool DialogRueckfragen::DruckerEinrichten(QPrinter& drucker) {
    // The print dialog also serves the PDF printer ("Print to File"); a page set-up dialog
    // works on native printers only here.
    QPrintDialog dialog(&drucker, eltern_);
    dialog.setWindowTitle(QCoreApplication::translate("Rueckfragen", "Printer Setup"));
    // Offers printing to a file along with the printers.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    return dialog.exec() == QDialog::Accepted;
}

QString MitStandardEndung(const QString& datei, const QString& endung) {
    // Only a name with no suffix gets one: "plan" with "trv" becomes "plan.trv", while "plan.txt"
    // and an empty name stay as they are.
    if (datei.isEmpty() || endung.isEmpty() || !QFileInfo(datei).suffix().isEmpty()) {
        return datei;
    }
    return datei + QLatin1Char('.') + endung;
}

} // namespace trv

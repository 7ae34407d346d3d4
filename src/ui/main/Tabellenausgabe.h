#pragma once

#include <QString>

class QAbstractItemModel;

namespace trv {

class Projektzustand;
class Rueckfragen;

// A table as the user sees it (its rows in the order and filter of the view, the cells'
// texts with the regional decimal separator), for a spreadsheet or a printed page.

// CSV: a header line and one line per row, ended by CR LF. The list separator is ";" where the
// decimal separator is ",", else ",". Cells holding the separator, a quote or a line break are
// quoted; a text cell that a spreadsheet would take as a formula ("=", "+", "@") is preceded
// by an apostrophe, so that a position label can never run as one.
QString TabelleAlsCsv(const QAbstractItemModel& tabelle, char dezimaltrenner);

// HTML for a QTextDocument: the title, then the table with its column heads.
QString TabelleAlsHtml(const QAbstractItemModel& tabelle, const QString& titel);

// Asks for a file and writes the CSV export there (UTF-8); the file is replaced only by a
// complete export. False when cancelled or failed (with the message shown).
bool TabelleExportieren(const QAbstractItemModel& tabelle, const Projektzustand& zustand,
                        Rueckfragen& fragen);

} // namespace trv

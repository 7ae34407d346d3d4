/*
 * Turns a Qt item model into CSV or HTML text, and writes the CSV to a file the user picks. Both
 * exports take the header row first, then every row and column, using the model's display text.
 * TabelleExportieren derives a suggested file name from the project and asks for the file through
 * Rueckfragen. It then hands the UTF-8 bytes to the atomic writer.
 */
#include "ui/main/Tabellenausgabe.h"

#include "files/AtomareDatei.h"
#include "platform/Dateinamen.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/Rueckfragen.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <string>

namespace trv {

namespace {

// The formula prefix is added before the quoting check, so when both apply the apostrophe ends up
// inside the quotes. With ";" as separator, =a;"b" becomes "'=a;""b""".
QString Zelle(QString text, QChar trenner) {
    if (!text.isEmpty() && (text.front() == QLatin1Char('=') || text.front() == QLatin1Char('+') ||
                            text.front() == QLatin1Char('@'))) {
        text.prepend(QLatin1Char('\''));
    }
    if (text.contains(trenner) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

QString TabelleAlsCsv(const QAbstractItemModel& tabelle, char dezimaltrenner) {
    const QChar trenner = dezimaltrenner == ',' ? QLatin1Char(';') : QLatin1Char(',');
    QString csv;
    // Writes one CSV line from a callable that gives the text of column s. The header and the body
    // rows therefore share the same escaping, separator and CR LF ending.
    const auto zeile = [&](const auto& text) {
        QStringList zellen;
        for (int s = 0; s < tabelle.columnCount(); ++s) {
            zellen << Zelle(text(s), trenner);
        }
        csv += zellen.join(trenner) + QStringLiteral("\r\n");
    };
    zeile([&](int s) { return tabelle.headerData(s, Qt::Horizontal).toString(); });
    for (int r = 0; r < tabelle.rowCount(); ++r) {
        zeile([&](int s) { return tabelle.index(r, s).data().toString(); });
    }
    return csv;
}

QString TabelleAlsHtml(const QAbstractItemModel& tabelle, const QString& titel) {
    QString html = QStringLiteral("<html><body><h3>%1</h3>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>")
                       .arg(titel.toHtmlEscaped());
    for (int s = 0; s < tabelle.columnCount(); ++s) {
        html += QStringLiteral("<th>%1</th>")
                    .arg(tabelle.headerData(s, Qt::Horizontal).toString().toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    for (int r = 0; r < tabelle.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int s = 0; s < tabelle.columnCount(); ++s) {
            const QModelIndex i = tabelle.index(r, s);
            // Right alignment is taken from the model's TextAlignmentRole. Any other alignment is
            // left to the HTML default.
            const bool rechts =
                i.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight;
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(rechts ? QStringLiteral(" align=\"right\"") : QString(),
                             i.data().toString().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}

bool TabelleExportieren(const QAbstractItemModel& tabelle, const Projektzustand& zustand,
                        Rueckfragen& fragen) {
    QString vorschlag;
    // Without a project file name there is no suggestion. Otherwise the suggestion is the
    // project's folder and base name with ".csv": "dir/plan.v2.trv" gives "dir/plan.v2.csv", since
    // completeBaseName cuts only the last suffix.
    if (!zustand.Dateiname().isEmpty()) {
        const QFileInfo info(zustand.Dateiname());
        vorschlag =
            info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".csv");
    }
    const std::optional<QString> datei = fragen.DateiZumSpeichern(
        {Programmtitel(),
         {QCoreApplication::translate("Tabellenausgabe", "Comma-separated values (*.csv)")},
         QStringLiteral("csv"),
         vorschlag});
    // A cancelled dialog ends the export without a message.
    if (!datei) {
        return false;
    }
    // The project's decimal separator decides the list separator chosen in TabelleAlsCsv.
    const QByteArray inhalt = TabelleAlsCsv(tabelle, zustand.Dezimaltrenner()).toUtf8();
    std::string fehler;
    if (!DateiAtomarSchreiben(
            plattform::BytesAusName(*datei),
            std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())),
            fehler)) {
        // The message names the file by its display name and adds the writer's error text.
        fragen.Meldung(QCoreApplication::translate("Tabellenausgabe",
                                                   "The overview could not be exported to %1:\n%2")
                           .arg(plattform::NameAnzeige(*datei), QString::fromStdString(fehler)));
        return false;
    }
    return true;
}

} // namespace trv

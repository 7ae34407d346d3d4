/*
 * Reads the section tree of a help project's XML into a table of contents, with each section's
 * nesting depth, and into the list of its distinct pages. It fails on a section without a page, on
 * an XML error, or when no page is listed.
 */
#include "Hilfeprojekt.h"

#include <QFile>
#include <QXmlStreamReader>

namespace trv::handbuch {

std::optional<Hilfeprojekt> ProjektLesen(const QString& pfad, QString& fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = datei.errorString();
        return std::nullopt;
    }
    Hilfeprojekt projekt;
    QXmlStreamReader xml(&datei);
    // Starts at -1 so a top-level section gets depth 0. Each closing section tag steps back one
    // level.
    int tiefe = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("section")) {
            ++tiefe;
            Abschnitt abschnitt{xml.attributes().value(QLatin1String("title")).toString(),
                                xml.attributes().value(QLatin1String("ref")).toString(), tiefe};
            if (abschnitt.Datei().isEmpty()) {
                fehler = QStringLiteral("the section \"%1\" names no page").arg(abschnitt.Titel);
                return std::nullopt;
            }
            // A page is listed once, at its first mention. "a.html#x" followed by "a.html" adds
            // "a.html" to Seiten once but adds two entries to Inhalt.
            if (!projekt.Seiten.contains(abschnitt.Datei())) {
                projekt.Seiten.append(abschnitt.Datei());
            }
            projekt.Inhalt.append(abschnitt);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("section")) {
            --tiefe;
        }
    }
    if (xml.hasError()) {
        fehler = xml.errorString();
        return std::nullopt;
    }
    if (projekt.Seiten.isEmpty()) {
        fehler = QStringLiteral("the table of contents lists no page");
        return std::nullopt;
    }
    return projekt;
}

} // namespace trv::handbuch

#pragma once

// The help project (trv.qhp) as the manual reads it: its table of contents and its pages.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trv::handbuch {

struct Abschnitt {
    QString Titel;
    QString Ziel;  // "page.html" or "page.html#anchor"
    int Tiefe = 0; // 0 for a chapter

    QString Datei() const { return Ziel.section(QLatin1Char('#'), 0, 0); }
};

struct Hilfeprojekt {
    QString Titel = QStringLiteral("Varnel - TRV / ZEDE Shear Connectors");
    QString Handbuch = QStringLiteral("Manual");
    QString Inhaltsverzeichnis = QStringLiteral("Contents");
    QList<Abschnitt> Inhalt; // in reading order
    QStringList Seiten;      // every page once, in reading order
};

// Reads the table of contents of the help project at pfad; on failure fehler says why.
std::optional<Hilfeprojekt> ProjektLesen(const QString& pfad, QString& fehler);

} // namespace trv::handbuch

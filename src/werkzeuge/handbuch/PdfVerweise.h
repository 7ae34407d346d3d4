#pragma once

// Qt's PDF writer makes every link a URI action, also those to places in the same document.
// This turns the links "#page.html#anchor" into jumps to their page and adds the outline
// (bookmarks) of the help's table of contents.

#include "Hilfeprojekt.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace trv::handbuch {

// A place in the PDF: its page (from 0) and the height of its top above the page's bottom, in
// points.
struct Sprungziel {
    int Seite = 0;
    double Oben = 0;
};

using Zielsuche = std::function<std::optional<Sprungziel>(const QString& ziel)>;

// Rewrites pdf; false with fehler when it cannot be read or a link or a section of inhalt has
// no place.
bool VerweiseSetzen(QByteArray& pdf, const QList<Abschnitt>& inhalt, const Zielsuche& suche,
                    QString& fehler);

} // namespace trv::handbuch

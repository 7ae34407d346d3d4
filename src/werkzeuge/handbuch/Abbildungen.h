#pragma once

// The figures of the manual: sketches the program draws at build time (trv-cli sketch, as SVG)
// into a folder. A page calls for one with the comment "<!--figure: NAME | caption-->", which
// the help viewer leaves out; the manual shows NAME.svg there with the caption under it.

#include <QDir>
#include <QHash>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QUrl>

namespace trv::handbuch {

class Abbildungen {
public:
    // Figures no wider than breite (px of the page).
    Abbildungen(const QDir& ordner, qreal breite) : ordner_(ordner), breite_(breite) {}

    // Replaces the figure comments of html by the pictures and their captions; false with
    // fehler when a picture cannot be read.
    bool Einsetzen(QString& html, QString& fehler);
    // The picture of a figure's "src", a null image for any other.
    QImage Bild(const QUrl& quelle) const;

private:
    QDir ordner_;
    qreal breite_;
    QHash<QString, QImage> bilder_;
};

// A document that takes the pictures of its figures from the Abbildungen.
class Handbuchdokument : public QTextDocument {
public:
    explicit Handbuchdokument(const Abbildungen& abbildungen) : abbildungen_(abbildungen) {}

protected:
    QVariant loadResource(int typ, const QUrl& name) override;

private:
    const Abbildungen& abbildungen_;
};

} // namespace trv::handbuch

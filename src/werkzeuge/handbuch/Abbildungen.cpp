/*
 * Renders the SVG sketches named by figure comments into raster images. Each comment is replaced
 * by a centred img tag with its caption, whose src uses the "abbildung" scheme and the figure's
 * name. Handbuchdokument then serves those images through loadResource when the text document asks
 * for such a source.
 */
#include "Abbildungen.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

namespace trv::handbuch {

namespace {

const QString Schema = QStringLiteral("abbildung");
constexpr int Aufloesung = 3; // picture pixels per page pixel: 288 dpi on paper

} // namespace

bool Abbildungen::Einsetzen(QString& html, QString& fehler) {
    static const QRegularExpression kommentar(
        QStringLiteral("<!--\\s*figure:\\s*([A-Za-z0-9-]+)\\s*\\|\\s*(.*?)\\s*-->"),
        QRegularExpression::DotMatchesEverythingOption);
    QString ergebnis;
    qsizetype bis = 0;
    // The output is built from the text between matches plus each replacement. html itself is
    // assigned only at the end, so a failed figure leaves it unchanged.
    for (auto it = kommentar.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        const QString pfad = ordner_.filePath(name + QStringLiteral(".svg"));
        QSvgRenderer svg(pfad);
        // The view box is the sketch's size in pixels as trv-cli drew it: shown as on screen.
        const QSizeF gezeichnet = svg.viewBoxF().size();
        if (!svg.isValid() || gezeichnet.isEmpty()) {
            fehler = QStringLiteral("%1: no picture for the figure \"%2\"").arg(pfad, name);
            return false;
        }
        const QSizeF groesse =
            gezeichnet.scaled(std::min(breite_, gezeichnet.width()), 1e6, Qt::KeepAspectRatio);
        QImage bild((groesse * Aufloesung).toSize(), QImage::Format_RGB32);
        // The RGB32 image has no alpha channel, so it is filled white before the SVG is painted
        // over it.
        bild.fill(Qt::white);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        svg.render(&maler);
        maler.end();
        // A name used twice is rendered again and replaces the earlier image.
        bilder_.insert(name, bild);
        ergebnis += html.mid(bis, m.capturedStart() - bis);
        ergebnis += QStringLiteral("<p align=\"center\"><img src=\"%1:%2\" width=\"%3\" "
                                   "height=\"%4\"><br><i>%5</i></p>")
                        .arg(Schema, name)
                        .arg(groesse.width())
                        .arg(groesse.height())
                        .arg(m.captured(2));
        bis = m.capturedEnd();
    }
    html = ergebnis + html.mid(bis);
    return true;
}

QImage Abbildungen::Bild(const QUrl& quelle) const {
    // The figure's name is the URL path, matching the "%1:%2" src that Einsetzen writes.
    return quelle.scheme() == Schema ? bilder_.value(quelle.path()) : QImage();
}

QVariant Handbuchdokument::loadResource(int typ, const QUrl& name) {
    if (typ == QTextDocument::ImageResource) {
        const QImage bild = abbildungen_.Bild(name);
        if (!bild.isNull()) {
            return bild;
        }
    }
    return QTextDocument::loadResource(typ, name);
}

} // namespace trv::handbuch

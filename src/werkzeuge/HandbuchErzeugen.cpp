// Writes the printed manual from the help project: its pages in the order of the help's table of
// contents, after a title page and a list of contents with page numbers, on A4 with a page
// number under every page, with the figures the pages call for, links that jump within the PDF
// and an outline of the table of contents. The words of the title page and the contents are the
// English ones unless the help's language gives its own.
// usage: trv_handbuch HELP.qhp OUT.pdf FIGURES [TITLE MANUAL CONTENTS]

#include "handbuch/Abbildungen.h"
#include "handbuch/Hilfeprojekt.h"
#include "handbuch/PdfVerweise.h"
#include "handbuch/Seitenaufteilung.h"
#include "handbuch/Textausschnitt.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextOption>

#include <cstdio>

using namespace trv::handbuch;

namespace {

// Fonts of the set-up script (fonts-dejavu-core, the italics from fonts-dejavu-extra), so the
// manual is set alike on every machine.
const QString Schrift = QStringLiteral("DejaVu Sans");
const QString Festbreitenschrift = QStringLiteral("DejaVu Sans Mono");

// The first font of the manual this machine lacks, with its package; empty when all are there.
// Without its own italics Qt would slant the upright font, and the manual would differ.
QString FehlendeSchrift() {
    const QStringList schnitte = QFontDatabase::styles(Schrift);
    for (const QString& schnitt : {QStringLiteral("Book"), QStringLiteral("Bold")}) {
        if (!schnitte.contains(schnitt)) {
            return QStringLiteral("%1 %2 (fonts-dejavu-core)").arg(Schrift, schnitt);
        }
    }
    if (!QFontDatabase::hasFamily(Festbreitenschrift)) {
        return QStringLiteral("%1 (fonts-dejavu-core)").arg(Festbreitenschrift);
    }
    for (const QString& schnitt : {QStringLiteral("Oblique"), QStringLiteral("Bold Oblique")}) {
        if (!schnitte.contains(schnitt)) {
            return QStringLiteral("%1 %2 (fonts-dejavu-extra)").arg(Schrift, schnitt);
        }
    }
    return {};
}

constexpr qreal Punkte = 72.0 / 96; // points per page pixel

// The body of a help page, its first heading starting a new page and carrying the page's file
// name as anchor. The page's own anchors become "page.html#anchor", and links to pages and
// their anchors point to these names.
QString Seiteninhalt(const QString& html, const QString& datei) {
    static const QRegularExpression koerper(QStringLiteral("<body[^>]*>(.*)</body>"),
                                            QRegularExpression::DotMatchesEverythingOption |
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = koerper.match(html);
    QString inhalt = m.hasMatch() ? m.captured(1) : html;
    static const QRegularExpression anker(QStringLiteral("<a name=\"([^\"]+)\""));
    inhalt.replace(anker, QStringLiteral("<a name=\"%1#\\1\"").arg(datei));
    static const QRegularExpression h1(QStringLiteral("<h1([^>]*)>"),
                                       QRegularExpression::CaseInsensitiveOption);
    inhalt.replace(h1,
                   QStringLiteral("<h1 style=\"page-break-before: always\"\\1><a name=\"%1\"></a>")
                       .arg(datei));
    static const QRegularExpression aufSeite(QStringLiteral("href=\"#([^\"]*)\""));
    inhalt.replace(aufSeite, QStringLiteral("href=\"#%1#\\1\"").arg(datei));
    static const QRegularExpression verweis(QStringLiteral("href=\"([^\"#:]+\\.html(#[^\"]*)?)\""));
    inhalt.replace(verweis, QStringLiteral("href=\"#\\1\""));
    return inhalt;
}

QString Dokument(const Hilfeprojekt& projekt, const QHash<QString, Stelle>& anker,
                 const QStringList& inhalte) {
    QString html = QStringLiteral("<html><body>");
    html +=
        QStringLiteral("<p style=\"margin-top: 220px\" align=\"center\"><span style=\"font-size: "
                       "26pt; font-weight: bold\">%1</span></p>"
                       "<p align=\"center\"><span style=\"font-size: 16pt\">%2</span></p>")
            .arg(projekt.Titel.toHtmlEscaped(), projekt.Handbuch.toHtmlEscaped());
    html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2><table width=\"100%\" "
                           "cellpadding=\"2\">")
                .arg(projekt.Inhaltsverzeichnis.toHtmlEscaped());
    for (const Abschnitt& a : projekt.Inhalt) {
        if (a.Tiefe > 1) {
            continue;
        }
        const auto stelle = anker.constFind(a.Datei());
        const QString seite =
            stelle == anker.constEnd() ? QString() : QString::number(stelle->Seite + 1);
        const QString einzug =
            a.Tiefe == 0 ? QString() : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
        const QString titel = a.Tiefe == 0
                                  ? QStringLiteral("<b>%1</b>").arg(a.Titel.toHtmlEscaped())
                                  : a.Titel.toHtmlEscaped();
        html +=
            QStringLiteral("<tr><td>%1<a href=\"#%2\">%3</a></td><td align=\"right\">%4</td></tr>")
                .arg(einzug, a.Datei(), titel, seite);
    }
    html += QStringLiteral("</table>");
    for (const QString& inhalt : inhalte) {
        html += inhalt;
    }
    html += QStringLiteral("</body></html>");
    return html;
}

int Fehler(const QString& wo, const QString& was) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(wo), qPrintable(was));
    return 1;
}

// A4 in pixels of 96 dpi with 2 cm margins; the text area leaves room for the footer.
struct Blatt {
    QSizeF Seite;
    qreal Rand = 96 * 2 / 2.54;
    QSizeF Satz;

    explicit Blatt(const QPdfWriter& pdf)
        : Seite(pdf.pageLayout().fullRectPixels(96).size()),
          Satz(Seite.width() - 2 * Rand, Seite.height() - 2 * Rand - 24) {}
};

// The bodies of the pages in reading order, with their figures.
std::optional<QStringList> SeitenLesen(const Hilfeprojekt& projekt, const QString& qhp,
                                       Abbildungen& abbildungen, QString& wo, QString& fehler) {
    QStringList inhalte;
    for (const QString& seite : projekt.Seiten) {
        QFile datei(QFileInfo(qhp).dir().filePath(seite));
        wo = datei.fileName();
        if (!datei.open(QIODevice::ReadOnly)) {
            fehler = datei.errorString();
            return std::nullopt;
        }
        QString inhalt = Seiteninhalt(QString::fromUtf8(datei.readAll()), seite);
        if (!abbildungen.Einsetzen(inhalt, fehler)) {
            return std::nullopt;
        }
        inhalte.append(inhalt);
    }
    return inhalte;
}

// Lays the manual out in one piece and cuts it into pages. The page numbers of the contents
// shift the pages they count; it is laid out again until they hold.
Seitenaufteilung Setzen(QTextDocument& dok, const Hilfeprojekt& projekt, const QStringList& inhalte,
                        qreal seitenhoehe) {
    QHash<QString, Stelle> anker;
    for (int runde = 0;; ++runde) {
        dok.setHtml(Dokument(projekt, anker, inhalte));
        Seitenaufteilung seiten(dok, seitenhoehe);
        const QHash<QString, Stelle> neu = seiten.Anker();
        bool gleich = neu.size() == anker.size();
        for (auto it = neu.begin(); gleich && it != neu.end(); ++it) {
            gleich = anker.value(it.key(), {-1, 0}).Seite == it->Seite;
        }
        if (gleich || runde == 3) {
            return seiten;
        }
        anker = neu;
    }
}

// Every page through a Textausschnitt, so its text layer holds only its own lines, and under
// it the footer with the page number.
bool SeitenZeichnen(QPdfWriter& pdf, QTextDocument& dok, const Seitenaufteilung& seiten,
                    const Blatt& blatt, const QString& fusszeile) {
    QPainter maler(&pdf);
    QFont fuss = dok.defaultFont();
    fuss.setPointSizeF(8);
    for (int seite = 0; seite < seiten.Seitenzahl(); ++seite) {
        if (seite > 0) {
            pdf.newPage();
        }
        const qreal oben = seiten.Anfang(seite);
        const qreal hoehe = seiten.Ende(seite) - oben;
        maler.save();
        {
            Textausschnitt ausschnitt(maler,
                                      QRectF(blatt.Rand, blatt.Rand, blatt.Satz.width(), hoehe));
            QPainter seitenmaler(&ausschnitt);
            seitenmaler.translate(blatt.Rand, blatt.Rand - oben);
            dok.drawContents(&seitenmaler, QRectF(0, oben, blatt.Satz.width(), hoehe));
        }
        maler.restore();
        if (seite > 0) {
            maler.setFont(fuss);
            const QRectF zeile(blatt.Rand, blatt.Seite.height() - blatt.Rand, blatt.Satz.width(),
                               16);
            maler.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, fusszeile);
            maler.drawText(zeile, Qt::AlignRight | Qt::AlignVCenter, QString::number(seite + 1));
        }
    }
    return maler.end();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4 && argc != 7) {
        std::fprintf(stderr,
                     "usage: trv_handbuch HELP.qhp OUT.pdf FIGURES [TITLE MANUAL CONTENTS]\n");
        return 64;
    }
    const QString qhp = QString::fromLocal8Bit(argv[1]);
    const QString ausgabe = QString::fromLocal8Bit(argv[2]);
    QString fehler;
    std::optional<Hilfeprojekt> projekt = ProjektLesen(qhp, fehler);
    if (!projekt) {
        return Fehler(qhp, fehler);
    }
    if (argc == 7) {
        projekt->Titel = QString::fromUtf8(argv[4]);
        projekt->Handbuch = QString::fromUtf8(argv[5]);
        projekt->Inhaltsverzeichnis = QString::fromUtf8(argv[6]);
    }
    const QString titel = projekt->Titel + QStringLiteral(" - ") + projekt->Handbuch;
    const QFont schrift(Schrift, 10);
    if (const QString fehlt = FehlendeSchrift(); !fehlt.isEmpty()) {
        return Fehler(ausgabe, QStringLiteral("the font %1 is missing").arg(fehlt));
    }

    QBuffer roh;
    roh.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&roh);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(96);
    pdf.setTitle(titel);
    pdf.setCreator(projekt->Titel);
    const Blatt blatt(pdf);

    // A little narrower than the text: the paragraph around a figure has its own margins.
    Abbildungen abbildungen(QDir(QString::fromLocal8Bit(argv[3])), blatt.Satz.width() - 12);
    QString wo;
    const std::optional<QStringList> inhalte = SeitenLesen(*projekt, qhp, abbildungen, wo, fehler);
    if (!inhalte) {
        return Fehler(wo, fehler);
    }

    Handbuchdokument dok(abbildungen);
    dok.documentLayout()->setPaintDevice(&pdf);
    dok.setTextWidth(blatt.Satz.width());
    dok.setDefaultFont(schrift);
    // Words are not broken: a table's columns are at least as wide as their longest word.
    QTextOption umbruch = dok.defaultTextOption();
    umbruch.setWrapMode(QTextOption::WordWrap);
    dok.setDefaultTextOption(umbruch);
    dok.setDefaultStyleSheet(
        QStringLiteral("code, pre, tt { font-family: '%1'; } pre { white-space: pre-wrap; }")
            .arg(Festbreitenschrift));
    const Seitenaufteilung seiten = Setzen(dok, *projekt, *inhalte, blatt.Satz.height());
    if (dok.idealWidth() > blatt.Satz.width() + 4) {
        return Fehler(ausgabe, QStringLiteral("a word or a table is wider than the page (%1 px)")
                                   .arg(dok.idealWidth()));
    }
    if (!SeitenZeichnen(pdf, dok, seiten, blatt, titel)) {
        return Fehler(ausgabe, QStringLiteral("the manual could not be drawn"));
    }

    QByteArray daten = roh.data();
    const QHash<QString, Stelle> anker = seiten.Anker();
    const Zielsuche suche = [&](const QString& ziel) -> std::optional<Sprungziel> {
        const auto stelle = anker.constFind(ziel);
        if (stelle == anker.constEnd()) {
            return std::nullopt;
        }
        return Sprungziel{stelle->Seite,
                          (blatt.Seite.height() - blatt.Rand - stelle->Hoehe) * Punkte};
    };
    if (!VerweiseSetzen(daten, projekt->Inhalt, suche, fehler)) {
        return Fehler(ausgabe, fehler);
    }
    QSaveFile ziel(ausgabe);
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(daten) != daten.size() || !ziel.commit()) {
        return Fehler(ausgabe, ziel.errorString());
    }
    return 0;
}

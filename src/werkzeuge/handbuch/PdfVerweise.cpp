/*
 * Rewrites a finished PDF with qpdf so its internal links jump within the document and it gains an
 * outline. VerweiseSetzen parses the bytes and lets Verweise turn each link whose URI begins with
 * "#" into a destination found through the Zielsuche callback. Verweise then builds the outline
 * from the table of contents with the same lookup. The written result replaces the bytes only when
 * both steps succeed.
 */
#include "PdfVerweise.h"

#include <QUrl>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <vector>

namespace trv::handbuch {

namespace {

using Objekt = QPDFObjectHandle;

class Verweise {
public:
    // The pages are collected once here. suche is held by reference, so it must outlive the
    // object.
    Verweise(QPDF& pdf, const Zielsuche& suche)
        : pdf_(pdf), seiten_(QPDFPageDocumentHelper(pdf).getAllPages()), suche_(suche) {}

    // The destination array of ziel, or nothing when it names no place of the manual.
    std::optional<Objekt> Ziel(const QString& ziel) const {
        const std::optional<Sprungziel> z = suche_(ziel);
        // A page number outside the document counts as no place, like an unknown target.
        if (!z || z->Seite < 0 || z->Seite >= static_cast<int>(seiten_.size())) {
            return std::nullopt;
        }
        // An /XYZ destination with null left and zoom sets only the top of the view, written with
        // two decimals, and leaves the reader's horizontal position and zoom as they are.
        return Objekt::newArray({seiten_[z->Seite].getObjectHandle(), Objekt::newName("/XYZ"),
                                 Objekt::newNull(), Objekt::newReal(z->Oben, 2),
                                 Objekt::newNull()});
    }

    bool LinksUmstellen(QString& fehler) {
        for (QPDFPageObjectHelper& seite : seiten_) {
            for (QPDFAnnotationObjectHelper& link : seite.getAnnotations("/Link")) {
                Objekt o = link.getObjectHandle();
                Objekt aktion = o.getKey("/A");
                if (!aktion.isDictionary() || !aktion.getKey("/S").isNameAndEquals("/URI") ||
                    !aktion.getKey("/URI").isString()) {
                    continue;
                }
                // The URI is percent-decoded so it can be compared with the anchor names that
                // suche looks up.
                const QString uri = QUrl::fromPercentEncoding(
                    QByteArray::fromStdString(aktion.getKey("/URI").getStringValue()));
                if (!uri.startsWith(QLatin1Char('#'))) {
                    continue; // a link out of the manual
                }
                const std::optional<Objekt> ziel = Ziel(uri.mid(1));
                if (!ziel) {
                    fehler = QStringLiteral("a link leads to no page of the manual: %1").arg(uri);
                    return false;
                }
                // Removing the URI action and setting /Dest makes the link jump inside the file.
                // Any "#" target that cannot be found fails the whole run.
                o.removeKey("/A");
                o.replaceKey("/Dest", *ziel);
            }
        }
        return true;
    }

    bool GliederungAnlegen(const QList<Abschnitt>& inhalt, QString& fehler) {
        Objekt wurzel = pdf_.makeIndirectObject(Objekt::newDictionary());
        wurzel.replaceKey("/Type", Objekt::newName("/Outlines"));
        // eltern[0] is the outline root, and each later element is the latest entry of the next
        // depth.
        std::vector<Objekt> eltern{wurzel};
        for (const Abschnitt& a : inhalt) {
            const std::optional<Objekt> ziel = Ziel(a.Ziel);
            if (!ziel) {
                fehler = QStringLiteral("the section \"%1\" has no place in the manual (%2)")
                             .arg(a.Titel, a.Ziel);
                return false;
            }
            Objekt eintrag = pdf_.makeIndirectObject(Objekt::newDictionary());
            eintrag.replaceKey("/Title", Objekt::newUnicodeString(a.Titel.toStdString()));
            eintrag.replaceKey("/Dest", *ziel);
            // Cutting the stack to Tiefe + 1 leaves the parent on top. Depths 0, 1, 1, 0 hang the
            // second and third entries under the first, and the fourth under the root. A jump from
            // depth 0 to 2 hangs under the depth-0 entry.
            eltern.resize(std::min<std::size_t>(a.Tiefe + 1, eltern.size()));
            Anhaengen(eltern.back(), eintrag);
            eltern.push_back(eintrag);
        }
        Zaehlen(wurzel);
        Objekt katalog = pdf_.getRoot();
        katalog.replaceKey("/Outlines", wurzel);
        // Makes viewers open with the outline shown.
        katalog.replaceKey("/PageMode", Objekt::newName("/UseOutlines"));
        return true;
    }

private:
    // Appends eintrag as the last child of eltern, keeping the siblings doubly linked through
    // /Prev and /Next.
    static void Anhaengen(Objekt eltern, Objekt eintrag) {
        eintrag.replaceKey("/Parent", eltern);
        if (eltern.hasKey("/Last")) {
            Objekt vorige = eltern.getKey("/Last");
            vorige.replaceKey("/Next", eintrag);
            eintrag.replaceKey("/Prev", vorige);
        } else {
            eltern.replaceKey("/First", eintrag);
        }
        eltern.replaceKey("/Last", eintrag);
    }

    // Every entry is open: /Count is the number of entries below it.
    static int Zaehlen(Objekt eintrag) {
        // Counts all descendants recursively. A root holding a, which has two children, and d gets
        // 4, while a gets 2. Entries without children get no /Count.
        int anzahl = 0;
        for (Objekt kind = eintrag.getKey("/First"); kind.isDictionary();
             kind = kind.getKey("/Next")) {
            anzahl += 1 + Zaehlen(kind);
        }
        if (anzahl > 0) {
            eintrag.replaceKey("/Count", Objekt::newInteger(anzahl));
        }
        return anzahl;
    }

    QPDF& pdf_;
    std::vector<QPDFPageObjectHelper> seiten_;
    const Zielsuche& suche_;
};

} // namespace

bool VerweiseSetzen(QByteArray& pdf, const QList<Abschnitt>& inhalt, const Zielsuche& suche,
                    QString& fehler) {
    try {
        QPDF dokument;
        // qpdf reports parse and write failures by throwing, which the catch below turns into
        // fehler.
        dokument.processMemoryFile("manual", pdf.constData(), static_cast<size_t>(pdf.size()));
        Verweise verweise(dokument, suche);
        if (!verweise.LinksUmstellen(fehler) || !verweise.GliederungAnlegen(inhalt, fehler)) {
            return false;
        }
        QPDFWriter schreiber(dokument);
        schreiber.setOutputMemory();
        schreiber.write();
        // The written bytes replace pdf only here, so on false the caller keeps its unchanged
        // input.
        const std::shared_ptr<Buffer> puffer = schreiber.getBufferSharedPointer();
        pdf = QByteArray(reinterpret_cast<const char*>(puffer->getBuffer()),
                         static_cast<qsizetype>(puffer->getSize()));
        return true;
    } catch (const std::exception& e) {
        fehler = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace trv::handbuch

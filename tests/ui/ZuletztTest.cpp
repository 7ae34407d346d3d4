// The File menu's recent projects (kept in the INI file) and projects dropped onto the window.
#include "Hauptfenster.h"
#include "platform/Dateinamen.h"
#include "ui/main/Projektbefehle.h"
#include "ui/main/ZuletztGeoeffnet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace trv::test {
namespace {

// A temporary folder that holds the INI file and project copies; each call of Ini builds a new
// settings object over the same trv.INI, so two calls see the same stored values.
struct Ordner {
    QTemporaryDir dir;
    TKIniDatei Ini() const {
        return TKIniDatei(dir.filePath(QStringLiteral("trv.INI")).toStdString(),
                          TKRegional::Standard());
    }
    // A copy of an example under the given name.
    QString Projekt(const QString& name, const char* beispiel = "slab-to-wall-linear.TRV") const {
        const QString ziel = dir.filePath(name);
        // QFile::copy does not overwrite an existing file, so any earlier copy under this name is
        // removed first.
        QFile::remove(ziel);
        EXPECT_TRUE(QFile::copy(Beispiel(beispiel), ziel));
        return ziel;
    }
};

// Ten additions keep only the newest eight (p10 down to p3); adding p5 again moves it to the front
// instead of listing it twice. The line-break name and the empty name are left out, giving p5,
// p10, p9, p8, p7, p6, p4, p3.
TEST(ZuletztTest, ListeHaeltDieNeuestenAchtOhneDoppelteUndUeberlebtDenNeustart) {
    Ordner o;
    {
        ZuletztGeoeffnet liste(o.Ini());
        for (int i = 1; i <= 10; ++i) {
            liste.Hinzufuegen(o.dir.filePath(QStringLiteral("p%1.TRV").arg(i)));
        }
        liste.Hinzufuegen(o.dir.filePath(QStringLiteral("p5.TRV")));
        // A name with a line break would break the INI file: it is not kept.
        liste.Hinzufuegen(o.dir.filePath(QStringLiteral("evil\nProjekt1=x.TRV")));
        liste.Hinzufuegen(QString());
    }
    // A fresh object made after the first one is gone reads the list back from the INI file, as a
    // restart would.
    ZuletztGeoeffnet neu(o.Ini());
    QStringList erwartet{QStringLiteral("p5.TRV")};
    for (int i : {10, 9, 8, 7, 6, 4, 3}) {
        erwartet << QStringLiteral("p%1.TRV").arg(i);
    }
    QStringList namen;
    for (const QString& p : neu.Projekte()) {
        EXPECT_TRUE(QDir::isAbsolutePath(p)) << p.toStdString();
        namen << QFileInfo(p).fileName();
    }
    EXPECT_EQ(namen, erwartet);
    // Removing one entry and then clearing must reach the INI file, so a new object over it finds
    // no projects.
    neu.Entfernen(o.dir.filePath(QStringLiteral("p10.TRV")));
    neu.Leeren();
    EXPECT_TRUE(ZuletztGeoeffnet(o.Ini()).Projekte().isEmpty());
}

// A main window whose settings are a real INI file in a temporary folder.
struct Fenster {
    // The window gets the address of fragen, so fragen is declared before fenster and is built
    // first.
    explicit Fenster(const Ordner& o) : fenster(o.Ini(), TKRegional::Standard(), {}, &fragen) {
        fenster.resize(1200, 800);
        fenster.show();
        QApplication::processEvents();
    }
    ~Fenster() { fenster.hide(); }
    // The texts of the recent-projects menu, without separators.
    QStringList Eintraege() const {
        QStringList texte;
        for (QAction* a : fenster.ZuletztMenue()->actions()) {
            if (!a->isSeparator()) {
                texte << a->text();
            }
        }
        return texte;
    }
    Testrueckfragen fragen;
    TfrmHauptMaske fenster;
};

TEST(ZuletztTest, MenueBietetGeoeffneteUndGespeicherteProjekteAn) {
    Ordner o;
    const QString a = o.Projekt(QStringLiteral("a.TRV"));
    const QString b = o.Projekt(QStringLiteral("b.TRV"), "single-connector-point-load.TRV");
    {
        Fenster f(o);
        // With nothing stored, the menu shows a single placeholder entry.
        EXPECT_EQ(f.Eintraege(), QStringList{QStringLiteral("(none)")});
        // One scripted answer and one file for the open command; no project has changes yet, so
        // the answer may go unused.
        f.fragen.Antworten = {Antwort::Nein};
        f.fragen.Dateien = {a};
        ASSERT_TRUE(f.fenster.Kommandos().Oeffnen());
        f.fragen.Antworten = {Antwort::Nein};
        f.fragen.Dateien = {b};
        ASSERT_TRUE(f.fenster.Kommandos().Oeffnen());
        // The newest project comes first, each entry numbered with an ampersand mnemonic, followed
        // by the entry that clears the list.
        EXPECT_EQ(f.Eintraege(),
                  (QStringList{QStringLiteral("&1 b.TRV"), QStringLiteral("&2 a.TRV"),
                               QStringLiteral("&Clear List")}));
    }
    // After a restart the list is there; an entry opens its project after the save question.
    Fenster f(o);
    // Two projects plus the clear entry.
    ASSERT_EQ(f.Eintraege().size(), 3);
    // Changing the project description leaves unsaved changes, so opening another project must ask
    // first; the check below expects exactly one question.
    f.fenster.Zustand().Modell().Projektbeschreibung().SetBauvorhaben("Bridge");
    f.fragen.Antworten = {Antwort::Nein};
    // Entry 1 is the second in the menu, a.TRV; once opened it moves to the front.
    f.fenster.ZuletztMenue()->actions().at(1)->trigger();
    EXPECT_EQ(f.fragen.Fragen.size(), 1);
    EXPECT_EQ(QFileInfo(f.fenster.Zustand().Dateiname()).fileName(), QStringLiteral("a.TRV"));
    EXPECT_EQ(f.Eintraege().front(), QStringLiteral("&1 a.TRV"));

    // Saved under a new name: that name comes first.
    f.fragen.Dateien = {o.dir.filePath(QStringLiteral("c.TRV"))};
    ASSERT_TRUE(f.fenster.Kommandos().SpeichernUnter());
    EXPECT_EQ(f.Eintraege().front(), QStringLiteral("&1 c.TRV"));

    // A project that is gone is reported and taken off the list; nothing else changes.
    QFile::remove(b);
    // The last action whose text ends in b.TRV; the menu entries carry a number prefix, so only
    // the ending is compared.
    const QAction* weg = nullptr;
    for (QAction* aktion : f.fenster.ZuletztMenue()->actions()) {
        if (aktion->text().endsWith(QStringLiteral("b.TRV"))) {
            weg = aktion;
        }
    }
    ASSERT_NE(weg, nullptr);
    const_cast<QAction*>(weg)->trigger();
    // Exactly one message is shown, and it names the missing file.
    ASSERT_EQ(f.fragen.Meldungen.size(), 1);
    EXPECT_TRUE(f.fragen.Meldungen.front().contains(b));
    EXPECT_FALSE(f.Eintraege().join(' ').contains(QStringLiteral("b.TRV")));
    EXPECT_EQ(QFileInfo(f.fenster.Zustand().Dateiname()).fileName(), QStringLiteral("c.TRV"));
}

// Two instances: each adds its project while the other runs; both projects stay on the list.
TEST(ZuletztTest, ListenZweierProgrammeWerdenZusammengefuehrt) {
    // Both objects share one INI file, standing for two programs running at once.
    QTemporaryDir ordner;
    const TKIniDatei ini(plattform::BytesAusName(ordner.filePath(QStringLiteral("trv.INI"))),
                         TKRegional::Standard());
    const QString a = ordner.filePath(QStringLiteral("a.TRV"));
    const QString b = ordner.filePath(QStringLiteral("b.TRV"));
    // A name built from raw bytes that include 0xFF, which is not valid UTF-8, so it must pass
    // through the byte conversion unchanged.
    const QString c =
        plattform::NameAusBytes(plattform::BytesAusName(ordner.path()) + "/c\xFF.TRV");
    ZuletztGeoeffnet erstes(ini);
    ZuletztGeoeffnet zweites(ini);
    erstes.Hinzufuegen(a);
    zweites.Hinzufuegen(b);
    erstes.Hinzufuegen(c);
    // The first object's list also holds b, added by the second object, so each addition merges
    // with what is already stored.
    EXPECT_EQ(erstes.Projekte(), (QStringList{c, b, a}));
    EXPECT_EQ(ZuletztGeoeffnet(ini).Projekte(), (QStringList{c, b, a}));
    zweites.Entfernen(a);
    EXPECT_EQ(ZuletztGeoeffnet(ini).Projekte(), (QStringList{c, b}));
}

// The caller owns the returned QMimeData; the test keeps each one in a unique_ptr.
QMimeData* Gezogen(const QList<QUrl>& urls) {
    auto* daten = new QMimeData;
    daten->setUrls(urls);
    return daten;
}

TEST(ZuletztTest, GezogeneProjektdateiWirdNachDerSpeicherfrageGeoeffnet) {
    Ordner o;
    const QString projekt = o.Projekt(QStringLiteral("gezogen.trv"));
    const QString text = o.dir.filePath(QStringLiteral("notiz.txt"));
    const std::unique_ptr<QMimeData> eine(Gezogen({QUrl::fromLocalFile(projekt)}));
    const std::unique_ptr<QMimeData> zwei(
        Gezogen({QUrl::fromLocalFile(projekt), QUrl::fromLocalFile(projekt)}));
    const std::unique_ptr<QMimeData> fremd(Gezogen({QUrl::fromLocalFile(text)}));
    const std::unique_ptr<QMimeData> entfernt(Gezogen({QUrl(QStringLiteral("https://x/a.TRV"))}));
    // Only a single local project file counts. Two URLs, even to the same file, a text file and a
    // remote URL all give an empty name. The lower-case .trv ending is still accepted.
    EXPECT_EQ(TfrmHauptMaske::GezogenesProjekt(eine.get()), projekt);
    EXPECT_TRUE(TfrmHauptMaske::GezogenesProjekt(zwei.get()).isEmpty());
    EXPECT_TRUE(TfrmHauptMaske::GezogenesProjekt(fremd.get()).isEmpty());
    EXPECT_TRUE(TfrmHauptMaske::GezogenesProjekt(entfernt.get()).isEmpty());

    Fenster f(o);
    const QPoint mitte = f.fenster.rect().center();
    // A drag of a non-project file is refused on entry; a single project file is accepted.
    QDragEnterEvent abgelehnt(mitte, Qt::CopyAction, fremd.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.fenster, &abgelehnt);
    EXPECT_FALSE(abgelehnt.isAccepted());
    QDragEnterEvent betreten(mitte, Qt::CopyAction, eine.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.fenster, &betreten);
    EXPECT_TRUE(betreten.isAccepted());

    // A drop follows the entry of the drag. Cancelled at the save question: the project stays.
    f.fenster.Zustand().Modell().Projektbeschreibung().SetBauvorhaben("Bridge");
    // The save question is cancelled, so the drop opens nothing and the window keeps its unnamed
    // project.
    f.fragen.Antworten = {Antwort::Abbrechen};
    QDropEvent abwurf(mitte, Qt::CopyAction, eine.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.fenster, &abwurf);
    // Lets any queued handling of the drop run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(f.fragen.Fragen.size(), 1);
    EXPECT_TRUE(f.fenster.Zustand().Dateiname().isEmpty());

    f.fragen.Antworten = {Antwort::Nein};
    // Each drop in this test comes after its own drag entry.
    QDragEnterEvent wieder(mitte, Qt::CopyAction, eine.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.fenster, &wieder);
    QDropEvent nochmal(mitte, Qt::CopyAction, eine.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f.fenster, &nochmal);
    QApplication::processEvents();
    // The second drop asks again, which makes two questions in total; the project then opens in
    // overview mode and heads the recent list.
    EXPECT_EQ(f.fragen.Fragen.size(), 2);
    EXPECT_EQ(f.fenster.Zustand().Dateiname(), projekt);
    EXPECT_EQ(f.fenster.Zustand().Modus(), amUebersicht);
    EXPECT_EQ(f.Eintraege().front(), QStringLiteral("&1 gezogen.trv"));
}

} // namespace
} // namespace trv::test

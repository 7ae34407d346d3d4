/*
 * Opens one language's help: it takes the help file from the first data folder that holds a
 * readable copy, opens a help collection in the cache folder and registers the file there.
 * Failures are not thrown but kept as a message in fehler_, and the engine is made even then, so
 * Engine() can be called in every case. Startseite, Thema and Stichwort then ask that engine.
 */
#include "ui/hilfe/Hilfesammlung.h"

#include "platform/QtTexte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpEngine>

namespace trv {

QString Hilfesammlung::SpracheFuer(int sprachkennung) {
    // By the primary language, as Qt's own texts: every German identifier brings the German help.
    const QString code = plattform::QtTexte::Sprachcode(sprachkennung);
    // An identifier without a code of its own gets the English help.
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString Hilfesammlung::Dateiname(const QString& sprache) {
    // For "de" this gives "trv-hilfe-de.qch".
    return QStringLiteral("trv-hilfe-%1.qch").arg(sprache);
}

Hilfesammlung::Hilfesammlung(const QStringList& datenOrdner, const QString& cacheOrdner,
                             const QString& sprache)
    : sprache_(sprache) {
    QString datei;
    // The folders are tried in the given order, and the first readable file wins.
    for (const QString& ordner : datenOrdner) {
        const QFileInfo info(QDir(ordner).filePath(Dateiname(sprache)));
        if (info.isFile() && info.isReadable()) {
            datei = info.absoluteFilePath();
            break;
        }
    }
    QDir().mkpath(cacheOrdner);
    engine_ = std::make_unique<QHelpEngine>(
        QDir(cacheOrdner).filePath(QStringLiteral("trv-hilfe-%1.qhc").arg(sprache)));
    // The collection lies in the user's cache: registering the help file writes to it.
    engine_->setReadOnly(false);
    if (datei.isEmpty()) {
        fehler_ = QCoreApplication::translate("Hilfe", "The help file %1 was not found.")
                      .arg(Dateiname(sprache));
        return;
    }
    if (!engine_->setupData()) {
        fehler_ = engine_->error();
        return;
    }
    // A collection made by an earlier installation may point to another file of the same name.
    const QString name = QHelpEngineCore::namespaceName(datei);
    if (name.isEmpty()) {
        fehler_ =
            QCoreApplication::translate("Hilfe", "The help file %1 cannot be read.").arg(datei);
        return;
    }
    const QString registriert = engine_->documentationFileName(name);
    // QFileInfo compares the files' paths, so a collection made for a copy elsewhere lets go of
    // it.
    if (!registriert.isEmpty() && QFileInfo(registriert) != QFileInfo(datei)) {
        engine_->unregisterDocumentation(name);
    }
    // Registers only when nothing is registered under the namespace now, so a collection kept from
    // an earlier start is used as it is.
    if (engine_->documentationFileName(name).isEmpty() && !engine_->registerDocumentation(datei)) {
        fehler_ = engine_->error();
    }
}

Hilfesammlung::~Hilfesammlung() = default;

QUrl Hilfesammlung::Startseite() const {
    QHelpContentModel* inhalt = engine_->contentModel();
    // When the contents have no rows, the start page is doc/index.html of the first registered
    // namespace, and an empty address when nothing is registered.
    if (inhalt->rowCount() > 0) {
        if (QHelpContentItem* erstes = inhalt->contentItemAt(inhalt->index(0, 0))) {
            return erstes->url();
        }
    }
    const QStringList dokumente = engine_->registeredDocumentations();
    return dokumente.isEmpty()
               ? QUrl()
               : QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(dokumente.front()));
}

QUrl Hilfesammlung::Thema(const QString& kennung) const {
    const QList<QHelpLink> treffer = engine_->documentsForIdentifier(kennung);
    // Of several pages for the identifier, the first is taken.
    return treffer.isEmpty() ? QUrl() : treffer.front().url;
}

QList<QHelpLink> Hilfesammlung::Stichwort(const QString& wort) const {
    return engine_->documentsForKeyword(wort);
}

} // namespace trv

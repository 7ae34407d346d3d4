/*
 * Attaches a project file to an existing PDF as an embedded file and reads it back, using qpdf.
 * Einbetten parses the source PDF, adds the project as an embedded file stream marked with
 * Mimetyp, rebuilds /Info and writes the document to memory without decoding its streams.
 * ProjektLesen and ProjektAusText differ only in how Lesen opens the QPDF. Lesen runs Vorbereiten
 * first, then AnhangLesen pipes the first candidate attachment through BegrenzteAusgabe, which
 * aborts once the byte limit is passed. Each failure ends as a TFehler plus an English reason, and
 * Meldung turns the TFehler into a translated message.
 */
#include "files/PdfAnhang.h"

#include "files/Ressourcen.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace trv {

namespace {

// Collects a stream's decoded bytes and stops the decoder once they pass the limit, so a
// small compressed stream cannot fill the memory.
class BegrenzteAusgabe : public Pipeline {
public:
    // The pipeline is the end of the chain, with no next stage; the bytes land in ziel, which must
    // outlive it.
    BegrenzteAusgabe(std::string& ziel, std::uintmax_t grenze)
        : Pipeline("trv-project", nullptr), ziel_(ziel), grenze_(grenze) {}

    void write(unsigned char const* daten, size_t laenge) override {
        // The room left is grenze minus what is stored, clamped at zero so the unsigned
        // subtraction cannot wrap. With grenze 100 and 90 bytes stored, a chunk of 10 fits and one
        // of 11 throws, so exactly grenze bytes in total are allowed.
        if (laenge > grenze_ - std::min<std::uintmax_t>(grenze_, ziel_.size())) {
            // The flag is set before throwing so that AnhangLesen can tell this abort from a
            // decoding error, whether qpdf passes the exception on or turns it into a false
            // result.
            zuGross_ = true;
            throw std::length_error("attachment too large");
        }
        ziel_.append(reinterpret_cast<const char*>(daten), laenge);
    }
    void finish() override {}
    bool ZuGross() const { return zuGross_; }

private:
    std::string& ziel_;
    std::uintmax_t grenze_;
    bool zuGross_ = false;
};

std::string PdfDatum(std::time_t zeit) {
    std::tm t{};
    localtime_r(&zeit, &t);
    // tm_gmtoff is in seconds east of UTC, and QPDFTime takes the offset with the opposite sign.
    // For UTC+2, gmtoff 7200 gives versatz 120, and -120 is passed.
    const long versatz = t.tm_gmtoff / 60; // minutes east of UTC
    return QUtil::qpdf_time_to_pdf_time(QUtil::QPDFTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                                                        t.tm_hour, t.tm_min, t.tm_sec,
                                                        static_cast<int>(-versatz)));
}

// Tests case-insensitively for a ".trv" suffix with at least one character before it. The name is
// taken by value because it is lower-cased in place. "Bridge.TRV" matches; ".trv" alone does not.
bool EndetAufTrv(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".trv") == 0;
}

// A damaged file must not be half-repaired into something that merely looks like the
// sheet: qpdf's recovery stays off and its warnings are not printed.
void Vorbereiten(QPDF& pdf) {
    // Both settings must be in place before processFile or processMemoryFile parses the document,
    // which is why Lesen and Einbetten call this first.
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
}

// A candidate is an embedded file whose stream subtype equals Mimetyp, or whose file-spec name or
// name-tree key ends in .trv. Only the first candidate is read: if it is too large or cannot be
// decoded, later ones are not tried. On success grund is left untouched.
std::optional<std::string> AnhangLesen(QPDF& pdf, TKPdfAnhang::TFehler& fehler, std::string& grund,
                                       std::uintmax_t grenze) {
    QPDFEmbeddedFileDocumentHelper anhaenge(pdf);
    if (!anhaenge.hasEmbeddedFiles()) {
        fehler = TKPdfAnhang::TFehler::OhneProjekt;
        grund = "the PDF has no attached files";
        return std::nullopt;
    }
    for (const auto& [name, spec] : anhaenge.getEmbeddedFiles()) {
        QPDFObjectHandle strom = spec->getEmbeddedFileStream();
        if (!strom.isStream()) {
            continue;
        }
        const bool markiert = QPDFEFStreamObjectHelper(strom).getSubtype() == TKPdfAnhang::Mimetyp;
        if (!markiert && !EndetAufTrv(spec->getFilename()) && !EndetAufTrv(name)) {
            continue;
        }
        std::string inhalt;
        BegrenzteAusgabe ausgabe(inhalt, grenze);
        bool ok = false;
        try {
            // All filters are decoded, no encoding is applied and qpdf's warnings are suppressed.
            // A false result means the stream could not be fully decoded.
            ok = strom.pipeStreamData(&ausgabe, 0, qpdf_dl_all, true);
        } catch (const std::exception&) {
            // Only the size abort is swallowed here. Any other exception reaches Lesen and becomes
            // Beschaedigt.
            if (!ausgabe.ZuGross()) {
                throw;
            }
        }
        // This is checked even when no exception arrived, since the flag alone records that the
        // limit was hit.
        if (ausgabe.ZuGross()) {
            fehler = TKPdfAnhang::TFehler::ZuGross;
            grund = "the attached project is larger than " + std::to_string(grenze) + " bytes";
            return std::nullopt;
        }
        if (!ok) {
            fehler = TKPdfAnhang::TFehler::Beschaedigt;
            grund = "the attached project cannot be decoded";
            return std::nullopt;
        }
        fehler = TKPdfAnhang::TFehler::Keiner;
        return inhalt;
    }
    fehler = TKPdfAnhang::TFehler::OhneProjekt;
    grund = "no attached file is a TRV project";
    return std::nullopt;
}

// oeffnen must parse a document into the given QPDF, which Vorbereiten has already set up.
// Exceptions from opening or from AnhangLesen all end as Beschaedigt, with the message in grund.
template <typename Oeffnen>
std::optional<std::string> Lesen(Oeffnen oeffnen, TKPdfAnhang::TFehler& fehler, std::string& grund,
                                 std::uintmax_t grenze) {
    try {
        QPDF pdf;
        Vorbereiten(pdf);
        oeffnen(pdf);
        return AnhangLesen(pdf, fehler, grund, grenze);
    } catch (const std::bad_alloc&) {
        grund = "out of memory while reading the PDF";
    } catch (const std::exception& e) {
        grund = std::string("damaged PDF: ") + e.what();
    }
    fehler = TKPdfAnhang::TFehler::Beschaedigt;
    return std::nullopt;
}

} // namespace

// The header must sit at offset 0. A view shorter than five characters yields a shorter substring,
// so the test is false.
bool TKPdfAnhang::IstPdf(std::string_view inhalt) {
    return inhalt.substr(0, 5) == "%PDF-";
}

bool TKPdfAnhang::IstPdf(const std::filesystem::path& datei) {
    // Only a regular file is looked into: opening a pipe would wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) {
        return false;
    }
    std::ifstream in(datei, std::ios::binary);
    char kopf[5] = {};
    // A file shorter than five bytes leaves the stream failed, so the result is false.
    return in.read(kopf, sizeof kopf) && IstPdf(std::string_view(kopf, sizeof kopf));
}

std::optional<std::string> TKPdfAnhang::Einbetten(const std::filesystem::path& quelle,
                                                  const TKPdfBeilage& beilage,
                                                  std::string& fehler) {
    try {
        QPDF pdf;
        Vorbereiten(pdf);
        pdf.processFile(quelle.c_str());

        // One date string serves the attachment's creation and modification dates and the
        // document's /CreationDate.
        const std::string datum = PdfDatum(beilage.Info.Erstellt);
        QPDFEFStreamObjectHelper strom =
            QPDFEFStreamObjectHelper::createEFStream(pdf, beilage.Inhalt);
        // The subtype lets AnhangLesen find the attachment whatever its file name.
        strom.setSubtype(Mimetyp).setCreationDate(datum).setModDate(datum);
        QPDFFileSpecObjectHelper spec =
            QPDFFileSpecObjectHelper::createFileSpec(pdf, beilage.Dateiname, strom);
        spec.setDescription(beilage.Info.Titel);
        // Because it replaces by name, attaching again under the same Dateiname leaves one entry,
        // not two.
        QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(beilage.Dateiname, spec);

        // The information dictionary is built fresh, so /Producer is the only key kept from the
        // old one.
        QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
        QPDFObjectHandle alt = pdf.getTrailer().getKey("/Info");
        if (alt.isDictionary() && alt.getKey("/Producer").isString()) {
            info.replaceKey("/Producer", alt.getKey("/Producer"));
        }
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(beilage.Info.Titel));
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(beilage.Info.Autor));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(beilage.Info.Thema));
        info.replaceKey("/Keywords", QPDFObjectHandle::newUnicodeString(beilage.Info.Stichwoerter));
        info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(beilage.Info.Programm));
        info.replaceKey("/CreationDate", QPDFObjectHandle::newString(datum));
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

        QPDFWriter schreiber(pdf);
        schreiber.setOutputMemory();
        // The page streams are written as they came: the printed pages stay exactly the same.
        schreiber.setDecodeLevel(qpdf_dl_none);
        schreiber.write();
        const std::shared_ptr<Buffer> puffer = schreiber.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(puffer->getBuffer()), puffer->getSize());
    } catch (const std::exception& e) {
        fehler = std::string("the project could not be attached to the PDF: ") + e.what();
        return std::nullopt;
    }
}

std::optional<std::string> TKPdfAnhang::ProjektLesen(const std::filesystem::path& datei,
                                                     TFehler& fehler, std::string& grund,
                                                     std::uintmax_t grenze) {
    return Lesen([&](QPDF& pdf) { pdf.processFile(datei.c_str()); }, fehler, grund, grenze);
}

std::optional<std::string> TKPdfAnhang::ProjektAusText(std::string_view text, TFehler& fehler,
                                                       std::string& grund, std::uintmax_t grenze) {
    // processMemoryFile keeps a pointer to the bytes; they outlive the QPDF of Lesen.
    return Lesen([&](QPDF& pdf) { pdf.processMemoryFile("PDF", text.data(), text.size()); }, fehler,
                 grund, grenze);
}

std::string TKPdfAnhang::Meldung(TFehler fehler, const TKTexte& texte) {
    switch (fehler) {
    case TFehler::Beschaedigt:
        return texte(res::PdfBeschaedigt);
    case TFehler::OhneProjekt:
        return texte(res::PdfOhneProjekt);
    case TFehler::ZuGross:
        return texte(res::PdfProjektZuGross);
    case TFehler::Keiner:
        break;
    }
    return {};
}

} // namespace trv

/*
 * Manages the positions of a project and the settings they share through the INI file. TKModell
 * owns its positions as a list of unique pointers, and SetAnzAnwendung keeps that list between 1
 * and 65535 entries. Each new TKAnwendung takes its defaults from the INI file in its constructor,
 * and each one destroyed while its INI has a file writes its load factors back in its destructor.
 * Copying, deleting and inserting therefore decide which factors are written last.
 * InhaltUebernehmen moves everything but the INI handle between positions.
 */
#include "model/Modell.h"

#include "files/Einstellungen.h"
#include "files/Ressourcen.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace trv {

// Two identifiers map to 1, and any identifier not listed maps to 0.
std::uint8_t LandAusSprache(int sprachkennung) {
    switch (sprachkennung) {
    case 1034:
    case 3082:
        return 1;
    case 1043:
        return 4;
    case 1036:
        return 5;
    case 1040:
        return 6;
    case 2055:
        return 7;
    default:
        return 0;
    }
}

TKAnwendung::TKAnwendung(TKIniDatei ini, const TKTexte& texte) : ini_(std::move(ini)) {
    position_ = texte(res::Unbenannt);
    aktLand_ = static_cast<std::uint8_t>(LeseInt(ini_, einstellung::Land));
    maxDornabstand_ = static_cast<std::uint8_t>(LeseInt(ini_, einstellung::Bemessung));
    // A stored number outside the steel codes falls back to B500.
    stahlguete_ = CodeAusZahl<TStahlguete>(LeseInt(ini_, einstellung::Stahlguete))
                      .value_or(TStahlguete::B500);
    gammaMs_ = LeseFloat(ini_, einstellung::GammaMs);
    // Stored directly: the loads are all zero here, so the design values stay 0.
    belastungDesign_.Punktlast().SetFaktoren(LeseFloat(ini_, einstellung::PunktlastTgg),
                                             LeseFloat(ini_, einstellung::PunktlastTgq));
    belastungDesign_.LinienLastLinks().SetFaktoren(
        LeseFloat(ini_, einstellung::LinienlastLinksTgg),
        LeseFloat(ini_, einstellung::LinienlastLinksTgq));
    belastungDesign_.LinienLastRechts().SetFaktoren(
        LeseFloat(ini_, einstellung::LinienlastRechtsTgg),
        LeseFloat(ini_, einstellung::LinienlastRechtsTgq));
}

// Each destroyed position overwrites the same keys, so the last one destroyed decides the stored
// factors.
TKAnwendung::~TKAnwendung() {
    if (!ini_.HatDatei()) {
        return;
    }
    const TKBelastung& b = belastungDesign_;
    SchreibeFloat(ini_, einstellung::PunktlastTgg, b.Punktlast().gg());
    SchreibeFloat(ini_, einstellung::PunktlastTgq, b.Punktlast().gq());
    SchreibeFloat(ini_, einstellung::LinienlastLinksTgg, b.LinienLastLinks().gg());
    SchreibeFloat(ini_, einstellung::LinienlastLinksTgq, b.LinienLastLinks().gq());
    SchreibeFloat(ini_, einstellung::LinienlastRechtsTgg, b.LinienLastRechts().gg());
    SchreibeFloat(ini_, einstellung::LinienlastRechtsTgq, b.LinienLastRechts().gq());
}

// The contents go into a default-constructed position, which keeps its own INI handle rather than
// this one's.
TKAnwendung TKAnwendung::Abzug() const {
    TKAnwendung abzug;
    abzug.InhaltUebernehmen(*this);
    return abzug;
}

// The INI handle is saved around the assignment, so a position keeps the settings file it writes
// back on destruction.
void TKAnwendung::InhaltUebernehmen(const TKAnwendung& andere) {
    TKIniDatei ini = ini_;
    *this = andere;
    ini_ = std::move(ini);
}

// SetAnzAnwendung must run before SetLandAusSprache, because the country is set only on positions
// that already exist.
TKModell::TKModell(TKIniDatei ini, TKRegional regional, TKTexte texte)
    : ini_(std::move(ini)), regional_(std::move(regional)), texte_(std::move(texte)),
      projektbeschreibung_(regional_.HeuteKurz) {
    DornDatenLaden();
    SetAnzAnwendung(1);

    projektbeschreibung_.SetBearbeiter(LeseString(ini_, einstellung::TBearbeiter));
    // A count of 0 or less reads no lines, and each line i is looked up under the prefix followed
    // by i.
    const long long zeilen = LeseInt(ini_, einstellung::TFirmaZeilen);
    std::vector<std::string> firma;
    for (long long i = 1; i <= zeilen; ++i) {
        firma.push_back(ini_.LeseString(einstellung::ProjektDatenSektion,
                                        einstellung::TFirmaPraefix + std::to_string(i), ""));
    }
    projektbeschreibung_.SetFirma(std::move(firma));

    SetLandAusSprache(static_cast<int>(LeseInt(ini_, einstellung::IDSprache)));
}

// Positions are destroyed from the last to the first, so the first position writes its factors
// last.
TKModell::~TKModell() {
    while (!anwendungen_.empty()) {
        anwendungen_.pop_back();
    }
}

void TKModell::DornDatenLaden() {
    dornDaten_.Laden(DornTypBegrenzt(eingabeDorn_));
}

const TKAnwendung& TKModell::Anwendung(int nr) const {
    // A number below 1 gives the first position and one above the count gives the last. This
    // relies on the list never being empty.
    const int k = std::clamp(nr, 1, static_cast<int>(anwendungen_.size()));
    return *anwendungen_[static_cast<std::size_t>(k - 1)];
}

TKAnwendung& TKModell::Anwendung(int nr) {
    const int k = std::clamp(nr, 1, static_cast<int>(anwendungen_.size()));
    return *anwendungen_[static_cast<std::size_t>(k - 1)];
}

void TKModell::SetAnzAnwendung(int n) {
    // Example: n = 0 gives one position. Each added position is labelled with its number, starting
    // from the current size + 1.
    const std::size_t anzahl = static_cast<std::size_t>(std::clamp(n, 1, 65535));
    while (anwendungen_.size() > anzahl) {
        anwendungen_.pop_back();
    }
    while (anwendungen_.size() < anzahl) {
        auto neu = std::make_unique<TKAnwendung>(ini_, texte_);
        neu->SetPosition(std::to_string(anwendungen_.size() + 1));
        anwendungen_.push_back(std::move(neu));
    }
}

bool TKModell::PositionKopieren(int von, int nach) {
    const int n = static_cast<int>(anwendungen_.size());
    if (von < 1 || von > n || nach < 1 || nach > n) {
        return false;
    }
    // The copy is made before the old position goes, so von == nach copies itself safely.
    auto kopie = std::make_unique<TKAnwendung>(*anwendungen_[static_cast<std::size_t>(von - 1)]);
    kopie->SetPosition(std::to_string(nach));
    // Only the copy gets the target number as its label. The other positions keep their labels.
    anwendungen_[static_cast<std::size_t>(nach - 1)] = std::move(kopie);
    return true;
}

bool TKModell::PositionLoeschen(int k, std::string* meldung) {
    const int n = static_cast<int>(anwendungen_.size());
    // The message is set only for this case. An index out of range returns false without a
    // message.
    if (n < 2) {
        if (meldung != nullptr) {
            *meldung = texte_(res::LetztePositionLoeschen);
        }
        return false;
    }
    if (k < 1 || k > n) {
        return false;
    }
    // The contents move up one place; the last element is then destroyed, as when the list
    // shrinks. So the last position writes the load factors, as it would have anyway.
    for (int i = k; i < n; ++i) {
        *anwendungen_[static_cast<std::size_t>(i - 1)] = *anwendungen_[static_cast<std::size_t>(i)];
    }
    // This shrinks the list by one and destroys the last entry, whose contents have already moved
    // up.
    SetAnzAnwendung(n - 1);
    // This keeps the current position number within the shortened list.
    if (aktAnwendung_ > n - 1) {
        aktAnwendung_ = static_cast<std::uint16_t>(n - 1);
    }
    return true;
}

bool TKModell::PositionEinfuegen(int k, const TKAnwendung& inhalt) {
    const int n = static_cast<int>(anwendungen_.size());
    // k = n + 1 appends. The n >= 65535 test keeps the list within the limit that SetAnzAnwendung
    // uses.
    if (k < 1 || k > n + 1 || n >= 65535) {
        return false;
    }
    auto neu = std::make_unique<TKAnwendung>(ini_, texte_);
    // The new position takes the label and all the inputs of inhalt but keeps the model's INI
    // handle.
    neu->InhaltUebernehmen(inhalt);
    anwendungen_.insert(anwendungen_.begin() + (k - 1), std::move(neu));
    return true;
}

void TKModell::SetLandAusSprache(int sprachkennung) {
    const std::uint8_t land = LandAusSprache(sprachkennung);
    for (auto& a : anwendungen_) {
        a->SetAktLand(land);
    }
}

} // namespace trv

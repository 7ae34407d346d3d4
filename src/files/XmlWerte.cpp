/*
 * Stores typed values as one child element each and reads them back through TKLeser. The write
 * functions append a child whose text is the value; TKLeser indexes an element's children once
 * when it is made, then converts child texts on request. The first conversion or range failure is
 * remembered, and every later read returns its default. StringListe reads a list with a nested
 * TKLeser over the list element.
 */
#include "files/XmlWerte.h"

#include <algorithm>

#include "model/Zahlen.h"

#include <charconv>

namespace trv::xml {

namespace {

// A text made only of blanks gives an empty string.
std::string Getrimmt(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(" \t\r\n") - anfang + 1);
}

// Shortens texts quoted in error messages to 40 characters plus "...".
std::string Kurz(const std::string& text) {
    return text.size() <= 40 ? text : text.substr(0, 40) + "...";
}

} // namespace

void SchreibeString(TKElement eltern, const std::string& name, const std::string& wert) {
    eltern.KindAnhaengen(name).SetText(wert);
}

void SchreibeInt(TKElement eltern, const std::string& name, long long wert) {
    eltern.KindAnhaengen(name).SetText(std::to_string(wert));
}

void SchreibeBool(TKElement eltern, const std::string& name, bool wert) {
    eltern.KindAnhaengen(name).SetText(wert ? "1" : "0");
}

void SchreibeFloat(TKElement eltern, const std::string& name, double wert, char dezimaltrenner) {
    eltern.KindAnhaengen(name).SetText(ZahlDateiText(wert, dezimaltrenner));
}

// Numbered from 1: two lines give String_1 and String_2. An empty list still writes the element,
// with no children.
void SchreibeStringListe(TKElement eltern, const std::string& name,
                         const std::vector<std::string>& zeilen) {
    TKElement liste = eltern.KindAnhaengen(name);
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
        liste.KindAnhaengen("String_" + std::to_string(n + 1)).SetText(zeilen[n]);
    }
}

TKLeser::TKLeser(TKElement element) : element_(element) {
    // Looked up by name once, so that reading n numbered children stays linear in n.
    for (TKElement k = element_.KindAn(0); k; k = k.NaechstesGeschwister()) {
        // Stelle is taken before the push, so it runs 0, 1, 2 in document order; the names are
        // views into the nodes and valid only while the document lives.
        kinder_.push_back({k.NameAnsicht(), kinder_.size(), k});
    }
    anzahlKinder_ = kinder_.size();
    // std::sort with the document order as tie-break: a stable sort would allocate a buffer
    // for every element read.
    std::sort(kinder_.begin(), kinder_.end(), [](const KindEintrag& a, const KindEintrag& b) {
        return a.Name != b.Name ? a.Name < b.Name : a.Stelle < b.Stelle;
    });
}

void TKLeser::Fehlschlag(const std::string& grund) {
    if (ok_) {
        ok_ = false;
        fehler_ = grund;
    }
}

// lower_bound finds the first entry of equal names, which the tie-break makes the first in
// document order, the same element TKElement::Kind would find.
TKElement TKLeser::Kind(const std::string& name) const {
    const std::string_view gesucht(name);
    const auto it =
        std::lower_bound(kinder_.begin(), kinder_.end(), gesucht,
                         [](const KindEintrag& k, std::string_view n) { return k.Name < n; });
    return it != kinder_.end() && it->Name == gesucht ? it->Element : TKElement();
}

long long TKLeser::Int(const std::string& name, long long vorgabe, long long min, long long max) {
    if (!ok_ || !HatKinder()) {
        return vorgabe;
    }
    // A missing child has an empty text and fails. from_chars rejects a leading "+" and trailing
    // characters such as "5x", and reports values beyond long long as out of range.
    const std::string text = Getrimmt(Kind(name).Text());
    long long wert = 0;
    const char* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || ec != std::errc() || p != ende) {
        Fehlschlag(name + ": '" + Kurz(text) + "' is not an integer");
        return vorgabe;
    }
    if (wert < min || wert > max) {
        Fehlschlag(name + ": " + text + " lies outside " + std::to_string(min) + ".." +
                   std::to_string(max));
        return vorgabe;
    }
    return wert;
}

double TKLeser::Float(const std::string& name, double vorgabe) {
    if (!ok_ || !HatKinder()) {
        return vorgabe;
    }
    // The untrimmed text goes to DateiZahl; it is trimmed only for the message.
    const std::string text = Kind(name).Text();
    const std::optional<double> wert = DateiZahl(text);
    if (!wert) {
        Fehlschlag(name + ": '" + Kurz(Getrimmt(text)) + "' is not a finite number");
        return vorgabe;
    }
    return *wert;
}

bool TKLeser::Bool(const std::string& name, bool vorgabe) {
    if (!ok_ || !HatKinder()) {
        return vorgabe;
    }
    const std::string text = Kind(name).Text();
    // Any other text, such as "true" or " 1", gives the default without marking the reader as
    // failed.
    return text == "1" ? true : (text == "0" ? false : vorgabe);
}

std::string TKLeser::String(const std::string& name, const std::string& vorgabe) {
    if (!ok_ || !HatKinder()) {
        return vorgabe;
    }
    return Kind(name).Text();
}

std::vector<std::string> TKLeser::StringListe(const std::string& name) {
    std::vector<std::string> zeilen;
    if (!ok_ || !HatKinder()) {
        return zeilen;
    }
    // A missing list element gives a reader with no children and so no lines. The count covers all
    // children: with String_1 and String_3 present, String_2 is read as an empty line and String_3
    // is never read.
    TKLeser liste(Kind(name));
    for (std::size_t n = 1; n <= liste.AnzahlKinder(); ++n) {
        zeilen.push_back(liste.Kind("String_" + std::to_string(n)).Text());
    }
    return zeilen;
}

} // namespace trv::xml

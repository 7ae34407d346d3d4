/*
 * Fills the program's short text lists from the resource strings of one language. Each resource
 * text is a sequence of backslash-terminated items, which TextlisteZerlegen splits into a vector
 * of fixed capacity. The constructor already sizes every list to that capacity, so an in-range
 * index is valid even before loading. TextlistenLaden keeps the language's texts and splits one
 * resource per list, and Text gives access with a bounds check.
 */
#include "model/Textlisten.h"

#include "files/Ressourcen.h"

namespace trv {

namespace {

// Capacities of the lists.
constexpr std::size_t kStatus = 10;
constexpr std::size_t kBeton = 4;
constexpr std::size_t kFugen = 7;
constexpr std::size_t kSpalten = 10;
constexpr std::size_t kHinweise = 10;
constexpr std::size_t kAnwendungsfall = 3;
constexpr std::size_t kZweier = 2;

} // namespace

// Example: "a\b\c" with capacity 2 gives "a" and "b", and "c" is dropped. "x\y" with capacity 4
// sets only entry 0 to "x", leaves entries 1..3 as they were and drops "y". Two backslashes in a
// row give an empty item.
void TextlisteZerlegen(const std::string& text, std::vector<std::string>& liste,
                       std::size_t kapazitaet) {
    liste.resize(kapazitaet);
    std::size_t anfang = 0;
    std::size_t i = 0;
    for (std::size_t ende = text.find('\\'); ende != std::string::npos && i < kapazitaet;
         ende = text.find('\\', anfang)) {
        liste[i++] = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
    }
}

TKTextlisten::TKTextlisten()
    : statusKurz_(kStatus), betongueten_(kBeton), betonfestigkeiten_(kBeton),
      fugenbreitenTexte_(kFugen), stuecklistenSpalten_(kSpalten), statusLang_(kStatus),
      hinweistexte_(kHinweise), anwendungsfallLang_(kAnwendungsfall),
      anwendungsfallKurz_(kAnwendungsfall), bewehrungsBasis_(kZweier),
      maxAbstandOptionen_(kZweier) {}

// Example: i = 10 on StatusKurz, which has 10 entries, returns "", as does any negative i.
std::string TKTextlisten::Text(const std::vector<std::string>& liste, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= liste.size()) {
        return {};
    }
    return liste[static_cast<std::size_t>(i)];
}

// Each list keeps its capacity from the constructor, since the resize in TextlisteZerlegen does
// not change it; texte is copied so Texte() answers in the same language.
TKTextlisten TextlistenLaden(const TKTexte& texte) {
    TKTextlisten t;
    t.texte_ = texte;
    TextlisteZerlegen(texte(res::StatusKurz), t.statusKurz_, kStatus);
    TextlisteZerlegen(texte(res::Betongueten), t.betongueten_, kBeton);
    TextlisteZerlegen(texte(res::Betonfestigkeiten), t.betonfestigkeiten_, kBeton);
    TextlisteZerlegen(texte(res::FugenbreitenTexte), t.fugenbreitenTexte_, kFugen);
    TextlisteZerlegen(texte(res::StuecklistenSpalten), t.stuecklistenSpalten_, kSpalten);
    TextlisteZerlegen(texte(res::StatusLang), t.statusLang_, kStatus);
    TextlisteZerlegen(texte(res::Hinweistexte), t.hinweistexte_, kHinweise);
    TextlisteZerlegen(texte(res::AnwendungsfallLang), t.anwendungsfallLang_, kAnwendungsfall);
    TextlisteZerlegen(texte(res::AnwendungsfallKurz), t.anwendungsfallKurz_, kAnwendungsfall);
    TextlisteZerlegen(texte(res::BewehrungsBasis), t.bewehrungsBasis_, kZweier);
    TextlisteZerlegen(texte(res::MaxAbstandOptionen), t.maxAbstandOptionen_, kZweier);
    return t;
}

} // namespace trv

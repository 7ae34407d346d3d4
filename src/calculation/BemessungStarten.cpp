// TKAnwendung::BemessungStarten lives with the calculation: the model declares it, but the
// driver and the plausibility rules it runs belong to this layer.
#include "calculation/Bemessung.h"
#include "calculation/Plausibilitaet.h"
#include "model/Modell.h"

namespace trv {

std::vector<std::string> TKAnwendung::BemessungStarten(const TKTexte& texte) {
    std::vector<std::string> eingabefehler = EingabenPruefen(*this, texte);
    if (!eingabefehler.empty()) {
        ergebnisse_ = TKErgebnisse();
        return eingabefehler;
    }
    TKTRVBemessung bemessung(*this, texte);
    bemessung.AlleTypenBemessen();
    return bemessung.Hinweise();
}

} // namespace trv

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace trv {

// The coded choices of a project. Each value keeps the number the project file and the INI
// file store for it; numbers are made from a code and checked into one only where those files
// are written and read (CodeZahl, CodeAusZahl), nowhere else.

// How the joint is formed and loaded.
enum class TAnwendungsfall : std::uint8_t {
    Einzeldorn = 0,   // single connector with a point load
    PlattePlatte = 1, // row of connectors, slab to slab
    PlatteWand = 2,   // row of connectors, slab to wall
};

// How the load of a position is given.
enum class TBelastungsfall : std::uint8_t {
    Punktlast = 0,           // point load (single connector)
    Konstant = 1,            // constant line load
    LinearVeraenderlich = 2, // linearly varying line load
    Beliebig = 3,            // arbitrary load profile
};

// The shape of a line load, from the design values at its two ends.
enum class TLinienlastform : std::uint8_t { Fallend = 0, Konstant = 1, Steigend = 2 };

// The sketch shown in the sketch area: the four result sketches, the input sketch, or none.
enum class TSkizze : std::uint8_t {
    Ansicht = 0,
    Draufsicht = 1,
    Schnitt = 2,
    Reihe = 3, // the connector row with its load
    Eingabe = 4,
    Keine = 5,
};

// The concrete strength class, by the catalog's grades.
enum class TBetonguete : std::uint8_t { C16_20 = 0, C20_25 = 1, C25_30 = 2, C30_37 = 3 };

// The characteristic yield strength of the reinforcing steel.
enum class TStahlguete : std::uint8_t { B500 = 0, B450 = 1 };

// The class of the maximum joint width, in steps of 10 mm from 0 to 60 mm.
enum class TFugenbreite : std::uint8_t { F0 = 0, F10, F20, F30, F40, F50, F60 };

// The highest value of a code, which CodeAusZahl accepts by default.
template <class E> struct TCodeBereich;
template <> struct TCodeBereich<TAnwendungsfall> {
    static constexpr TAnwendungsfall Letzter = TAnwendungsfall::PlatteWand;
};
template <> struct TCodeBereich<TBelastungsfall> {
    static constexpr TBelastungsfall Letzter = TBelastungsfall::Beliebig;
};
template <> struct TCodeBereich<TLinienlastform> {
    static constexpr TLinienlastform Letzter = TLinienlastform::Steigend;
};
template <> struct TCodeBereich<TSkizze> { static constexpr TSkizze Letzter = TSkizze::Keine; };
template <> struct TCodeBereich<TBetonguete> {
    static constexpr TBetonguete Letzter = TBetonguete::C30_37;
};
template <> struct TCodeBereich<TStahlguete> {
    static constexpr TStahlguete Letzter = TStahlguete::B450;
};
template <> struct TCodeBereich<TFugenbreite> {
    static constexpr TFugenbreite Letzter = TFugenbreite::F60;
};

// The number a file stores for the code.
template <class E> constexpr std::uint8_t CodeZahl(E code) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::uint8_t>);
    return static_cast<std::uint8_t>(code);
}

// The code a number stands for; nothing for a number outside 0..letzter.
template <class E>
constexpr std::optional<E> CodeAusZahl(long long zahl, E letzter = TCodeBereich<E>::Letzter) {
    if (zahl < 0 || zahl > CodeZahl(letzter)) {
        return std::nullopt;
    }
    return static_cast<E>(zahl);
}

// How many values a code has.
template <class E>
constexpr std::size_t CodeAnzahl = std::size_t{CodeZahl(TCodeBereich<E>::Letzter)} + 1;

// Every value of a code, in the order of their numbers (for lists and tables).
template <class E> constexpr std::array<E, CodeAnzahl<E>> AlleCodes() {
    std::array<E, CodeAnzahl<E>> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = static_cast<E>(i);
    }
    return codes;
}

} // namespace trv

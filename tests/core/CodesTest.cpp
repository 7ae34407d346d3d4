#include "model/Codes.h"

#include <gtest/gtest.h>

namespace trv {
namespace {

// A file's number names a code only inside the code's range; everything else, including the
// numbers a wrapped byte would turn into valid codes, is refused.
TEST(Codes, NumbersOutsideTheRangeNameNoCode) {
    EXPECT_EQ(CodeAusZahl<TAnwendungsfall>(2), TAnwendungsfall::PlatteWand);
    EXPECT_FALSE(CodeAusZahl<TAnwendungsfall>(3));
    EXPECT_FALSE(CodeAusZahl<TAnwendungsfall>(-1));
    EXPECT_FALSE(CodeAusZahl<TAnwendungsfall>(256));
    EXPECT_FALSE(CodeAusZahl<TBelastungsfall>(4));
    EXPECT_FALSE(CodeAusZahl<TLinienlastform>(3));
    EXPECT_EQ(CodeAusZahl<TSkizze>(5), TSkizze::Keine);
    EXPECT_FALSE(CodeAusZahl<TSkizze>(6));
    // A smaller upper limit: the result sketch chosen last is one of the four result sketches.
    EXPECT_EQ(CodeAusZahl<TSkizze>(3, TSkizze::Reihe), TSkizze::Reihe);
    EXPECT_FALSE(CodeAusZahl<TSkizze>(4, TSkizze::Reihe));
}

TEST(Codes, EveryCodeComesBackFromItsNumber) {
    for (int n = 0; n <= 5; ++n) {
        const auto skizze = CodeAusZahl<TSkizze>(n);
        ASSERT_TRUE(skizze);
        EXPECT_EQ(CodeZahl(*skizze), n);
    }
    EXPECT_EQ(CodeZahl(TBelastungsfall::Beliebig), 3);
    EXPECT_EQ(CodeZahl(TLinienlastform::Fallend), 0);
}

} // namespace
} // namespace trv

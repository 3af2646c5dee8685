/*
 * Fixes the exact text of numbers, which must match stored traces character for character, and the
 * strictness of reading them back. Three forms are covered: the general one with as many digits as
 * needed up to a limit, the one with a fixed number of decimals, and the parsers, which return no
 * value for a text they refuse.
 */
#include "engine/services/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(NumberText, GeneralFormMatchesStoredTraces) {
    // Floats are rounded to seven significant digits: -0.50266283... becomes -0.5026628. From
    // 1E-04 up to below 1E+07 the plain form is used, outside it an exponent with a sign and at
    // least two digits. The choice follows the rounded value: 0.0001f is stored slightly below
    // 0.0001 but still prints plainly. Minus zero loses its sign.
    const std::pair<float, const char*> cases[] = {{-0.50266283750534058f, "-0.5026628"},
                                                   {-0.077851206064224243f, "-0.07785121"},
                                                   {-0.00065978639759123325f, "-0.0006597864"},
                                                   {0.00054320826893672347f, "0.0005432083"},
                                                   {3.1503779609920457E-05f, "3.150378E-05"},
                                                   {-1.3443479929264868E-06f, "-1.344348E-06"},
                                                   {-2.9183246397224138E-07f, "-2.918325E-07"},
                                                   {8.8772452500052168E-08f, "8.877245E-08"},
                                                   {-7.97467070157154E-09f, "-7.974671E-09"},
                                                   {0.28491109609603882f, "0.2849111"},
                                                   {-0.094272635877132416f, "-0.09427264"},
                                                   {-0.0050394171848893166f, "-0.005039417"},
                                                   {-0.00035977974766865373f, "-0.0003597797"},
                                                   {9.7953430667985231E-05f, "9.795343E-05"},
                                                   {3.642462388597778E-06f, "3.642462E-06"},
                                                   {3.0977577125668176E-07f, "3.097758E-07"},
                                                   {-4.3454154052824379E-08f, "-4.345415E-08"},
                                                   {2.3069282040211192E-09f, "2.306928E-09"},
                                                   {0.0001f, "0.0001"},
                                                   {62.5f, "62.5"},
                                                   {100, "100"},
                                                   {-0.0f, "0"},
                                                   {9999999, "9999999"},
                                                   {1e7f, "1E+07"},
                                                   {NAN, "NaN"},
                                                   {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(floatText(value), text);
    // The sum is stored as 0.30000000000000004, so doubles too are cut short of their full 17
    // digits.
    EXPECT_EQ(doubleText(0.1 + 0.2), "0.3");
}

TEST(NumberText, FixedDecimalsRoundHalvesToEvenAndDropTheSignOfZero) {
    EXPECT_EQ(fixedText(2.5, 0), "2");
    EXPECT_EQ(fixedText(0.375, 2), "0.38");
    EXPECT_EQ(fixedText(-2, 1), "-2.0");
    EXPECT_EQ(fixedText(-0.04, 1), "0.0");
}

TEST(NumberText, ParsingTakesOnlyAWholeFiniteNumber) {
    EXPECT_EQ(parseInt(" +42\n"), 42);
    EXPECT_EQ(parseFloat("-1.5E-05"), -1.5e-5f);
    // White space around a number and one leading sign are accepted, as shown above; what is
    // refused here includes a decimal comma, hexadecimal, words for special values, and 1e39,
    // which is beyond the largest float.
    for (const char* text : {"", " ", "+", "1,5", "1 2", "12a", "+-1", "0x10", "nan", "inf", "1e39"})
        EXPECT_EQ(parseFloat(text), std::nullopt) << text;
    // The parser takes no decimal point, even before a zero, and the second text is one more than
    // the largest 32-bit int.
    for (const char* text : {"1.0", "2147483648"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
}

} // namespace
} // namespace engine

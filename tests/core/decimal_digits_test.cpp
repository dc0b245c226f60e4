/*
 * Checks DecimalDigits::ExactlyWithin, which tells whether a float's exact decimal value fits in a
 * number of significant digits, against a count taken from the printed expansion. Hand-picked
 * values, random bit patterns and multiples of 1/64 go into one list, and each is tried with the
 * limits 9, 15 and 18. The random generator has a fixed seed, so a failure can be repeated.
 */
#include "decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdio>
#include <random>
#include <string>

namespace pondrix {
namespace {

// Reference: print far more digits than a single's exact decimal can have, and count.
int ExactSignificantDigits(float value)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%.120Le", static_cast<long double>(value));
    std::string mantissa(buffer, std::strchr(buffer, 'e'));
    std::erase(mantissa, '.');
    std::erase(mantissa, '-');
    // Zeros at either end do not count: 7874 prints as 7.874000... and gives 4. Zero has no other
    // digit and gives 0.
    const auto first = mantissa.find_first_not_of('0');
    const auto last = mantissa.find_last_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(last - first + 1);
}

TEST(DecimalDigits, ExactlyWithinAgreesWithTheFullExpansion)
{
    // Some values sit at a limit: 2^49 has 15 digits and 2^50 has 16, while 2^-14 has the ten
    // digits of 5^14, one too many for 9.
    std::vector<float> values{0.5f, 7874, 7.85f, 0.1f, std::ldexp(1.0f, -14), std::ldexp(1.0f, -27),
                              std::ldexp(1.0f, -28), std::ldexp(1.0f, 49), std::ldexp(1.0f, 50),
                              std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                              -1234.5f, 1e15f, 999.999f};
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const float value = std::bit_cast<float>(bits(random));
        // Random bits can also form infinities and NaNs, which have no decimal digits to count.
        if (std::isfinite(value)) values.push_back(value);
    }
    for (int i = 0; i < 2000; ++i) values.push_back(static_cast<float>(i) / 64);
    for (float value : values) {
        for (int significant : {9, 15, 18}) {
            EXPECT_EQ(DecimalDigits::ExactlyWithin(value, significant), ExactSignificantDigits(value) <= significant)
                << value << " within " << significant;
        }
    }
}

}  // namespace
}  // namespace pondrix

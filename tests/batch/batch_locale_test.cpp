// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator the program reads from the locale's numeric category, with locales
// built for the test into a private LOCPATH.
#include "batch_program_run.h"
#include "sample_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pondrix::batch {
namespace {

using testing::TOutcome;
using testing::TYPICAL_RUN;

// The typical run with the decimal comma and the ";" between fields it brings.
const std::string TYPICAL_RUN_WITH_COMMA =
    "row;step;volume;weight;error;cost;currency\n"
    "2;material;;;;;\n"
    "3;object;0,0002000000;1,5748000000;;;\n"
    "4;aperture;0,0001984300;1,5624000000;;;\n"
    "5;undo;0,0002000000;1,5748000000;;;\n"
    "6;reset;;;;;\n"
    ";per piece;;;;;\n"
    ";1 piece;;;;;\n";

// The same with U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8, written whole.
const std::string TYPICAL_RUN_WITH_ARABIC_SEPARATOR =
    "row,step,volume,weight,error,cost,currency\n"
    "2,material,,,,,\n"
    "3,object,0\xD9\xAB"
    "0002000000,1\xD9\xAB"
    "5748000000,,,\n"
    "4,aperture,0\xD9\xAB"
    "0001984300,1\xD9\xAB"
    "5624000000,,,\n"
    "5,undo,0\xD9\xAB"
    "0002000000,1\xD9\xAB"
    "5748000000,,,\n"
    "6,reset,,,,,\n"
    ",per piece,,,,,\n"
    ",1 piece,,,,,\n";

class BatchLocale : public testing::TScratchTest {
protected:
    // Builds the two locales once for the suite; empty when localedef could not.
    static void SetUpTestSuite()
    {
        std::string pattern = (testing::fs::temp_directory_path() / "pondrix-batch-locales-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        for (const char* locale : {"de_DE", "ps_AF"}) {
            const std::string command = "localedef -i " + std::string(locale) + " -f UTF-8 '" + pattern + "/" + locale +
                                        ".UTF-8' >/dev/null 2>&1";
            // localedef exits 1 for warnings while still writing the locale, so the folder decides.
            std::system(command.c_str());
            if (!testing::fs::exists(testing::fs::path(pattern) / (std::string(locale) + ".UTF-8") / "LC_NUMERIC")) {
                failure_ = "localedef could not build " + std::string(locale) +
                           ".UTF-8 (Debian package locales has its sources)";
                return;
            }
        }
        locales_ = pattern;
    }
    static void TearDownTestSuite()
    {
        if (!locales_.empty())
            testing::fs::remove_all(locales_);
    }
    void SetUp() override
    {
        if (locales_.empty())
            GTEST_SKIP() << failure_;
        TScratchTest::SetUp();
    }

    TOutcome RunTypical(std::vector<std::string> environment) const
    {
        environment.push_back("LOCPATH=" + locales_);
        return Run({.args = {Write("parts.csv", TYPICAL_RUN.input).string()}, .environment = environment});
    }

    static inline std::string locales_;
    static inline std::string failure_;
};

struct LocaleCase {
    const char* name;
    std::vector<std::string> environment;
    std::string output;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

class BatchLocaleRows : public BatchLocale, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(BatchLocaleRows, WritesTheNumericCategorysSeparator)
{
    const LocaleCase& c = GetParam();
    const TOutcome run = RunTypical(c.environment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.output);
    EXPECT_EQ(run.err, "");
}

const LocaleCase LOCALES[] = {
    // The case: LANG names a locale that is not installed.
    {"LcNumericAloneWhenLangIsMissing",
     {"LC_ALL=", "LANG=xx_XX.UTF-8", "LC_NUMERIC=de_DE.UTF-8"},
     TYPICAL_RUN_WITH_COMMA},
    {"LcNumericAloneWhenAnotherCategoryIsMissing",
     {"LC_ALL=", "LANG=C", "LC_CTYPE=xx_XX.UTF-8", "LC_NUMERIC=de_DE.UTF-8"},
     TYPICAL_RUN_WITH_COMMA},
    {"LangWhenNothingElseIsSet", {"LC_ALL=", "LC_NUMERIC=", "LANG=de_DE.UTF-8"}, TYPICAL_RUN_WITH_COMMA},
    {"LcAllBeforeLcNumeric", {"LC_ALL=de_DE.UTF-8", "LC_NUMERIC=C"}, TYPICAL_RUN_WITH_COMMA},
    {"LcNumericBeforeLang", {"LC_ALL=", "LC_NUMERIC=C", "LANG=de_DE.UTF-8"}, TYPICAL_RUN.output},
    {"ArabicDecimalSeparatorWrittenWhole", {"LC_ALL=ps_AF.UTF-8"}, TYPICAL_RUN_WITH_ARABIC_SEPARATOR},
};

INSTANTIATE_TEST_SUITE_P(Locales, BatchLocaleRows, ::testing::ValuesIn(LOCALES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix::batch

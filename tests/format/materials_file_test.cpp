// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The own materials file: what each file, good or faulty, puts into the material box, and
// the one message the window shows about it.
#include "format/materials_file.h"
#include "format/materials_path.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pondrix::format {
namespace {

// One file's raw bytes with everything expected from reading them. Both results are checked for
// each case, because a faulty row must be reported and yet leave the good rows around it in the
// box.
struct FileCase {
    const char* name;
    // A std::string, not a C string, because a file may hold zero bytes. The binary case passes
    // its length of 16 for that reason: without it the text would end at the first zero.
    std::string bytes;
    OwnMaterials materials;  // what the box gains, in order
    std::string message;     // the window's one box about the file; empty for none
};

// Takes up row 1, so the first row appended to it is row 2 in every message. It stands above the
// case tables because objects at namespace scope are initialised in the order of their definition,
// and the tables build their strings from it.
const std::string HEADER = "material,density\n";

// Rows are counted with the blank ones: row 10 is blank and gives no message, and the row after it
// is still row 11. A bad row costs only itself, while bytes that are not UTF-8 or a quote left
// open end the reading there and keep the rows above. Ten faults are listed one by one and the
// rest as a number, so twelve bad rows give ten lines and "And 2 more rows." An empty price field
// means no price, but a price of 0 is kept as a price.
const FileCase FILE_CASES[] = {
    {"empty_file", "", {}, ""},
    {"header_alone", HEADER, {}, ""},
    {"blank_lines_alone", "\n\n", {}, ""},
    {"two_materials", HEADER + "Structural steel,7850\nPEEK,1310\n", {{"Structural steel", 7850}, {"PEEK", 1310}}, ""},
    {"semicolons_and_decimal_commas",
     "material;density\nGauge steel;7,85\nPA6;1140\n",
     {{"Gauge steel", 7.85f}, {"PA6", 1140}},
     ""},
    {"quoted_fields",
     HEADER + "\"Steel, cold rolled\",\"7,85\"\n\"Brass \"\"free cutting\"\"\",8470\n",
     {{"Steel, cold rolled", 7.85f}, {"Brass \"free cutting\"", 8470}},
     ""},
    {"header_in_any_order_and_case", " Density ;MATERIAL \n7850;Structural steel\n", {{"Structural steel", 7850}}, ""},
    {"byte_order_mark_and_crlf",
     "\xEF\xBB\xBFmaterial,density\r\nPEEK,1310\r\nPOM-C,1410",
     {{"PEEK", 1310}, {"POM-C", 1410}},
     ""},
    {"utf8_names",
     HEADER + "Messing CW614N \xE2\x80\x93 St\xC3\xA4"
              "be,8470\n",
     {{"Messing CW614N \xE2\x80\x93 St\xC3\xA4"
       "be",
       8470}},
     ""},
    {"each_bad_row_skipped_with_its_reason",
     HEADER + "Steel,7850\n"         // row 2
              "Nylon,0\n"            // row 3
              "Foam,-5\n"            // row 4
              "Lead shot,heavy\n"    // row 5
              ",1200\n"              // row 6
              "Steel,7900\n"         // row 7
              "Iron ( Fe ),7850\n"   // row 8
              "Other,1\n"            // row 9
              "\n"                   // row 10, blank
              "Choose Material,1\n"  // row 11
              "Cork\n"               // row 12
              "Bronze CC493K,8,8\n"  // row 13
              "PEEK,1310\n",         // row 14
     {{"Steel", 7850}, {"PEEK", 1310}},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 3: the density '0' is not above zero.\n"
     "Row 4: the density '-5' is not above zero.\n"
     "Row 5: the density 'heavy' is not a number.\n"
     "Row 6: the name is empty.\n"
     "Row 7: 'Steel' is already on row 2.\n"
     "Row 8: 'Iron ( Fe )' is already in the material box.\n"
     "Row 9: 'Other' is already in the material box.\n"
     "Row 11: 'Choose Material' is the material box's starting text.\n"
     "Row 12: the density is empty.\n"
     "Row 13: the row has 3 fields, but the header names 2 columns: a density with a decimal comma goes in "
     "quotes, or the fields are separated by semicolons.\n"
     "The material box holds the materials of the other rows."},
    {"more_than_ten_faults",
     HEADER + "a,0\nb,0\nc,0\nd,0\ne,0\nf,0\ng,0\nh,0\ni,0\nj,0\nk,0\nl,0\n",
     {},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 2: the density '0' is not above zero.\nRow 3: the density '0' is not above zero.\n"
     "Row 4: the density '0' is not above zero.\nRow 5: the density '0' is not above zero.\n"
     "Row 6: the density '0' is not above zero.\nRow 7: the density '0' is not above zero.\n"
     "Row 8: the density '0' is not above zero.\nRow 9: the density '0' is not above zero.\n"
     "Row 10: the density '0' is not above zero.\nRow 11: the density '0' is not above zero.\n"
     "And 2 more rows.\n"
     "The material box holds its built-in materials only."},
    {"no_header",
     "Structural steel,7850\nPEEK,1310\n",
     {},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 1: the first row must name the two columns, material and density, and may name a third, price; no row was "
     "read.\n"
     "The material box holds its built-in materials only."},
    {"a_third_column",
     "material,density,note\nPEEK,1310,natural\n",
     {},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 1: the first row must name the two columns, material and density, and may name a third, price; no row was "
     "read.\n"
     "The material box holds its built-in materials only."},
    {"prices_in_a_third_column",
     "material,density,price\nStructural steel,7850,2.10\nPEEK,1310,\nGunmetal,8800,0\n",
     {{"Structural steel", 7850, 2.1f}, {"PEEK", 1310}, {"Gunmetal", 8800, 0.0f}},
     ""},
    {"prices_with_either_separator_in_any_order",
     "Price;Material;Density\n\"2,10\";Structural steel;7850\n12.5;PEEK;1310\n",
     {{"Structural steel", 7850, 2.1f}, {"PEEK", 1310, 12.5f}},
     ""},
    {"faulty_prices_skip_their_rows",
     "material,density,price\nSteel,7850,-2.10\nPEEK,1310,dear\nGunmetal,8800,5\nBronze,8800,\"1,5\",x\n",
     {{"Gunmetal", 8800, 5.0f}},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 2: the price '-2.10' is below zero.\n"
     "Row 3: the price 'dear' is not a number.\n"
     "Row 5: the row has 4 fields, but the header names 3 columns: a number with a decimal comma goes in "
     "quotes, or the fields are separated by semicolons.\n"
     "The material box holds the materials of the other rows."},
    {"a_price_column_twice",
     "material,price,price\nPEEK,1,2\n",
     {},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 1: the first row must name the two columns, material and density, and may name a third, price; no row was "
     "read.\n"
     "The material box holds its built-in materials only."},
    {"not_utf8_ends_the_reading",
     HEADER + "Steel,7850\nSt\xFF"
              "el,7900\nPEEK,1310\n",
     {{"Steel", 7850}},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 3: not UTF-8 text; the rows from here on were not read.\n"
     "The material box holds the materials of the other rows."},
    {"binary",
     std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     {},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 1: not UTF-8 text; the rows from here on were not read.\n"
     "The material box holds its built-in materials only."},
    {"quote_left_open",
     HEADER + "PEEK,1310\n\"Steel,7850\n",
     {{"PEEK", 1310}},
     "The own materials file 'materials.csv' has rows that were skipped.\n"
     "Row 3: a quoted field is not closed at the end of the input; the rows from here on were not read.\n"
     "The material box holds the materials of the other rows."},
    {"over_the_size_limit",
     HEADER + std::string(1'000'000, '\n'),
     {},
     "The own materials file 'materials.csv' was not read: the file is larger than 1 MB.\n"
     "The material box holds its built-in materials only."},
};

// GoogleTest finds this by the type of its argument and prints the name for a failed case. Without
// it the whole struct would be dumped as bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class MaterialsFileTest : public testing::TestWithParam<FileCase> {};

// The materials are compared in the order of the file, and the message as one whole text, so a
// changed word, row number or line break in it fails here.
TEST_P(MaterialsFileTest, BoxItemsAndMessage)
{
    const FileCase& c = GetParam();
    const TMaterialsFile file = ReadMaterialsFile(c.bytes);
    EXPECT_EQ(file.materials, c.materials);
    // The message text is asked for only where there is a fault. A file without faults counts as
    // having an empty message, which is what the table holds for it.
    EXPECT_EQ(file.faults.empty() ? std::string() : MaterialsFaultsText("materials.csv", file), c.message);
}

// The case name becomes part of the test's name, so it must be unique within the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, MaterialsFileTest, testing::ValuesIn(FILE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest file read is exactly at the limit.
TEST(MaterialsFile, AFileAtTheLimitIsRead)
{
    // The header's 17 bytes and this row's 10 make 27, and line breaks fill the rest up to exactly
    // the limit. Blank lines add neither a material nor a fault, so the size alone decides the
    // outcome.
    std::string bytes = HEADER + "PEEK,1310\n";
    bytes += std::string(MAX_MATERIALS_FILE_BYTES - bytes.size(), '\n');
    const TMaterialsFile file = ReadMaterialsFile(bytes);
    EXPECT_EQ(file.materials, (OwnMaterials{{"PEEK", 1310}}));
    EXPECT_TRUE(file.faults.empty());
}

// 1 MB of the shortest rows: every name is looked up among all those above it, and a repeat
// at the end names the row of the first.
TEST(MaterialsFile, AFileAtTheLimitOfShortRowsIsReadWhole)
{
    // 62 different characters, used below as the digits of a number in base 62.
    const std::string letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string bytes = HEADER;
    std::size_t kept = 0;
    // Each row takes 6 bytes, as in "000,1\n". The 12 leaves room for the row about to be added
    // and for the closing repeat, so the finished file never goes over the limit.
    for (std::size_t i = 0; bytes.size() + 12 <= MAX_MATERIALS_FILE_BYTES; ++i) {
        // Writes i with three digits in base 62, where 3844 is 62 × 62, so no two values of i give
        // the same name. For i = 4000 the digits are 1, 2 and 32, which makes "12W". Three digits
        // reach 238 328 names, more than the rows of 6 bytes that fit into 1 MB.
        const std::string name{letters[i / 3844], letters[i / 62 % 62], letters[i % 62]};
        // The counter also runs through these two real words. Ice is an item of the material box,
        // and a row naming a built-in item is a fault, which would upset the single fault expected
        // at the end.
        if (name == "Ice" || name == "Oil")
            continue;
        bytes += name + ",1\n";
        // Counts the rows written and not the values of i, which also runs over the names left
        // out. The expected size and the last row number both rest on it.
        ++kept;
    }
    // Repeats the very first name, the one furthest away from it, with another density, so that
    // the checks can tell which of the two rows was kept.
    bytes += "000,2\n";
    const TMaterialsFile file = ReadMaterialsFile(bytes);
    // An assertion that ends the test, since front() below must not be called on an empty list.
    ASSERT_EQ(file.materials.size(), kept);
    // Field by field: GCC's sanitizer build takes the whole comparison of a temporary's empty
    // price for a read of an unset float.
    EXPECT_EQ(file.materials.front().name, "000");
    // The density of the first row and not the 2 of the repeat: the earlier row wins.
    EXPECT_EQ(file.materials.front().density, 1);
    EXPECT_EQ(file.materials.front().price, std::nullopt);
    ASSERT_EQ(file.faults.size(), 1u);
    // The header is row 1 and the kept rows are 2 to kept + 1, which puts the repeat on kept + 2.
    EXPECT_EQ(file.faults.front(), (TMaterialsFault{long(kept) + 2, "'000' is already on row 2"}));
}

// Row 0 stands for the file as a whole, as real rows start at 1. The text then names the file only
// and leaves out "row 0".
TEST(MaterialsFile, AWholeFileFaultNamesTheFileForTheBatch)
{
    EXPECT_EQ(DescribeMaterialsFault("m.csv", {0, "the file is larger than 1 MB"}),
              "m.csv: the file is larger than 1 MB");
    EXPECT_EQ(DescribeMaterialsFault("m.csv", {3, "the name is empty"}), "m.csv: row 3: the name is empty");
}

// Only the quoted name is cut, not the line around it: 100 letters become the first 30, an
// ellipsis and the last 29. In the first file the fault is about the density, so the long name
// does not show at all.
TEST(MaterialsFile, LongNamesAreShortenedLineByLine)
{
    const std::string longName(100, 'x');
    const TMaterialsFile file = ReadMaterialsFile(HEADER + longName + ",0\n");
    EXPECT_EQ(MaterialsFaultsText("/a/materials.csv", file),
              "The own materials file '/a/materials.csv' has rows that were skipped.\n"
              "Row 2: the density '0' is not above zero.\n"
              "The material box holds its built-in materials only.");
    // The first of the two rows is good and is kept, which is why the closing sentence speaks of
    // the other rows here and of the built-in materials above.
    const TMaterialsFile repeated = ReadMaterialsFile(HEADER + longName + ",1\n" + longName + ",1\n");
    EXPECT_EQ(MaterialsFaultsText("m.csv", repeated),
              "The own materials file 'm.csv' has rows that were skipped.\n"
              "Row 3: '" +
                  std::string(30, 'x') + "\u2026" + std::string(29, 'x') +
                  "' is already on row 2.\n"
                  "The material box holds the materials of the other rows.");
}

struct WriteCase {
    const char* name;
    // The decimal separator, not the one between fields. The fields follow from it: commas with a
    // decimal point, semicolons with a decimal comma.
    std::string separator;
    std::string written;
};

// A whole density, a fraction, and a name with both a comma and quotes, which has to be quoted and
// its quotes doubled whichever separator is used.
const OwnMaterials WRITTEN{{"Structural steel", 7850}, {"Gauge steel", 7.85f}, {"Steel, \"cold\"", 7900}};

const WriteCase WRITE_CASES[] = {
    {"point", ".", "material,density\nStructural steel,7850\nGauge steel,7.85\n\"Steel, \"\"cold\"\"\",7900\n"},
    // A decimal comma goes in quotes too: a spreadsheet may split at commas as well.
    {"comma", ",", "material;density\nStructural steel;7850\nGauge steel;\"7,85\"\n\"Steel, \"\"cold\"\"\";7900\n"},
};

class MaterialsWriteTest : public testing::TestWithParam<WriteCase> {};

// The reader gets the bytes alone and has to find the separator itself. The densities are compared
// exactly, so 7.85 must be written with enough digits to give the same float again.
TEST_P(MaterialsWriteTest, WritesAndReadsBack)
{
    const WriteCase& c = GetParam();
    std::ostringstream out;
    WriteMaterialsFile(out, WRITTEN, c.separator);
    EXPECT_EQ(out.str(), c.written);
    const TMaterialsFile back = ReadMaterialsFile(out.str());
    EXPECT_EQ(back.materials, WRITTEN);
    EXPECT_TRUE(back.faults.empty());
}

// A price column is written only where a material has a price, and an empty field where one has none.
TEST(MaterialsFile, PricesAreWrittenOnlyWhereGiven)
{
    // One price is enough to bring in the column for all rows. PEEK then ends in an empty field,
    // which must come back as no price and not as a price of 0.
    const OwnMaterials priced{{"Structural steel", 7850, 2.1f}, {"PEEK", 1310}};
    std::ostringstream out;
    WriteMaterialsFile(out, priced, ",");
    EXPECT_EQ(out.str(), "material;density;price\nStructural steel;7850;\"2,1\"\nPEEK;1310;\n");
    const TMaterialsFile back = ReadMaterialsFile(out.str());
    EXPECT_EQ(back.materials, priced);
    EXPECT_TRUE(back.faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Separators, MaterialsWriteTest, testing::ValuesIn(WRITE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A name that a spreadsheet would run as a formula is written with the apostrophe a parts list
// writes before it, and read without it again.
TEST(MaterialsFile, FormulaNamesAreGuardedBothWays)
{
    // One name for each of three characters that can start a formula. The first also holds quotes,
    // so the apostrophe has to end up inside the quoted field, in front of the equals sign.
    const OwnMaterials formulas{{"=HYPERLINK(\"http://x\",\"Steel\")", 7850}, {"+Brass", 8470}, {"@PEEK", 1310}};
    std::ostringstream out;
    WriteMaterialsFile(out, formulas, ".");
    EXPECT_EQ(out.str(),
              "material,density\n\"'=HYPERLINK(\"\"http://x\"\",\"\"Steel\"\")\",7850\n'+Brass,8470\n'@PEEK,1310\n");
    // Reading takes off one apostrophe, and only where a formula is guarded by it: ''=x keeps the
    // second of its two, and 'Quote keeps its only one.
    EXPECT_EQ(ReadMaterialsFile(out.str()).materials, formulas);
    // Written by a spreadsheet that guards its cells the same way.
    EXPECT_EQ(ReadMaterialsFile(HEADER + "'=SUM(A1),7850\n''=x,1\n'Quote,2\n").materials,
              (OwnMaterials{{"=SUM(A1)", 7850}, {"'=x", 1}, {"'Quote", 2}}));
}

// A file is read, other materials are written over it, and the whole text is compared. Rows that
// were read as materials come from the new list, so one missing from that list disappears, while
// skipped rows are carried along.
struct OverCase {
    const char* name;
    std::string file;
    OwnMaterials materials;  // written over the file as read
    std::string written;
};

// What the reading skipped or never reached stays byte for byte, and the file keeps its own
// header, separator and order of columns.
const OverCase OVER_CASES[] = {
    {"a_latin1_row_and_the_rows_after_it",
     HEADER + "PEEK,1310\nPA6,1140\nK\xFChlmittel,1100\nSteel,7850\n\"Brass,8470\n",
     {{"PEEK", 1310}, {"PA6", 1140}, {"POM-C", 1410}},
     HEADER + "PEEK,1310\nPA6,1140\nPOM-C,1410\nK\xFChlmittel,1100\nSteel,7850\n\"Brass,8470\n"},
    {"skipped_rows_after_the_material_they_followed",
     HEADER + "Nylon,0\nPEEK,1310\n\nBrass,8470\nPA6,1140\nPEEK,1300\nCork\n",
     {{"PA6", 1150}, {"PEEK", 1310}},
     // A repeat stays after the material it repeats, so that it is read as a repeat again.
     HEADER + "Nylon,0\nPA6,1150\nCork\nPEEK,1310\n\nBrass,8470\nPEEK,1300\n"},
    {"rows_whose_material_is_gone_follow_the_materials",
     HEADER + "PEEK,1310\nBrass,8470\nPA6,1140\n",
     {{"PA6", 1140}},
     HEADER + "PA6,1140\nBrass,8470\n"},
    {"its_own_header_separator_and_order",
     "\xEF\xBB\xBF Density ;MATERIAL \r\n7850;Structural steel\r\nheavy;Lead\r\n",
     {{"Structural steel", 7850}, {"Gauge steel", 7.85f}},
     "\xEF\xBB\xBF Density ;MATERIAL \r\n7850;Structural steel\nheavy;Lead\r\n7.85;Gauge steel\n"},
    {"a_last_row_without_its_line_end", HEADER + "Lead,heavy", {{"PEEK", 1310}}, HEADER + "Lead,heavy\nPEEK,1310\n"},
    // A price where the header named none gets its column at the header's end; a header that
    // names one keeps its place.
    {"a_price_where_the_header_named_none",
     "\xEF\xBB\xBF Density ;MATERIAL \r\n7850;Structural steel\r\n",
     {{"Structural steel", 7850, 2.1f}},
     "\xEF\xBB\xBF Density ;MATERIAL ;price\r\n7850;Structural steel;2.1\n"},
    {"prices_in_the_headers_order",
     "price,material,density\n,PEEK,1310\n",
     {{"PEEK", 1310, 3.5f}, {"PA6", 1140}},
     "price,material,density\n3.5,PEEK,1310\n,PA6,1140\n"},
};

void PrintTo(const OverCase& c, std::ostream* out) { *out << c.name; }

class MaterialsOverTest : public testing::TestWithParam<OverCase> {};

// In the case with skipped rows, Nylon follows no material and stays at the top. Cork moves with
// PA6, and the blank line and Brass with PEEK, although the two materials have changed places.
// Where the material a row followed is gone, the row comes after the materials that are left.
TEST_P(MaterialsOverTest, KeepsWhatWasNotRead)
{
    const OverCase& c = GetParam();
    const TMaterialsFile file = ReadMaterialsFile(c.file);
    EXPECT_FALSE(file.RefusedWhole());
    std::ostringstream out;
    // The form read from the file decides the header, the field separator and the column order,
    // and the "." only how numbers are written. A file with semicolons therefore gets "7.85;Gauge
    // steel". Rows written anew end in a bare line feed, while the header and skipped rows keep
    // their own line ends.
    WriteMaterialsFile(out, c.materials, ".", file.form);
    EXPECT_EQ(out.str(), c.written);
    // The rows carried along must be skipped again, or the box would gain materials nobody wrote.
    // If the repeat PEEK,1300 came before PEEK,1310, the reader would keep 1300 and report the
    // right row as the repeat.
    EXPECT_EQ(ReadMaterialsFile(out.str()).materials, c.materials);
}

INSTANTIATE_TEST_SUITE_P(Files, MaterialsOverTest, testing::ValuesIn(OVER_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing of these files was read, so that writing would replace them whole.
TEST(MaterialsFile, FilesRefusedWhole)
{
    // Three ways to be refused whole: too large, no header in the first row, and a first row that
    // is not UTF-8.
    EXPECT_TRUE(ReadMaterialsFile(HEADER + std::string(1'000'000, '\n')).RefusedWhole());
    EXPECT_TRUE(ReadMaterialsFile("Structural steel,7850\n").RefusedWhole());
    EXPECT_TRUE(ReadMaterialsFile("\xFF\n").RefusedWhole());
    // An empty file has nothing that writing could lose, so it does not count as refused.
    EXPECT_FALSE(ReadMaterialsFile("").RefusedWhole());
    // The header was read before the bad bytes, so the file has a form to write by, and the unread
    // rows can be kept.
    EXPECT_FALSE(ReadMaterialsFile(HEADER + "St\xFF"
                                            "el,1\n")
                     .RefusedWhole());
}

// The arguments are the configuration directory and the home directory, with a null pointer for
// one that is not set. An empty text counts as not set.
TEST(UserMaterialsPath, ConfigHomeThenHome)
{
    EXPECT_EQ(UserMaterialsPath("/x/config", "/home/u"), "/x/config/pondrix/materials.csv");
    EXPECT_EQ(UserMaterialsPath(nullptr, "/home/u"), "/home/u/.config/pondrix/materials.csv");
    EXPECT_EQ(UserMaterialsPath("", "/home/u"), "/home/u/.config/pondrix/materials.csv");
    // A relative XDG_CONFIG_HOME is ignored, as the base directory rules ask.
    EXPECT_EQ(UserMaterialsPath("config", "/home/u"), "/home/u/.config/pondrix/materials.csv");
    // With neither directory to go by, the path is empty. A relative home is passed over too, so
    // the result never depends on the directory the program was started in.
    EXPECT_EQ(UserMaterialsPath(nullptr, nullptr), "");
    EXPECT_EQ(UserMaterialsPath(nullptr, "relative"), "");
}

}  // namespace
}  // namespace pondrix::format

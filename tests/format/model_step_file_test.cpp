// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Model steps in a list: written with the model's columns, which a list without one does not
// have; read back, by hand-written lists too; faults of their fields; their size as saved.
#include "format/input_error.h"
#include "format/list_limits.h"
#include "format/parts_list_file.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>

namespace pondrix::format {
namespace {

const std::string DIGEST = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

PartsStep Model(std::string file, std::string volume, ShapeSide side = ShapeSide::Objects, int quantity = 1)
{
    PartsStep step = ModelStep({std::move(file), std::move(volume), DIGEST, side, quantity});
    step.volume = "0.0002000000";
    step.weight = "1.5748000000";
    return step;
}

std::string Written(const PartsList& steps, std::span<const PartsStep> trailing = {})
{
    std::ostringstream out;
    WritePartsList(out, steps, ".", trailing);
    return out.str();
}

TReadPartsList Read(const std::string& bytes)
{
    std::istringstream in(bytes);
    return ReadPartsList(in);
}

// A list with a model step has every column; one without has the plain ones, as before.
TEST(ModelColumns, OnlyWhereTheListHasAModel)
{
    const PartsStep plate = SolidStep(StepKind::Object, {"Parallelepiped", "100", "50", "20", 2});
    EXPECT_EQ(Written({plate}),
              "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
              "object,,,Parallelepiped,100,50,20,2,,,\n");
    EXPECT_EQ(Written({plate, Model("parts/bracket.step", "100000", ShapeSide::Objects, 2)}),
              "step,material,density,type,a,b,c,quantity,side,file,model volume,sha256,volume,weight,error\n"
              "object,,,Parallelepiped,100,50,20,2,,,,,,,\n"
              "model,,,,,,,2,object,parts/bracket.step,100000," +
                  DIGEST + ",2E-4,15748E-4,\n");
    // The step Save writes after the list counts too.
    const PartsStep hole = Model("hole.stl", "78539.81", ShapeSide::Apertures);
    EXPECT_EQ(Written({plate}, {&hole, 1}).substr(0, 92),
              "step,material,density,type,a,b,c,quantity,side,file,model volume,sha256,volume,weight,error\n");
}

TEST(ModelColumns, ReadBackAsWritten)
{
    const PartsList steps{MaterialStep("Iron ( Fe )", "7874"), Model("a, \"b\".step", "100000", ShapeSide::Objects, 3),
                          Model("=cut.stl", "78539.81", ShapeSide::Apertures, 1000), PlainStep(StepKind::Undo)};
    const TReadPartsList read = Read(Written(steps));
    ASSERT_EQ(read.steps.size(), 4u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        PartsStep expected = steps[i];
        expected.volume.clear();  // the results are read past
        expected.weight.clear();
        EXPECT_EQ(read.steps[i].step, expected) << i;
    }
}

// A hand-written list names only what it needs: a model without its volume is measured.
TEST(ModelColumns, HandWritten)
{
    const TReadPartsList read = Read(
        "Step;Material;File;Side;Quantity;SHA256\n"
        "material;Aluminium ( Al );;;;\n"
        "model;;bracket.step;;;\n"
        "model;;holes/drill.STP;aperture;4;9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08\n");
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[1].step.model, (ModelTexts{"bracket.step", "", "", ShapeSide::Objects, 1}));
    EXPECT_EQ(read.steps[2].step.model, (ModelTexts{"holes/drill.STP", "", DIGEST, ShapeSide::Apertures, 4}));
    EXPECT_EQ(read.steps[2].row, 4);
}

struct TModelFault {
    const char* name;
    std::string list;
    std::string fault;  // as Describe gives it for "list.csv"
};

void PrintTo(const TModelFault& c, std::ostream* os) { *os << c.name; }

class ModelFaults : public ::testing::TestWithParam<TModelFault> {};

TEST_P(ModelFaults, NameTheRowAndColumn)
{
    try {
        Read(GetParam().list);
        FAIL() << "read";
    } catch (const InputError& fault) {
        EXPECT_EQ(fault.Describe("list.csv"), GetParam().fault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ModelFaults,
    ::testing::Values(
        TModelFault{"NoFileColumn", "step,material\nmodel,\n",
                    "list.csv: row 2, column 'file': missing from the header; step 'model' reads it"},
        TModelFault{"EmptyFile", "step,file\nmodel,\n",
                    "list.csv: row 2, column 2 'file': a model step names the model's file"},
        TModelFault{"UnknownSide", "step,file,side\nmodel,a.step,Aperture\n",
                    "list.csv: row 2, column 3 'side': 'Aperture' is not a side; a model is added as an object or "
                    "cut out as an aperture"},
        TModelFault{"VolumeNoNumber", "step,file,model volume\nmodel,a.step,lots\n",
                    "list.csv: row 2, column 3 'model volume': 'lots' is not a model volume; it is the number of "
                    "cubic millimetres, above zero, or empty for the file to be measured"},
        TModelFault{"VolumeZero", "step,file,model volume\nmodel,a.step,0\n",
                    "list.csv: row 2, column 3 'model volume': '0' is not a model volume; it is the number of "
                    "cubic millimetres, above zero, or empty for the file to be measured"},
        TModelFault{"VolumeBelowZero", "step,file,model volume\nmodel,a.step,-5\n",
                    "list.csv: row 2, column 3 'model volume': '-5' is not a model volume; it is the number of "
                    "cubic millimetres, above zero, or empty for the file to be measured"},
        TModelFault{"ShortDigest", "step,file,sha256\nmodel,a.step,9f86d0\n",
                    "list.csv: row 2, column 3 'sha256': '9f86d0' is not a SHA-256; it is 64 hexadecimal digits, "
                    "or empty"},
        TModelFault{"QuantityOutOfRange", "step,file,quantity\nmodel,a.step,1001\n",
                    "list.csv: row 2, column 3 'quantity': '1001' is not a quantity; a quantity is a whole number "
                    "from 1 to 1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a model step is kept, every row saved has its empty model fields too: four more
// separators each, and the header's four more names.
TEST(ModelListSize, PlainRowsWidenWithTheFirstModel)
{
    const PartsStep undo = PlainStep(StepKind::Undo);
    EXPECT_EQ(SavedRowBytes(undo), 15u);                              // "undo,,,,,,,,,,\n"
    EXPECT_EQ(SavedRowBytes(undo, ListColumns::WithModels), 19u);     // "undo,,,,,,,,,,,,,,\n"
    EXPECT_EQ(SavedHeaderBytes(ListColumns::WithModels), 62u + 30u);  // ",side,file,model volume,sha256"
    // "model,,,,,,,1,object,a.step,100000," + 64 + ",2E-4,15748E-4,\n"
    EXPECT_EQ(SavedRowBytes(Model("a.step", "100000")), 35u + 64u + 16u);
    const PartsList steps{undo, undo, Model("a.step", "100000")};
    std::ostringstream out;
    WritePartsList(out, steps, ";");
    EXPECT_EQ(out.str().size(), 92u + 19u + 19u + 115u);
}

// The list written as it is measured takes the model's columns at its first model step: the
// header and the rows before it are written again with empty model fields after the quantity,
// quoted fields (a separator, a quote, a line break in them) left as they were; the rows after
// it have every column. A reset starts it again without them.
TEST(ModelListSize, WrittenListWidensAtTheFirstModel)
{
    std::string text;
    TSavedListSize size(text, ",");
    PartsStep odd = SolidStep(StepKind::Object, {"a;\"b\"\nc", "2,5", "", "", 3});
    odd.error = "x;y";
    ASSERT_EQ(size.Keep(odd), std::nullopt);
    ASSERT_EQ(size.Keep(PlainStep(StepKind::Undo)), std::nullopt);
    EXPECT_EQ(text,
              "step;material;density;type;a;b;c;quantity;volume;weight;error\n"
              "object;;;\"a;\"\"b\"\"\nc\";\"2,5\";;;3;;;\"x;y\"\n"
              "undo;;;;;;;;;;\n");
    ASSERT_EQ(size.Keep(Model("m;.step", "100000")), std::nullopt);
    ASSERT_EQ(size.Keep(PlainStep(StepKind::Undo)), std::nullopt);
    const std::string widened =
        "step;material;density;type;a;b;c;quantity;side;file;model volume;sha256;volume;weight;error\n"
        "object;;;\"a;\"\"b\"\"\nc\";\"2,5\";;;3;;;;;;;\"x;y\"\n"
        "undo;;;;;;;;;;;;;;\n"
        "model;;;;;;;1;object;\"m;.step\";100000;" +
        DIGEST +
        ";2E-4;15748E-4;\n"
        "undo;;;;;;;;;;;;;;\n";
    EXPECT_EQ(text, widened);
    // As Save writes the same steps.
    std::ostringstream saved;
    WritePartsList(saved, {odd, PlainStep(StepKind::Undo), Model("m;.step", "100000"), PlainStep(StepKind::Undo)}, ",");
    EXPECT_EQ(saved.str(), widened);
    size.Restart();
    ASSERT_EQ(size.Keep(PlainStep(StepKind::Undo)), std::nullopt);
    EXPECT_EQ(text, "step;material;density;type;a;b;c;quantity;volume;weight;error\nundo;;;;;;;;;;\n");
}

// A plain row at the longest is too long once a model step widens it.
TEST(ModelListSize, WidenedRowUpToTheLimit)
{
    PartsStep longest = SolidStep(StepKind::Object, {"Cylinder", std::string(1048576 - 52 + 22, '7'), "20", "", 12});
    TSavedListSize size;
    // "object,,,Cylinder," + a + ",20,,12,,," is 30 bytes and a; with the model's fields 34.
    EXPECT_EQ(size.Keep(longest), std::nullopt);
    EXPECT_EQ(size.Keep(Model("a.step", "100000")),
              "saved with its results the row would be longer than 1048576 bytes");
}

}  // namespace
}  // namespace pondrix::format

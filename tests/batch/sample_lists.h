// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parts lists with their exact output, worked out by hand, shared by the tests of the runner,
// of the program and of the window beside it.
#pragma once

#include "format/step_reader.h"

#include <ostream>
#include <string>

namespace pondrix::testing {

struct TSampleList {
    const char* name;
    std::string input;
    std::string decimalSeparator;
    std::string output;
    int exitCode;
    format::NameCheck names;  // AsTyped for lists that run texts the boxes do not list
};

// Names a list in test reports instead of dumping its bytes.
inline void PrintTo(const TSampleList& list, std::ostream* os) { *os << list.name; }

inline const TSampleList TYPICAL_RUN{"TypicalRun",
                                     "step,material,type,a,b,c,quantity\n"
                                     "material,Iron ( Fe ),,,,,\n"
                                     "object,,Parallelepiped,100,50,20,2\n"
                                     "aperture,,Cylinder,10,20,,\n"
                                     "undo,,,,,,\n"
                                     "reset,,,,,,\n",
                                     ".",
                                     "row,step,volume,weight,error,cost,currency\n"
                                     "2,material,,,,,\n"
                                     "3,object,0.0002000000,1.5748000000,,,\n"
                                     "4,aperture,0.0001984300,1.5624000000,,,\n"
                                     "5,undo,0.0002000000,1.5748000000,,,\n"
                                     "6,reset,,,,,\n"
                                     ",per piece,,,,,\n"
                                     ",1 piece,,,,,\n",
                                     0,
                                     format::NameCheck::BoxItems};

// Failing reads, a solid that cannot exist, a failed add undone, and a reset that puts the
// density entry back to "0".
inline const TSampleList FAILING_STEPS{
    "FailingStepsInTheMiddle",
    "step,material,density,type,a,b,c,quantity\n"
    "material,Iron ( Fe ),,,,,,\n"
    "object,,,Parallelepiped,100,50,20,2\n"
    "object,,,Cylinder,10,abc,,\n"
    "undo,,,,,,,\n"
    "aperture,,,Parallelepiped,10,10,10,\n"
    "object,,,Prism2,10,4,10,\n"
    "aperture,,,Sphere,,,,\n"
    "density,,7.8.5,,,,,\n"
    "object,,,Choose Type,1,,,\n"
    "reset,,,,,,,\n"
    "object,,,Cylinder,10,1000,,\n",
    ".",
    "row,step,volume,weight,error,cost,currency\n"
    "2,material,,,,,\n"
    "3,object,0.0002000000,1.5748000000,,,\n"
    "4,object,0.0002000000,1.5748000000,'abc' is not a valid integer value.,,\n"
    "5,undo,0.0002000000,1.5748000000,,,\n"
    "6,aperture,0.0001990000,1.5669000000,,,\n"
    "7,object,0.0001990000,1.5669000000,The slanted side b must be at least half the base a.,,\n"
    "8,aperture,0.0001990000,1.5669000000,'' is not a valid integer value.,,\n"
    "9,density,0.0001990000,1.5669000000,,,\n"
    "10,object,0.0001990000,1.5669000000,'8.5' is not a valid integer value.,,\n"
    "11,reset,,,,,\n"
    "12,object,0.0000785400,0.0000000000,,,\n"
    ",per piece,0.0000785400,0.0000000000,,,\n"
    ",1 piece,0.0000785400,0.0000000000,,,\n",
    1,
    format::NameCheck::BoxItems};

// Semicolons in, decimal commas and semicolons out; a typed density that "Other" shows again,
// a material named twice, which the box does not signal the second time, and a material the
// box does not list, run as typed.
inline const TSampleList DECIMAL_COMMA{"SemicolonsAndDecimalComma",
                                       "step;material;density;type;a;b;c;quantity\n"
                                       "density;;7,85;;;;;\n"
                                       "object;;;Parallelepiped;100;50;20;2\n"
                                       "material;Other;;;;;;\n"
                                       "object;;;Parallelepiped;100;50;20;2\n"
                                       "density;;7.8.5;;;;;\n"
                                       "object;;;Parallelepiped;100;50;20;2\n"
                                       "material;Iron ( Fe );;;;;;\n"
                                       "density;;1000;;;;;\n"
                                       "material;Iron ( Fe );;;;;;\n"
                                       "object;;;Cylinder;10;1000;;\n"
                                       "material;Iron;;;;;;\n"
                                       "object;;;Parallelepiped;10;10;10;3\n",
                                       ",",
                                       "row;step;volume;weight;error;cost;currency\n"
                                       "2;density;;;;;\n"
                                       "3;object;0,0002000000;0,0015700000;;;\n"
                                       "4;material;0,0002000000;0,0015700000;;;\n"
                                       "5;object;0,0004000000;0,0031400000;;;\n"
                                       "6;density;0,0004000000;0,0031400000;;;\n"
                                       "7;object;0,0004000000;0,0031400000;'8.5' is not a valid integer value.;;\n"
                                       "8;material;0,0004000000;0,0031400000;;;\n"
                                       "9;density;0,0004000000;0,0031400000;;;\n"
                                       "10;material;0,0004000000;0,0031400000;;;\n"
                                       "11;object;0,0004785400;0,4785400000;;;\n"
                                       "12;material;0,0004785400;0,4785400000;;;\n"
                                       "13;object;0,0004815400;0,4815400000;;;\n"
                                       ";per piece;0,0004815400;0,4815400000;;;\n"
                                       ";1 piece;0,0004815400;0,4815400000;;;\n",
                                       1,
                                       format::NameCheck::AsTyped};

// A list in inches: a 2 x 1 x 36 in steel bar at 0.2836 lb/in³, 72 in³ and 20.419 lb; a half
// inch hole through its length, 0.7853975 × (1/2)² × 36 in³; three rods of 1 1/2 in by 2 in,
// 3 × 0.7853975 × 1.5² × 2 in³, taken back; a fraction that does not read; and the way to
// millimetres and back, each field the single nearest to it times the factor.
inline const TSampleList INCH_LIST{"InchesAndPounds",
                                   "step,material,density,type,a,b,c,quantity\n"
                                   "units,,,in,,,,\n"
                                   "material,Iron ( Fe ),,,,,,\n"
                                   "density,,0.2836,,,,,\n"
                                   "object,,,Parallelepiped,2,1,36,\n"
                                   "aperture,,,Cylinder,1/2,36,,\n"
                                   "object,,,Cylinder,1 1/2,2,,3\n"
                                   "undo,,,,,,,\n"
                                   "aperture,,,Cylinder,1/0,2,,\n"
                                   "units,,,mm,,,,\n"
                                   "units,,,in,,,,\n",
                                   ".",
                                   "row,step,volume,weight,error,cost,currency\n"
                                   "2,units,,,,,\n"
                                   "3,material,,,,,\n"
                                   "4,density,,,,,\n"
                                   "5,object,72.0000000000,20.4190000000,,,\n"
                                   "6,aperture,64.9310000000,18.4150000000,,,\n"
                                   "7,object,75.5340000000,21.4220000000,,,\n"
                                   "8,undo,64.9310000000,18.4150000000,,,\n"
                                   "9,aperture,64.9310000000,18.4150000000,'1/0' is not a valid fraction: the "
                                   "denominator is zero.,,\n"
                                   "10,units,0.0010640000,8.3527000000,,,\n"
                                   "11,units,64.9310000000,18.4150000000,,,\n"
                                   ",per piece,64.9310000000,18.4150000000,,,\n"
                                   ",1 piece,64.9310000000,18.4150000000,,,\n",
                                   1,
                                   format::NameCheck::BoxItems};

// The flange of structural steel, by hand: a disc of Ø150 × 20 with a bore of Ø50 and six holes
// of Ø14, one piece 0.000295686448225751519203186035156 m³ and 2.3211386203765869140625 kg
// (tests/core/pieces_test.cpp); fifty pieces 0.0147843224... m³ and 116.0569310188... kg.
inline const TSampleList FLANGE_OF_FIFTY{"FlangeOfFiftyPieces",
                                         "step,density,type,a,b,quantity\n"
                                         "density,7850,,,,\n"
                                         "object,,Cylinder,150,20,\n"
                                         "aperture,,Cylinder,50,20,\n"
                                         "aperture,,Cylinder,14,20,6\n"
                                         "pieces,,,,,50\n",
                                         ".",
                                         "row,step,volume,weight,error,cost,currency\n"
                                         "2,density,,,,,\n"
                                         "3,object,0.0003534300,2.7744000000,,,\n"
                                         "4,aperture,0.0003141600,2.4661000000,,,\n"
                                         "5,aperture,0.0002956900,2.3211000000,,,\n"
                                         "6,pieces,0.0002956900,2.3211000000,,,\n"
                                         ",per piece,0.0002956900,2.3211000000,,,\n"
                                         ",50 pieces,0.0147840000,116.0600000000,,,\n",
                                         0,
                                         format::NameCheck::BoxItems};

// More cut out than added: a hole in nothing, in iron, 1 570.795 mm³ below zero and
// -0.0123684397 kg; three of them -0.0000047124 m³ and -0.0371053191 kg.
inline const TSampleList CUT_OUT_OF_NOTHING{"MoreCutOutThanAdded",
                                            "step,material,type,a,b,quantity\n"
                                            "material,Iron ( Fe ),,,,\n"
                                            "aperture,,Cylinder,10,20,\n"
                                            "pieces,,,,,3\n",
                                            ",",
                                            "row;step;volume;weight;error;cost;currency\n"
                                            "2;material;;;;;\n"
                                            "3;aperture;-0,0000015708;-0,0123680000;;;\n"
                                            "4;pieces;-0,0000015708;-0,0123680000;;;\n"
                                            ";per piece;-0,0000015708;-0,0123680000;More is cut out than added.;;\n"
                                            ";3 pieces;-0,0000047124;-0,0371050000;More is cut out than added.;;\n",
                                            0,
                                            format::NameCheck::BoxItems};

// The flange of structural steel at 2.10 per kg, fifty pieces: one weighs the single
// 2.3211386203765869140625 kg and 2.10 reads as 2.099999904632568359375, so one piece costs
// 4.8743908814... and fifty 243.7195440714... (fifty times the rounded 4.87 would be 243.50).
// The part and its note change no figure.
inline const TSampleList FLANGE_PRICED{"FlangeWithPriceAndPart",
                                       "step,material,density,type,a,b,quantity\n"
                                       "part,Flange DN150,,,,,\n"
                                       "note,\"Customer 4711, deburred\",,,,,\n"
                                       "density,,7850,,,,\n"
                                       "object,,,Cylinder,150,20,\n"
                                       "aperture,,,Cylinder,50,20,\n"
                                       "aperture,,,Cylinder,14,20,6\n"
                                       "pieces,,,,,,50\n"
                                       "price,,\"2,10\",\u20ac,,,\n",
                                       ",",
                                       "row;step;volume;weight;error;cost;currency\n"
                                       "2;part;;;;;\n"
                                       "3;note;;;;;\n"
                                       "4;density;;;;;\n"
                                       "5;object;0,0003534300;2,7744000000;;;\n"
                                       "6;aperture;0,0003141600;2,4661000000;;;\n"
                                       "7;aperture;0,0002956900;2,3211000000;;;\n"
                                       "8;pieces;0,0002956900;2,3211000000;;;\n"
                                       "9;price;0,0002956900;2,3211000000;;;\n"
                                       ";per piece;0,0002956900;2,3211000000;;4,87;\u20ac\n"
                                       ";50 pieces;0,0147840000;116,0600000000;;243,72;\u20ac\n",
                                       0,
                                       format::NameCheck::BoxItems};

}  // namespace pondrix::testing

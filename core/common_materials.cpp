// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common_materials.h"

#include <array>

namespace pondrix {

namespace {

// Nominal densities at room temperature, each from the reference named beside it; the help
// topic "Own materials" cites the same references.
constexpr std::array<CommonMaterial, 13> COMMON{{
    // EN 1993-1-1:2005 (Eurocode 3), clause 3.2.6: rho = 7850 kg/m3 for structural steels.
    {"Structural steel S235", 7850},
    // EN 10088-1:2014, physical properties: 1.4301 (X5CrNi18-10), 7.9 kg/dm3.
    {"Stainless steel 304", 7900},
    // EN 10088-1:2014, physical properties: 1.4401 (X5CrNiMo17-12-2), 8.0 kg/dm3.
    {"Stainless steel 316", 8000},
    // Deutsche Edelstahlwerke, material data sheet 1.2379 (X153CrMoV12): 7.70 kg/dm3.
    {"Tool steel 1.2379", 7700},
    // EN 1561:2011, informative annex on the properties of grey cast irons: EN-GJL-250, 7.20 g/cm3.
    {"Grey cast iron EN-GJL-250", 7200},
    // The Aluminum Association, Aluminum Standards and Data, typical physical properties:
    // 6061, 2.70 g/cm3; 7075, 2.81 g/cm3.
    {"Aluminium 6061", 2700},
    {"Aluminium 7075", 2810},
    // Copper Development Association, Publication 120, Copper and Copper Alloys (2004):
    // CW614N (CuZn39Pb3), 8.47 g/cm3.
    {"Brass CW614N", 8470},
    // ASM Handbook, Volume 2 (1990), Properties of Wrought Titanium Alloys: Ti-6Al-4V, 4.43 g/cm3.
    {"Titanium Ti-6Al-4V", 4430},
    // Ensinger, Engineering plastics - The Manual (stock shapes), material guideline values
    // measured to ISO 1183: TECAFORM AH (POM-C) 1.41, TECAMID 6 (PA 6) 1.14, TECAFLON PTFE
    // 2.15, TECAPEEK (PEEK) 1.31 g/cm3.
    {"POM-C", 1410},
    {"PA6", 1140},
    {"PTFE", 2150},
    {"PEEK", 1310},
}};

}  // namespace

std::span<const CommonMaterial> CommonMaterials() { return COMMON; }

}  // namespace pondrix

// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How large a model the program reads. A model file is outside input: the limits keep a
// hostile or broken file from holding the program, its stack or its memory, and each is
// checked before the work it bounds.
#pragma once

#include <cstddef>

namespace pondrix::model {

// The file, read whole before anything else: a STEP file of a real part rarely takes a tenth
// of it, and reading this much takes OpenCASCADE about 1.5 GB of memory.
inline constexpr std::size_t MAX_MODEL_BYTES = 64'000'000;

// STEP: the entities (one per ';'), how deeply the parentheses of one entity nest, how long a
// chain of references from one entity to the next may be, and how deeply assemblies nest.
inline constexpr std::size_t MAX_STEP_ENTITIES = 2'000'000;
inline constexpr int MAX_STEP_NESTING = 32;
inline constexpr int MAX_STEP_REFERENCE_DEPTH = 400;
inline constexpr int MAX_ASSEMBLY_DEPTH = 40;

// The solids of a model, each placement of a part counted: the volume is measured per solid.
inline constexpr std::size_t MAX_MODEL_SOLIDS = 10'000;

// STL: the triangles of a mesh (a binary file of this many takes 50 MB).
inline constexpr std::size_t MAX_MODEL_TRIANGLES = 1'000'000;

// The line drawing: a mesh with more triangles is measured but not drawn, as hiding its lines
// would take minutes; a drawing keeps at most this many segments.
inline constexpr std::size_t MAX_DRAWN_TRIANGLES = 50'000;
inline constexpr std::size_t MAX_DRAWING_SEGMENTS = 200'000;

// The kernel reads a model in a process of its own, which is stopped when it takes longer than
// this, or more memory than this: a file that would hold the kernel for minutes, or take the
// machine's memory, gives a message instead.
inline constexpr int MAX_MODEL_SECONDS = 300;
inline constexpr std::size_t MAX_MODEL_MEMORY_BYTES = 4'000'000'000;

// The largest volume a list records, in mm³: its text must read back as a number, whose whole
// part is at most 2^31 - 1.
inline constexpr double MAX_MODEL_VOLUME = 2'147'483'647.0;

}  // namespace pondrix::model

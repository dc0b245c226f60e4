// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list: the steps taken since the window opened or was last reset, each with what the
// window showed after it, so that running the list again gives the same texts.
#pragma once

#include "core/shapes.h"
#include "core/solid_texts.h"
#include "core/units.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

// A pieces step says how many identical parts the steps describe; a price step what the material
// costs; a part step and a note step what the work is called. None of them changes a total.
enum class StepKind { Material, Density, Object, Aperture, Undo, Reset, Units, Model, Pieces, Price, Part, Note };

// The type box an object or aperture step takes its solid from; none for the other steps.
std::optional<ShapeSide> SideOf(StepKind kind);

// A model step: a solid measured from a CAD file, added or cut out like a typed solid.
struct ModelTexts {
    std::string file;  // the file as the list names it
    // The model's volume in mm³, whatever the units of the list, as the step reads it; empty:
    // to be measured.
    std::string volume;
    std::string sha256;  // of the file's bytes, 64 lowercase hexadecimal digits; empty where unknown
    ShapeSide side = ShapeSide::Objects;
    int quantity = MIN_QUANTITY;
    bool operator==(const ModelTexts&) const = default;
};

struct PartsStep {
    StepKind kind = StepKind::Undo;
    std::string material;  // a material step: the material box's text; a part or note step: its text
    // A density step: the density entry's text. A material step: the text it put into the
    // density entry, empty where it changed nothing. A price step: the price entry's text per
    // weight unit, empty for no price.
    std::string density;
    // An object or aperture step: its panel's texts. A pieces step: its count, as the quantity.
    // A price step: its currency symbol, as the type.
    SolidTexts solid;
    Units units = Units::Millimetres;  // a units step: the units it switches to
    ModelTexts model;                  // a model step
    // What the window showed after the step.
    std::string volume;
    std::string weight;
    std::string error;
    bool operator==(const PartsStep&) const = default;
};

// A step's texts where a list keeps them, read in place with no copy: valid as long as the list
// is neither changed nor destroyed. A long list is written out a step at a time through these.
struct PartsStepView {
    StepKind kind = StepKind::Undo;
    std::string_view material;
    std::string_view density;
    std::string_view type;
    std::string_view a;
    std::string_view b;
    std::string_view c;
    int quantity = MIN_QUANTITY;
    Units units = Units::Millimetres;
    std::string_view volume;
    std::string_view weight;
    std::string_view error;
    // A model step's, as in ModelTexts.
    struct Model {
        std::string_view file;
        std::string_view volume;
        std::string_view sha256;
        ShapeSide side = ShapeSide::Objects;
        int quantity = MIN_QUANTITY;
    } model;
};

// The texts of a step held on its own, as a view valid as long as the step is unchanged.
PartsStepView ViewOf(const PartsStep& step);

// The steps of a list, kept compactly: each step's texts are packed one after another in
// blocks shared by many steps, so that a step costs its texts and a few bytes more, however
// long the list. Steps come back as PartsStep values.
class PartsList {
public:
    class const_iterator;

    PartsList() = default;
    PartsList(std::initializer_list<PartsStep> steps);
    PartsList(const PartsList& other);
    PartsList& operator=(const PartsList& other);
    PartsList(PartsList&& other) noexcept;
    PartsList& operator=(PartsList&& other) noexcept;
    ~PartsList() = default;

    void push_back(const PartsStep& step);
    void clear();
    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    PartsStep operator[](std::size_t index) const;
    // The same step into one given, whose strings keep their storage: a long list read step by
    // step costs no allocation a step.
    void Get(std::size_t index, PartsStep& step) const;
    // The same step's texts read in place.
    PartsStepView View(std::size_t index) const;
    // The step's kind alone, without its texts.
    StepKind KindAt(std::size_t index) const;
    PartsStep back() const { return (*this)[size() - 1]; }
    const_iterator begin() const;
    const_iterator end() const;
    bool operator==(const PartsList& other) const;

private:
    char* Room(std::size_t bytes);
    void Append(std::string_view record);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;             // the first free byte of the last block
    std::size_t blockLeft_ = 0;        // and how many are free
    std::vector<const char*> starts_;  // each step's record, in the blocks
};

class PartsList::const_iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = PartsStep;
    using difference_type = std::ptrdiff_t;
    using reference = PartsStep;
    using pointer = void;

    const_iterator() = default;
    const_iterator(const PartsList* list, std::size_t index) : list_(list), index_(index) {}
    PartsStep operator*() const { return (*list_)[index_]; }
    const_iterator& operator++()
    {
        ++index_;
        return *this;
    }
    const_iterator operator++(int)
    {
        const_iterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

private:
    const PartsList* list_ = nullptr;
    std::size_t index_ = 0;
};

inline PartsList::const_iterator PartsList::begin() const { return {this, 0}; }
inline PartsList::const_iterator PartsList::end() const { return {this, size()}; }

// Steps as a list holds them, before they are shown.
PartsStep MaterialStep(std::string_view material, std::string_view density = {});
PartsStep DensityStep(std::string_view density);
PartsStep SolidStep(StepKind kind, const SolidTexts& solid);  // an object or an aperture
PartsStep ModelStep(const ModelTexts& model);
PartsStep PlainStep(StepKind kind);  // undo or reset
PartsStep UnitsStep(Units units);
PartsStep PiecesStep(int pieces);
PartsStep PriceStep(std::string_view price, std::string_view currency);
PartsStep PartStep(std::string_view part);
PartsStep NoteStep(std::string_view note);

// The side a step adds to or cuts from: an object's, an aperture's or a model's; none for
// the steps that add no solid.
std::optional<ShapeSide> AddedSide(const PartsStep& step);

}  // namespace pondrix

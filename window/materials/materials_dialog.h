// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that edits the user's own materials: a table of names, densities and prices with Add,
// Remove, Move up and Move down, a button that adds the common engineering materials, OK and
// Cancel. It works by keyboard alone, and every cell and button has an accessible name.
#pragma once

#include "core/own_materials.h"
#include "window/materials/own_materials_file.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace pondrix {

// The object names of the dialog and its controls, for tests and tools.
struct MaterialsDialogNames {
    std::string_view dialog = "MaterialsDialog";
    std::string_view table = "MaterialsTable";
    std::string_view addButton = "AddMaterialButton";
    std::string_view removeButton = "RemoveMaterialButton";
    std::string_view upButton = "MoveMaterialUpButton";
    std::string_view downButton = "MoveMaterialDownButton";
    std::string_view commonButton = "AddCommonMaterialsButton";
    std::string_view okButton = "MaterialsOkButton";
    std::string_view cancelButton = "MaterialsCancelButton";
};
inline constexpr MaterialsDialogNames MATERIALS_DIALOG{};

// Keeps the materials for good, or says why not.
using MaterialsSaver = std::function<TMaterialsSaved(const OwnMaterials& materials)>;

class TMaterialsDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { NAME_COLUMN, DENSITY_COLUMN, PRICE_COLUMN };

    // Densities are shown with the decimal separator given and read with either; fileName
    // says where the materials are kept.
    TMaterialsDialog(QWidget* parent, const OwnMaterials& materials, std::string decimalSeparator,
                     const QString& fileName, MaterialsSaver save);

    // What OK saved, once the dialog is accepted.
    const OwnMaterials& Saved() const { return saved_; }

    // Checks every row as the materials file is checked, then saves; the dialog closes only
    // once the materials are saved, and otherwise one box says why (the rows at fault, a row
    // with a name but no density or a density but no name among them, the names changed in
    // the file meanwhile, which the table then shows in both versions, or the file and the
    // reason it could not be written).
    void accept() override;

private:
    QLabel* NewIntro();
    void CreateTable(const OwnMaterials& materials);
    void CreateButtons();
    QLabel* NewFileLabel(const QString& fileName);
    QDialogButtonBox* NewAnswers();
    void LayOut(QLabel* intro, QLabel* where, QDialogButtonBox* answers);
    void StartOnFirstRow();
    QPushButton* NewButton(const QString& text, std::string_view name, void (TMaterialsDialog::*action)());
    void AppendRow(const QString& name, const QString& density, const QString& price = {});
    void ShowRows(const OwnMaterials& materials);
    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnAddCommon();
    void Move(int by);
    void OnItemChanged(QTableWidgetItem* item);
    void Describe(QTableWidgetItem* item) const;
    void ShowCurrent(int row);
    void UpdateButtons();

    std::string decimalSeparator_;
    QString fileName_;
    MaterialsSaver save_;
    OwnMaterials saved_;
    QTableWidget* table_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* upButton_ = nullptr;
    QPushButton* downButton_ = nullptr;
    QPushButton* commonButton_ = nullptr;
    bool showingDensity_ = false;  // a density or price being shown anew is no edit of the user's
};

}  // namespace pondrix

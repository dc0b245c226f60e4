// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list window: a view of the work. Its table holds the steps that make up the part,
// each of which can be corrected by keyboard alone: a dimension or a quantity edited in its
// cell, a row removed with Delete, moved with Alt+Up and Alt+Down, and a correction taken back
// with Ctrl+Z. Above it, the part's name and a note; below it, the pieces made of the part,
// the price of its material, and the totals and costs of one piece and of all.
#pragma once

#include "window/access/announcer.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace pondrix {

class TPartsListModel;
class TWork;
struct SessionView;

// The object names of the window and its controls, for tests and tools.
struct PartsListWindowNames {
    std::string_view window = "PartsListWindow";
    std::string_view table = "PartsListTable";
    std::string_view pieces = "PiecesBox";
    std::string_view pieceVolume = "PieceVolume";
    std::string_view pieceWeight = "PieceWeight";
    std::string_view allVolume = "AllPiecesVolume";
    std::string_view allWeight = "AllPiecesWeight";
    std::string_view cutOutMore = "CutOutMoreNote";
    std::string_view outcome = "CorrectionOutcome";
    std::string_view part = "PartEntry";
    std::string_view note = "NoteEntry";
    std::string_view price = "PriceEntry";
    std::string_view priceCurrency = "PriceCurrency";
    std::string_view pieceCost = "PieceCost";
    std::string_view allCost = "AllPiecesCost";
};
inline constexpr PartsListWindowNames PARTS_LIST_WINDOW{};

class TPartsListWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own over the main window, which it closes with.
    TPartsListWindow(TWork& work, QWidget& mainWindow);

    QTableView& Table() { return *table_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // After a change of the work: shown at once, or once the window shows again.
    void OnWorkChanged();
    // Shows the work as it stands; the current cell stays in the row given, as near as the
    // rows allow, else in its own.
    void Refresh(std::optional<int> currentRow = std::nullopt);
    void ShowTotals();
    void OnDimensionEdited(int row, int dimension, const QString& text);
    void OnQuantityEdited(int row, int quantity);
    void OnRemove();
    void OnMove(int direction);
    void OnTakeBack();
    void OnPiecesChanged(int pieces);
    void OnPriceEdited();
    void OnPartEdited();
    void OnNoteEdited();
    // Shows the part, the note and the price as the work holds them.
    void ShowWorkTexts();
    // Makes a correction of the row; says what came of it, where the current row is then, and
    // whether the row there failed.
    template <typename MakeCorrection>
    void Correct(int row, const QString& done, MakeCorrection make, int rowAfter, bool edit);
    void Tell(const QString& outcome);
    QString TotalsSentence() const;

    TWork& work_;
    TPartsListModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QSpinBox* pieces_ = nullptr;
    QLineEdit* pieceVolume_ = nullptr;
    QLineEdit* pieceWeight_ = nullptr;
    QLineEdit* allVolume_ = nullptr;
    QLineEdit* allWeight_ = nullptr;
    QLineEdit* part_ = nullptr;
    QLineEdit* note_ = nullptr;
    QLineEdit* price_ = nullptr;
    QLabel* priceLabel_ = nullptr;  // "Price per kg", in the work's units
    QLabel* priceCurrency_ = nullptr;
    QLabel* costTitle_ = nullptr;
    QLineEdit* pieceCost_ = nullptr;
    QLineEdit* allCost_ = nullptr;
    QLabel* allLabel_ = nullptr;
    QLabel* volumeTitle_ = nullptr;  // "Volume, m³" above the totals, in the work's units
    QLabel* weightTitle_ = nullptr;
    QLabel* cutOutMore_ = nullptr;
    QLabel* outcome_ = nullptr;
    TAnnouncer announcer_{this};
    bool stale_ = false;  // the work changed while the window was hidden
    // Where the current row goes when the work next changes: a correction's row.
    std::optional<int> rowAfterChange_;
};

}  // namespace pondrix

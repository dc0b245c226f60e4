// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one window: material strip, object and aperture panels, results and buttons.
#pragma once

#include "calc_state.h"
#include "main_window_access.h"
#include "shapes.h"

#include <QWidget>

#include <array>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QLocale;

namespace pondrix {

class TCSpinEdit;
class THelpFile;
struct PanelControls;

// One dimension row: "a =", its entry, "mm".
struct TDimensionRow {
    QLabel* label;
    QLineEdit* entry;
    QLabel* unit;
    std::array<QWidget*, 3> Controls() const;
};

// One type panel: the type box, its drawing, the three dimension rows and the quantity.
struct TTypePanel {
    ShapeSide side;
    const PanelControls* names;
    QComboBox* typeBox;
    QLabel* picture;
    std::array<TDimensionRow, 3> rows;  // a, b, c
    TCSpinEdit* quantity;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(THelpFile& help, QWidget* parent = nullptr);

    // Takes the decimal separator of displayed numbers from a locale; the window does this
    // with the system locale when it starts and whenever the locale changes.
    void ReadDecimalSeparator(const QLocale& locale);
    const std::string& DecimalSeparator() const { return decimalSeparator_; }

    const CalcState& State() const { return state_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The handlers; each runs guarded, from its control's signal.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void BitBtn5Click();
    void BitBtn7Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn4Click();

    void CreateControls();
    TTypePanel MakePanel(ShapeSide side, const PanelControls& names) const;
    void TieLabels();
    void FillLists();
    void SetTabOrder();
    void ConnectHandlers();
    template <typename T>
    T* Control(std::string_view name) const;

    void ChooseType(const TTypePanel& panel);
    void ShowTotals();
    static void ShowRows(const TTypePanel& panel, bool b, bool c);
    static void ResetPanel(const TTypePanel& panel);
    // Accessible names of the panel's rows and drawing for the solid, or the starting ones.
    static void DescribePanel(const TTypePanel& panel, const ShapeInfo* info);

    THelpFile& help_;
    CalcState state_;
    std::string decimalSeparator_ = ".";

    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit10 = nullptr;
    TTypePanel objectPanel_{};
    TTypePanel aperturePanel_{};
    TAnnouncer announcer_{this};
};

}  // namespace pondrix
